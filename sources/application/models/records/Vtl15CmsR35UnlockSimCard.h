#pragma once

#include "Vtl15CmsR35SimCardPin.h"
#include "Vtl15CmsR35SimCardPuk.h"
#include "Vtl15ImsR35.h"

class QDebug;

namespace Vtl15 {

// Unlocking an R35-family analyzer's SIM card: its PUK and the PIN to set.
class Vtl15CmsR35UnlockSimCard : public Vtl15ImsR35
{
public:
    Vtl15CmsR35UnlockSimCard() = default;
    Vtl15CmsR35UnlockSimCard(const Vtl15CmsR35UnlockSimCard&) = default;
    Vtl15CmsR35UnlockSimCard& operator=(const Vtl15CmsR35UnlockSimCard&) = default;
    ~Vtl15CmsR35UnlockSimCard() override;

    const Vtl15CmsR35SimCardPuk& puk() const { return m_puk; }
    void setPuk(const Vtl15CmsR35SimCardPuk& value) { m_puk = value; }
    const Vtl15CmsR35SimCardPin& pin() const { return m_pin; }
    void setPin(const Vtl15CmsR35SimCardPin& value) { m_pin = value; }

    friend bool operator==(const Vtl15CmsR35UnlockSimCard& a, const Vtl15CmsR35UnlockSimCard& b)
    {
        return a.m_puk == b.m_puk && a.m_pin == b.m_pin;
    }
    friend bool operator!=(const Vtl15CmsR35UnlockSimCard& a, const Vtl15CmsR35UnlockSimCard& b)
    {
        return !(a == b);
    }

private:
    Vtl15CmsR35SimCardPuk m_puk;
    Vtl15CmsR35SimCardPin m_pin;
};

// The PUK and PIN parts, both masked.
QDebug operator<<(QDebug debug, const Vtl15CmsR35UnlockSimCard& record);

} // namespace Vtl15
