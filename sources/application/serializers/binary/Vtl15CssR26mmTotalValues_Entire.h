#pragma once

#include "R26FloatRowCodec.h"
#include "Vtl15CmmR26TotalValues.h"

namespace Vtl15 {

// Codec of the 24 live values of the whole system: its floats in block order, 4 bytes each, 96 bytes.
// A read takes at least 96 bytes (else "Invalid size:" and Status_SizeInvalid); bytes after them are ignored; the record changes only on success.
class Vtl15CssR26mmTotalValues_Entire final
    : public R26FloatRowCodec<Vtl15CmmR26TotalValues, R26RowLength::AtLeast>
{
public:
    static constexpr int kSizeBytes = 96;

    using R26FloatRowCodec::R26FloatRowCodec;
};

} // namespace Vtl15
