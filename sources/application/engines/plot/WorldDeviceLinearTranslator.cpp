/*
 * Maps linearly between world and device coordinates, in both directions. Both ends of the window
 * must differ in x and in y, because toDevice divides by their signed differences; the sign is
 * what makes a reversed window reverse the axis.
 */
#include "WorldDeviceLinearTranslator.h"

#include <cmath>

DeviceCoordinates WorldDeviceLinearTranslator::toDevice(const WorldPoint& world,
                                                        const DeviceRect& device,
                                                        const DeviceMargins& margins,
                                                        const WorldRect& window) const
{
    const DeviceRect area = plotArea(device, margins);
    // std::lround moves exact halves away from zero.
    const long x = std::lround((world.first - window.xFrom) / (window.xTo - window.xFrom)
                                   * (area.right - area.left)
                               + area.left);
    // With a device height of 400, margins of 40 below and 20 above and a window from 0 to 10, the
    // value 5 gives 170 + 40 = 210, which flipY turns into y 190.
    const long height = std::lround((world.second - window.yFrom) / (window.yTo - window.yFrom)
                                        * (area.bottom - area.top)
                                    + margins.bottom);
    return DeviceCoordinates{static_cast<int>(x), flipY(static_cast<int>(height), device)};
}

WorldPoint WorldDeviceLinearTranslator::toWorld(const DeviceCoordinates& point,
                                                const DeviceRect& device,
                                                const DeviceMargins& margins,
                                                const WorldRect& window) const
{
    const DeviceRect area = plotArea(device, margins);
    const double x = window.xFrom
        + double(point.x - margins.left) / (area.right - area.left) * (window.xTo - window.xFrom);
    // Subtracting from 1 turns the downward device y upwards: y 190 from that example gives 1 -
    // 170 / 340 = 0.5, and so 5 again. Points outside the plot area extrapolate beyond the window.
    const double y = window.yFrom
        + (1.0 - double(point.y - margins.top) / (area.bottom - area.top))
            * (window.yTo - window.yFrom);
    return WorldPoint{x, y};
}
