#pragma once

#include "Vtl15ImsR35.h"
#include "Vtl15NumericUtilities.h"

class QDebug;

namespace Vtl15 {

// The three event thresholds of the voltage group; the no-value NaN until set.
class Vtl15CmsR35VoltageThresholds : public Vtl15ImsR35
{
public:
    Vtl15CmsR35VoltageThresholds() = default;
    Vtl15CmsR35VoltageThresholds(float threshold0, float threshold1, float threshold2);
    Vtl15CmsR35VoltageThresholds(const Vtl15CmsR35VoltageThresholds&) = default;
    Vtl15CmsR35VoltageThresholds& operator=(const Vtl15CmsR35VoltageThresholds&) = default;
    ~Vtl15CmsR35VoltageThresholds() override;

    float threshold0() const { return m_threshold0; }
    void setThreshold0(float value) { m_threshold0 = value; }
    float threshold1() const { return m_threshold1; }
    void setThreshold1(float value) { m_threshold1 = value; }
    float threshold2() const { return m_threshold2; }
    void setThreshold2(float value) { m_threshold2 = value; }

    // Field by field; two NaNs are equal.
    friend bool operator==(const Vtl15CmsR35VoltageThresholds& a,
                           const Vtl15CmsR35VoltageThresholds& b);
    friend bool operator!=(const Vtl15CmsR35VoltageThresholds& a,
                           const Vtl15CmsR35VoltageThresholds& b)
    {
        return !(a == b);
    }

private:
    float m_threshold0 = invalidFloat();
    float m_threshold1 = invalidFloat();
    float m_threshold2 = invalidFloat();
};

// The values separated by "/".
QDebug operator<<(QDebug debug, const Vtl15CmsR35VoltageThresholds& record);

} // namespace Vtl15
