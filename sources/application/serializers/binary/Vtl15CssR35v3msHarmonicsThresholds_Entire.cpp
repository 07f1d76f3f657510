#include "Vtl15CssR35v3msHarmonicsThresholds_Entire.h"

namespace Vtl15 {

Vtl15CssR35v3msHarmonicsThresholds_Entire::Vtl15CssR35v3msHarmonicsThresholds_Entire(
    Vtl15CmsR35HarmonicsThresholds* record)
    : Vtl15CssR35msHarmonicsThresholds_Entire(record, kSlotCount,
                                              R35GroupBytes::SlotFill::PadWithZeros)
{
}

Vtl15CssR35v3msHarmonicsThresholds_Entire::~Vtl15CssR35v3msHarmonicsThresholds_Entire() = default;

} // namespace Vtl15
