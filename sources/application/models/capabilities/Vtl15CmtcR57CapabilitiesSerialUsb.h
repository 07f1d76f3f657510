#pragma once

#include "Vtl15CmtcR35CapabilitiesSerialUsb.h"

namespace Vtl15 {

// The USB-serial link of the R57 model: as the R35 family's, with its own live wires (no
// interharmonics tab), no switch to mass storage, no recording transfer and no
// exchange of recording settings.
class Vtl15CmtcR57CapabilitiesSerialUsb : public Vtl15CmtcR35CapabilitiesSerialUsb
{
public:
    Wires liveWires(LiveModeVariant variant) const override;
    bool supportsMassStorageSwitch() const override { return false; }
    bool allowsRecordingTransfer() const override { return false; }
    bool supportsRecordingSettings() const override { return false; }
};

} // namespace Vtl15
