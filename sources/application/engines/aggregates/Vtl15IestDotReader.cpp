/*
 * Turns a range and pixel width into a grain level.
 */
#include "Vtl15IestDotReader.h"

namespace Vtl15 {

int Vtl15IestDotReader::level(const Vtl15CmtDateTimeRange& range, quint32 pixelCount)
{
    const quint64 pixels = pixelCount == 0 ? 1 : pixelCount;
    const quint64 ticksPerPixel = (range.span().nanoseconds() / kTickNs) / pixels;
    int level = 0;
    // Each halving adds one level: 10 ticks per pixel go 10, 5, 2, 1, giving 3.
    for (quint64 x = ticksPerPixel; x > 1; x >>= 1)
        ++level;
    return level;
}

} // namespace Vtl15
