#include "LogScale.h"

#include <cmath>
#include <limits>

namespace Vtl15 {

qint64 logScaled(qint64 x)
{
    if (x <= 0)
        return 0;
    return qRound64(std::log10(double(x)) * kLogScaleUnitsPerDecade);
}

qint64 logUnscaled(qint64 y)
{
    const double linear = std::pow(10.0, double(y) / kLogScaleUnitsPerDecade);
    // qRound64 of a value beyond qint64 is undefined; 9.2e18 is just below its largest value.
    if (!(linear < 9.2e18))
        return std::numeric_limits<qint64>::max();
    return qRound64(linear);
}

} // namespace Vtl15
