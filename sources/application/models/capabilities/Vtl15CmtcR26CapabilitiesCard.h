#pragma once

#include "Vtl15ImtcR26Capabilities.h"

namespace Vtl15 {

// The memory card of an R26-family analyzer read as a drive: files only, no online work.
class Vtl15CmtcR26CapabilitiesCard : public Vtl15ImtcR26Capabilities
{
public:
    bool allowsOnlineWork() const override { return false; }
    int liveWaveformPeriods() const override { return 3; }
    Wires liveWires(LiveModeVariant) const override { return {}; }
    int blockSize() const override { return 4096; }
    bool showsEstablishmentProgress() const override { return false; }
    bool supportsFirmwareUpgrade() const override { return false; }
    Vtl15Imd::Medium medium() const override { return Vtl15Imd::Medium_SDCard; }
};

} // namespace Vtl15
