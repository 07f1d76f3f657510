#pragma once

#include "R26ToleranceCodec.h"

namespace Vtl15 {

class Vtl15CmsR26Tolerance;

// Codec of an R26 EN 50160 tolerance as float16 x10 values: the upper and the lower limit (4
// bytes).
class Vtl15CssR26msTolerance_PlusMinus final : public R26ToleranceCodec
{
public:
    static constexpr int kSizeBytes = 4;

    // record must outlive the codec.
    explicit Vtl15CssR26msTolerance_PlusMinus(Vtl15CmsR26Tolerance* record);
    ~Vtl15CssR26msTolerance_PlusMinus() override;
};

} // namespace Vtl15
