#pragma once

#include "Vtl15CssR35msHarmonicsThresholds_Entire.h"

namespace Vtl15 {

// Codec of the harmonics thresholds as 64 float slots (point images of layout 3 and later).
class Vtl15CssR35v3msHarmonicsThresholds_Entire final
    : public Vtl15CssR35msHarmonicsThresholds_Entire
{
public:
    static constexpr int kSlotCount = 64;

    // record must outlive the codec.
    explicit Vtl15CssR35v3msHarmonicsThresholds_Entire(Vtl15CmsR35HarmonicsThresholds* record);
    ~Vtl15CssR35v3msHarmonicsThresholds_Entire() override;
};

} // namespace Vtl15
