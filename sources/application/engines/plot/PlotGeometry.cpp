/*
 * Derives the plot area from a widget's rectangle and margins, and converts and tests device
 * points against such rectangles.
 */
#include "PlotGeometry.h"

DeviceRect plotArea(const DeviceRect& device, const DeviceMargins& margins)
{
    return DeviceRect{device.left + margins.left, device.right - margins.right,
                      device.top + margins.top, device.bottom - margins.bottom};
}

int flipY(int value, const DeviceRect& device)
{
    // In a device rectangle from 0 to 400, a height of 40 becomes y 360.
    return (device.bottom - device.top) - value;
}

bool containsInclusive(const DeviceRect& rect, const DeviceCoordinates& point)
{
    return point.x >= rect.left && point.x <= rect.right && point.y >= rect.top
        && point.y <= rect.bottom;
}
