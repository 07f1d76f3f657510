#pragma once

#include "Vtl15Imo.h"

namespace Vtl15 {

// Enters the PIN of the analyzer's SIM card. A wrong PIN does not disconnect the analyzer. The PIN
// is a secret: the debug text masks it.
class Vtl15CmotSimCardPinEnter final : public Vtl15Imo
{
public:
    Vtl15CmotSimCardPinEnter() = default;

    Vtl15Imo* clone() const override { return new Vtl15CmotSimCardPinEnter(*this); }
    Operation type() const override { return Operation_SimCardPinEnter; }
    bool isEqual(const Vtl15Imo& other) const override;

    bool equals(const Vtl15CmotSimCardPinEnter& other) const;

    QString pin() const { return m_pin; }
    void setPin(const QString& pin) { m_pin = pin; }

    QString toString() const;

private:
    QString m_pin;
};

} // namespace Vtl15
