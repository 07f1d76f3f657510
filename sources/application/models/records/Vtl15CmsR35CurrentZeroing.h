#pragma once

#include "Vtl15ImsR35.h"
#include "Vtl15NumericUtilities.h"

class QDebug;

namespace Vtl15 {

// Current zeroing of a measurement point: when enabled, currents below the threshold are recorded
// as zero. The threshold is the no-value NaN until set.
class Vtl15CmsR35CurrentZeroing : public Vtl15ImsR35
{
public:
    Vtl15CmsR35CurrentZeroing() = default;
    Vtl15CmsR35CurrentZeroing(bool enabled, float threshold);
    Vtl15CmsR35CurrentZeroing(const Vtl15CmsR35CurrentZeroing&) = default;
    Vtl15CmsR35CurrentZeroing& operator=(const Vtl15CmsR35CurrentZeroing&) = default;
    ~Vtl15CmsR35CurrentZeroing() override;

    bool enabled() const { return m_enabled; }
    void setEnabled(bool enabled) { m_enabled = enabled; }
    float threshold() const { return m_threshold; }
    void setThreshold(float threshold) { m_threshold = threshold; }

    // Both fields; two NaN thresholds are equal.
    friend bool operator==(const Vtl15CmsR35CurrentZeroing& a, const Vtl15CmsR35CurrentZeroing& b);
    friend bool operator!=(const Vtl15CmsR35CurrentZeroing& a, const Vtl15CmsR35CurrentZeroing& b)
    {
        return !(a == b);
    }

private:
    bool m_enabled = false;
    float m_threshold = invalidFloat();
};

// "[Vtl15::Vtl15CmsR35CurrentZeroing]", then the enabled flag and the threshold.
QDebug operator<<(QDebug debug, const Vtl15CmsR35CurrentZeroing& zeroing);

} // namespace Vtl15
