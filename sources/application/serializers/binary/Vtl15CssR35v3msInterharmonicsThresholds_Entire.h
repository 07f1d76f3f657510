#pragma once

#include "Vtl15CssR35msInterharmonicsThresholds_Entire.h"

namespace Vtl15 {

// Codec of the interharmonics thresholds as 66 float slots (point images of layout 3 and later).
class Vtl15CssR35v3msInterharmonicsThresholds_Entire final
    : public Vtl15CssR35msInterharmonicsThresholds_Entire
{
public:
    static constexpr int kSlotCount = 66;

    // record must outlive the codec.
    explicit Vtl15CssR35v3msInterharmonicsThresholds_Entire(
        Vtl15CmsR35InterharmonicsThresholds* record);
    ~Vtl15CssR35v3msInterharmonicsThresholds_Entire() override;
};

} // namespace Vtl15
