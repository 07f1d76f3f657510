#pragma once

#include "R26ImageFields.h"

namespace Vtl15 {

class Vtl15CmsR26Tolerance;

// The tolerance images of the R26 EN 50160 limits: some of the three values of a tolerance, each
// a float16 x10, in a fixed order. Each Vtl15CssR26msTolerance_* codec is one field order.

enum class R26ToleranceField : int {
    Time = 0,
    Positive = 1,
    Negative = 2
};

// Replaces output with the fields in order; Status_ArgumentInvalid when a value has no 16-bit
// form, output then unchanged.
Status writeR26Tolerance(const R26ToleranceField* fields, int count,
                         const Vtl15CmsR26Tolerance& tolerance, QByteArray& output);
// The image must hold exactly the fields, else Status_SizeInvalid. The fields are stored only when
// all were read; the values the image does not carry are kept.
Status readR26Tolerance(const R26ToleranceField* fields, int count, const QByteArray& image,
                        Vtl15CmsR26Tolerance& tolerance);

} // namespace Vtl15
