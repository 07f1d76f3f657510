#pragma once

#include "R26FloatRowCodec.h"
#include "Vtl15CmmR26AggregatedValues.h"

namespace Vtl15 {

// Codec of the 27 aggregated live values: its floats in block order, 4 bytes each, 108 bytes.
// A read takes exactly 108 bytes, else Status_SizeInvalid; the record changes only on success.
class Vtl15CssR26mmAggregatedValues_Entire final
    : public R26FloatRowCodec<Vtl15CmmR26AggregatedValues, R26RowLength::Exact>
{
public:
    static constexpr int kSizeBytes = 108;

    using R26FloatRowCodec::R26FloatRowCodec;
};

} // namespace Vtl15
