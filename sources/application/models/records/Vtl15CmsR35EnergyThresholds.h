#pragma once

#include "Vtl15ImsR35.h"
#include "Vtl15NumericUtilities.h"

class QDebug;

namespace Vtl15 {

// The two event thresholds of an energy group; the no-value NaN until set.
class Vtl15CmsR35EnergyThresholds : public Vtl15ImsR35
{
public:
    Vtl15CmsR35EnergyThresholds() = default;
    Vtl15CmsR35EnergyThresholds(float first, float second);
    Vtl15CmsR35EnergyThresholds(const Vtl15CmsR35EnergyThresholds&) = default;
    Vtl15CmsR35EnergyThresholds& operator=(const Vtl15CmsR35EnergyThresholds&) = default;
    ~Vtl15CmsR35EnergyThresholds() override;

    float first() const { return m_first; }
    void setFirst(float value) { m_first = value; }
    float second() const { return m_second; }
    void setSecond(float value) { m_second = value; }

    // Field by field; two NaNs are equal.
    friend bool operator==(const Vtl15CmsR35EnergyThresholds& a,
                           const Vtl15CmsR35EnergyThresholds& b);
    friend bool operator!=(const Vtl15CmsR35EnergyThresholds& a,
                           const Vtl15CmsR35EnergyThresholds& b)
    {
        return !(a == b);
    }

private:
    float m_first = invalidFloat();
    float m_second = invalidFloat();
};

// The values separated by "/".
QDebug operator<<(QDebug debug, const Vtl15CmsR35EnergyThresholds& record);

} // namespace Vtl15
