#pragma once

#include "Vtl15Imo.h"

namespace Vtl15 {

// Changes the PIN of the analyzer's SIM card. A refusal (a wrong PIN) is an operation error that
// does not disconnect the analyzer. The PINs are secrets: the debug text masks them.
class Vtl15CmotSimCardPinChange final : public Vtl15Imo
{
public:
    Vtl15CmotSimCardPinChange() = default;

    Vtl15Imo* clone() const override { return new Vtl15CmotSimCardPinChange(*this); }
    Operation type() const override { return Operation_SimCardPinChange; }
    bool isEqual(const Vtl15Imo& other) const override;

    bool equals(const Vtl15CmotSimCardPinChange& other) const;

    QString oldPin() const { return m_oldPin; }
    void setOldPin(const QString& oldPin) { m_oldPin = oldPin; }
    QString newPin() const { return m_newPin; }
    void setNewPin(const QString& newPin) { m_newPin = newPin; }

    QString toString() const;

private:
    QString m_oldPin;
    QString m_newPin;
};

} // namespace Vtl15
