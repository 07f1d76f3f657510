#pragma once

#include "Vtl15CmsXr9Pin.h"
#include "Vtl15CmsXr9SerialNumber.h"

namespace Vtl15 {

// The target of an XR-9 radio connection: the analyzer's serial number and its access code. A
// record equal to a default one stands for no connection.
class Vtl15CmsXr9Connection : public Vtl15Ims
{
public:
    const Vtl15CmsXr9SerialNumber& serialNumber() const { return m_serialNumber; }
    void setSerialNumber(const Vtl15CmsXr9SerialNumber& serialNumber)
    {
        m_serialNumber = serialNumber;
    }
    const Vtl15CmsXr9Pin& pin() const { return m_pin; }
    void setPin(const Vtl15CmsXr9Pin& pin) { m_pin = pin; }

    friend bool operator==(const Vtl15CmsXr9Connection& a, const Vtl15CmsXr9Connection& b)
    {
        return a.m_serialNumber == b.m_serialNumber && a.m_pin == b.m_pin;
    }
    friend bool operator!=(const Vtl15CmsXr9Connection& a, const Vtl15CmsXr9Connection& b)
    {
        return !(a == b);
    }

private:
    Vtl15CmsXr9SerialNumber m_serialNumber;
    Vtl15CmsXr9Pin m_pin;
};

} // namespace Vtl15
