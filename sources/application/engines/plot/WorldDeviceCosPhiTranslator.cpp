/*
 * Places a cos φ value on a folded vertical scale and the other coordinate on a linear horizontal
 * one.
 */
#include "WorldDeviceCosPhiTranslator.h"

#include <cmath>

DeviceCoordinates WorldDeviceCosPhiTranslator::toDevice(const WorldPoint& world,
                                                        const DeviceRect& device,
                                                        const DeviceMargins& margins,
                                                        const WorldRect& window) const
{
    const DeviceRect area = plotArea(device, margins);
    const double plotHeight = area.bottom - area.top;
    const double c = world.second;
    // The width of one half of the scale, as a double difference (0.09999999999999998).
    const double halfScale = 1.0 - kFoldedLimit;
    double height = 0.0;
    // Take a plot height of 200 and a bottom margin of 40. Then 0.9 gives a height of 240 (top
    // edge), 0.95 gives 190 and 1 gives 140; in the next branch -1 also gives 140, so the halves
    // meet, and -0.9 gives 40 (bottom edge).
    if (c >= kFoldedLimit) {
        height = plotHeight + margins.bottom - plotHeight * 0.5 * (c - kFoldedLimit) / halfScale;
    } else if (c <= -kFoldedLimit) {
        height = plotHeight * 0.5 + margins.bottom - plotHeight * 0.5 * (c + 1.0) / halfScale;
    } else {
        // NaN fails both comparisons and ends here as well. The world x plays no part in this
        // point.
        return DeviceCoordinates{kOffScalePixels, kOffScalePixels};
    }
    const long x = std::lround((world.first - window.xFrom) / std::fabs(window.xTo - window.xFrom)
                                   * (area.right - area.left)
                               + area.left);
    // The height counts from the bottom of the device, margin included, so flipY turns it into a
    // device y.
    return DeviceCoordinates{static_cast<int>(x),
                             flipY(static_cast<int>(std::lround(height)), device)};
}

WorldPoint WorldDeviceCosPhiTranslator::toWorld(const DeviceCoordinates&, const DeviceRect&,
                                                const DeviceMargins&, const WorldRect&) const
{
    return WorldPoint{0.0, 0.0};
}
