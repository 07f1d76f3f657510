#pragma once

#include <QtCore/QtGlobal>

namespace Vtl15 {

// Horizontal positions of logarithmic axes: log10 of the linear position in units of 2^-22,
// so a decade is 4194304 scene units.
constexpr double kLogScaleUnitsPerDecade = 4194304.0;

// qRound64(log10(x) * 2^22) for x > 0, else 0.
qint64 logScaled(qint64 x);
// qRound64(10^(y / 2^22)), cut to the largest qint64 where the power is beyond it.
qint64 logUnscaled(qint64 y);

} // namespace Vtl15
