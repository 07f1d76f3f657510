/*
 * Combines a thresholds object with one separate float on top of the base group; the two are set
 * independently, while copying and equality take in both.
 */
#pragma once

#include "Vtl15CmsR35GroupBase.h"
#include "Vtl15CmsR35VoltageThresholds.h"
#include "Vtl15NumericUtilities.h"

namespace Vtl15 {

// The voltage group: three event thresholds and one further threshold.
class Vtl15CmsR35GroupVoltage : public Vtl15CmsR35GroupBase
{
public:
    Vtl15CmsR35GroupVoltage();
    Vtl15CmsR35GroupVoltage(const Vtl15CmsR35GroupVoltage&) = default;
    Vtl15CmsR35GroupVoltage& operator=(const Vtl15CmsR35GroupVoltage&) = default;
    ~Vtl15CmsR35GroupVoltage() override;

    std::unique_ptr<Vtl15CmsR35GroupBase> clone() const override;

    // Returns a reference into the group, unlike extraThreshold(), which returns a copy of the
    // float.
    const Vtl15CmsR35VoltageThresholds& thresholds() const { return m_thresholds; }
    // Replaces the whole thresholds object and leaves the extra threshold as it is.
    void setThresholds(const Vtl15CmsR35VoltageThresholds& value) { m_thresholds = value; }
    float extraThreshold() const { return m_extraThreshold; }
    void setExtraThreshold(float value) { m_extraThreshold = value; }

    // The parameter configurations and the fields; NaN floats compare equal.
    friend bool operator==(const Vtl15CmsR35GroupVoltage& a, const Vtl15CmsR35GroupVoltage& b);
    friend bool operator!=(const Vtl15CmsR35GroupVoltage& a, const Vtl15CmsR35GroupVoltage& b)
    {
        return !(a == b);
    }

private:
    Vtl15CmsR35VoltageThresholds m_thresholds;
    // Starts unset, so a new group can be told from one whose extra threshold is 0.
    float m_extraThreshold = invalidFloat();
};

} // namespace Vtl15
