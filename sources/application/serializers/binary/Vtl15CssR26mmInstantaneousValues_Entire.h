#pragma once

#include "R26FloatRowCodec.h"
#include "Vtl15CmmR26InstantaneousValues.h"

namespace Vtl15 {

// Codec of the 26 instantaneous live values of one wire: its floats in block order, 4 bytes each, 104 bytes.
// A read takes at least 104 bytes (else "Invalid size:" and Status_SizeInvalid); bytes after them are ignored; the record changes only on success.
class Vtl15CssR26mmInstantaneousValues_Entire final
    : public R26FloatRowCodec<Vtl15CmmR26InstantaneousValues, R26RowLength::AtLeast>
{
public:
    static constexpr int kSizeBytes = 104;

    using R26FloatRowCodec::R26FloatRowCodec;
};

} // namespace Vtl15
