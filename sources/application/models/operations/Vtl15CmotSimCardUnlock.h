#pragma once

#include "Vtl15Imo.h"

namespace Vtl15 {

// Unlocks the analyzer's SIM card with its PUK and sets a new PIN. A refusal does not disconnect
// the analyzer. PUK and PIN are secrets: the debug text masks them.
class Vtl15CmotSimCardUnlock final : public Vtl15Imo
{
public:
    Vtl15CmotSimCardUnlock() = default;

    Vtl15Imo* clone() const override { return new Vtl15CmotSimCardUnlock(*this); }
    Operation type() const override { return Operation_SimCardUnlock; }
    bool isEqual(const Vtl15Imo& other) const override;

    bool equals(const Vtl15CmotSimCardUnlock& other) const;

    QString puk() const { return m_puk; }
    void setPuk(const QString& puk) { m_puk = puk; }
    QString newPin() const { return m_newPin; }
    void setNewPin(const QString& newPin) { m_newPin = newPin; }

    QString toString() const;

private:
    QString m_puk;
    QString m_newPin;
};

} // namespace Vtl15
