#pragma once

#include "Vtl15CmsR35GroupBase.h"
#include "Vtl15CmsR35HarmonicsThresholds.h"

namespace Vtl15 {

// A harmonics group: one event threshold per harmonic order.
class Vtl15CmsR35GroupHarmonics : public Vtl15CmsR35GroupBase
{
public:
    Vtl15CmsR35GroupHarmonics();
    Vtl15CmsR35GroupHarmonics(const Vtl15CmsR35GroupHarmonics&) = default;
    Vtl15CmsR35GroupHarmonics& operator=(const Vtl15CmsR35GroupHarmonics&) = default;
    ~Vtl15CmsR35GroupHarmonics() override;

    std::unique_ptr<Vtl15CmsR35GroupBase> clone() const override;

    const Vtl15CmsR35HarmonicsThresholds& thresholds() const { return m_thresholds; }
    void setThresholds(const Vtl15CmsR35HarmonicsThresholds& value) { m_thresholds = value; }

    // The parameter configurations and the fields; NaN floats compare equal.
    friend bool operator==(const Vtl15CmsR35GroupHarmonics& a, const Vtl15CmsR35GroupHarmonics& b);
    friend bool operator!=(const Vtl15CmsR35GroupHarmonics& a, const Vtl15CmsR35GroupHarmonics& b)
    {
        return !(a == b);
    }

private:
    Vtl15CmsR35HarmonicsThresholds m_thresholds;
};

} // namespace Vtl15
