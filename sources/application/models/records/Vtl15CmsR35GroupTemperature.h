/*
 * Puts one temperature thresholds member on top of the base group and makes it part of copying and
 * equality.
 */
#pragma once

#include "Vtl15CmsR35GroupBase.h"
#include "Vtl15CmsR35TemperatureThresholds.h"

namespace Vtl15 {

// The temperature group: two event thresholds.
class Vtl15CmsR35GroupTemperature : public Vtl15CmsR35GroupBase
{
public:
    Vtl15CmsR35GroupTemperature();
    Vtl15CmsR35GroupTemperature(const Vtl15CmsR35GroupTemperature&) = default;
    Vtl15CmsR35GroupTemperature& operator=(const Vtl15CmsR35GroupTemperature&) = default;
    ~Vtl15CmsR35GroupTemperature() override;

    // The caller owns the new group through the returned pointer.
    std::unique_ptr<Vtl15CmsR35GroupBase> clone() const override;

    // Keep a copy instead of this reference if the value must outlive the group or a later
    // setThresholds().
    const Vtl15CmsR35TemperatureThresholds& thresholds() const { return m_thresholds; }
    void setThresholds(const Vtl15CmsR35TemperatureThresholds& value) { m_thresholds = value; }

    // The parameter configurations and the fields; NaN floats compare equal.
    friend bool operator==(const Vtl15CmsR35GroupTemperature& a,
                           const Vtl15CmsR35GroupTemperature& b);
    friend bool operator!=(const Vtl15CmsR35GroupTemperature& a,
                           const Vtl15CmsR35GroupTemperature& b)
    {
        return !(a == b);
    }

private:
    // The constructor sets only the kind, so the starting values come from the thresholds class's
    // own default constructor.
    Vtl15CmsR35TemperatureThresholds m_thresholds;
};

} // namespace Vtl15
