#pragma once

#include "R26FloatRowCodec.h"
#include "Vtl15CmmR26Shared.h"

namespace Vtl15 {

// Codec of the 36 shared live values (nine per wire): its floats in block order, 4 bytes each, 144 bytes.
// A read takes at least 144 bytes (else "Invalid size:" and Status_SizeInvalid); bytes after them are ignored; the record changes only on success.
class Vtl15CssR26mmShared_Entire final
    : public R26FloatRowCodec<Vtl15CmmR26Shared, R26RowLength::AtLeast>
{
public:
    static constexpr int kSizeBytes = 144;

    using R26FloatRowCodec::R26FloatRowCodec;
};

} // namespace Vtl15
