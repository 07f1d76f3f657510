#include "Vtl15CssR35v3msInterharmonicsThresholds_Entire.h"

namespace Vtl15 {

Vtl15CssR35v3msInterharmonicsThresholds_Entire::Vtl15CssR35v3msInterharmonicsThresholds_Entire(
    Vtl15CmsR35InterharmonicsThresholds* record)
    : Vtl15CssR35msInterharmonicsThresholds_Entire(record, kSlotCount,
                                                   R35GroupBytes::SlotFill::PadWithZeros)
{
}

Vtl15CssR35v3msInterharmonicsThresholds_Entire::~Vtl15CssR35v3msInterharmonicsThresholds_Entire() =
    default;

} // namespace Vtl15
