#pragma once

#include "R26ToleranceCodec.h"

namespace Vtl15 {

class Vtl15CmsR26Tolerance;

// Codec of an R26 EN 50160 tolerance as float16 x10 values: the time criterion, the upper and the
// lower limit (6 bytes).
class Vtl15CssR26msTolerance_Entire final : public R26ToleranceCodec
{
public:
    static constexpr int kSizeBytes = 6;

    // record must outlive the codec.
    explicit Vtl15CssR26msTolerance_Entire(Vtl15CmsR26Tolerance* record);
    ~Vtl15CssR26msTolerance_Entire() override;
};

} // namespace Vtl15
