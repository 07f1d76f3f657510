#pragma once

#include "IWorldDeviceTranslator.h"

// World-device mapping of the cos φ charts: x is linear, the vertical value is a cos φ on a
// scale folded at ±1. From 0.9 at the top edge of the plot area it runs to 1 at mid-height,
// where -1 continues down to -0.9 at the bottom edge; the world rectangle's y fields are not
// used. Values between -0.9 and 0.9 have no place on the scale and land on the fixed point
// (1000, 1000). The mapping has no inverse: toWorld gives (0, 0).
class WorldDeviceCosPhiTranslator final : public IWorldDeviceTranslator
{
public:
    static constexpr double kFoldedLimit = 0.9;
    static constexpr int kOffScalePixels = 1000;

    DeviceCoordinates toDevice(const WorldPoint& world, const DeviceRect& device,
                               const DeviceMargins& margins,
                               const WorldRect& window) const override;
    WorldPoint toWorld(const DeviceCoordinates& point, const DeviceRect& device,
                       const DeviceMargins& margins, const WorldRect& window) const override;
};
