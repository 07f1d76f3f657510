#pragma once

#include "R26FloatRowCodec.h"
#include "Vtl15CmmR26PhaseValues.h"

namespace Vtl15 {

// Codec of the 28 live values of one phase: its floats in block order, 4 bytes each, 112 bytes.
// A read takes exactly 112 bytes, else Status_SizeInvalid; the record changes only on success.
class Vtl15CssR26mmPhaseValues_Entire final
    : public R26FloatRowCodec<Vtl15CmmR26PhaseValues, R26RowLength::Exact>
{
public:
    static constexpr int kSizeBytes = 112;

    using R26FloatRowCodec::R26FloatRowCodec;
};

} // namespace Vtl15
