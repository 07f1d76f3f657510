#pragma once

#include <QtCore/QtGlobal>

namespace Vtl15 {

// The integer of a scaled sample: value / scale in single precision, rounded to the nearest
// integer with halves away from zero, as a signed 16-bit number. A quotient outside -32768..32767
// (a NaN, an infinity, a zero scale among them) becomes -32768, the analyzers' overflow value.
qint16 scaledSample(float value, float scale);

} // namespace Vtl15
