#pragma once

#include "IWorldDeviceTranslator.h"

// Linear world-device mapping: the world window fills the plot area, world yFrom on its bottom
// edge and yTo on its top edge. The caller keeps the window and the plot area non-degenerate
// (nothing is divided by a guarded extent).
class WorldDeviceLinearTranslator final : public IWorldDeviceTranslator
{
public:
    DeviceCoordinates toDevice(const WorldPoint& world, const DeviceRect& device,
                               const DeviceMargins& margins,
                               const WorldRect& window) const override;
    WorldPoint toWorld(const DeviceCoordinates& point, const DeviceRect& device,
                       const DeviceMargins& margins, const WorldRect& window) const override;
};
