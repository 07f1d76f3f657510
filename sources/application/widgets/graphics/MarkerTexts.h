#pragma once

#include "Vtl15MeasureUnitKey.h"

#include <QtCore/QString>

namespace Vtl15 {

class Vtl15ImgrWaveform;

// The number texts of the marker read-outs and comparisons. GUI thread; numbers in the language
// chosen in the program (QLocale()), as the plot's axes and tables beside them.
namespace MarkerTexts {

// The upper end of the waveform's value bounds widened to whole steps; 0 for values that are all
// zero, NaN without waveform.
double displayUpperBound(const Vtl15ImgrWaveform* waveform);
// The power of a thousand that brings the display range's upper bound into 1 ... 999: 1 for a
// value of 0, a unit without SI prefix or an upper bound of 0 (or not finite).
double valueScale(const MeasureUnitKey& unit, double value, double upperBound);
// 3 for a value in 1 ... 9.99, one fewer for each further digit, never below 0; 0 for NaN.
int valueDecimals(double value);
// The scaled value in the chosen language with its prefixed unit: "12.34 kV". When the display
// range has no prefix name (at or beyond 10^18 or below 10^-15), "0" and the plain symbol.
QString valueText(const MeasureUnitKey& unit, double value, double upperBound);
// The duration in nanoseconds at a marker's horizontal position: the position itself on a linear
// axis, the position converted back from the logarithm on a logarithmic one (scale type 1).
qint64 durationAt(qint64 position, int scaleType);

} // namespace MarkerTexts

} // namespace Vtl15
