#pragma once

#include "PlotGeometry.h"

// Maps the world values of a plot to device pixels of its widget and back.
class IWorldDeviceTranslator
{
public:
    virtual ~IWorldDeviceTranslator() = default;

    virtual DeviceCoordinates toDevice(const WorldPoint& world, const DeviceRect& device,
                                       const DeviceMargins& margins,
                                       const WorldRect& window) const = 0;
    virtual WorldPoint toWorld(const DeviceCoordinates& point, const DeviceRect& device,
                               const DeviceMargins& margins, const WorldRect& window) const = 0;
};
