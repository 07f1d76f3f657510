#include "ScaledSamples.h"

#include "Vtl15NumericUtilities.h"

#include <cmath>
#include <limits>

namespace Vtl15 {

qint16 scaledSample(float value, float scale)
{
    const float rounded = roundHalfAway(value / scale);
    // The range test comes before the conversion: converting a NaN or an out-of-range float to
    // an integer is undefined.
    if (!std::isfinite(rounded) || rounded < float(std::numeric_limits<qint16>::min())
        || rounded > float(std::numeric_limits<qint16>::max()))
        return std::numeric_limits<qint16>::min();
    return qint16(rounded);
}

} // namespace Vtl15
