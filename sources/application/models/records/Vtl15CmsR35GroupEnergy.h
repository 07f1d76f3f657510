/*
 * Adds one set of thresholds to the base group, with value copying that clone() builds on and
 * comparison operators for the concrete class.
 */
#pragma once

#include "Vtl15CmsR35EnergyThresholds.h"
#include "Vtl15CmsR35GroupBase.h"

namespace Vtl15 {

// An energy group: two event thresholds.
class Vtl15CmsR35GroupEnergy : public Vtl15CmsR35GroupBase
{
public:
    Vtl15CmsR35GroupEnergy();
    Vtl15CmsR35GroupEnergy(const Vtl15CmsR35GroupEnergy&) = default;
    Vtl15CmsR35GroupEnergy& operator=(const Vtl15CmsR35GroupEnergy&) = default;
    ~Vtl15CmsR35GroupEnergy() override;

    std::unique_ptr<Vtl15CmsR35GroupBase> clone() const override;

    // The reference points into the group, so it is valid only while the group lives and shows
    // later setThresholds() calls.
    const Vtl15CmsR35EnergyThresholds& thresholds() const { return m_thresholds; }
    void setThresholds(const Vtl15CmsR35EnergyThresholds& value) { m_thresholds = value; }

    // The parameter configurations and the fields; NaN floats compare equal.
    friend bool operator==(const Vtl15CmsR35GroupEnergy& a, const Vtl15CmsR35GroupEnergy& b);
    // Defined through operator==, so the two cannot disagree.
    friend bool operator!=(const Vtl15CmsR35GroupEnergy& a, const Vtl15CmsR35GroupEnergy& b)
    {
        return !(a == b);
    }

private:
    Vtl15CmsR35EnergyThresholds m_thresholds;
};

} // namespace Vtl15
