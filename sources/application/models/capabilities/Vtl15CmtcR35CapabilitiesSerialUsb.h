#pragma once

#include "Vtl15ImtcR35Capabilities.h"

namespace Vtl15 {

// The USB-serial link of an R35-family analyzer: three records per packet, and the only link
// over which the analyzer may be switched to mass storage.
class Vtl15CmtcR35CapabilitiesSerialUsb : public Vtl15ImtcR35Capabilities
{
public:
    bool allowsOnlineWork() const override { return true; }
    int liveWaveformPeriods() const override { return 3; }
    int blockSize() const override { return 4096; }
    int maxTelegramsPerPacket() const override { return 3; }
    bool showsEstablishmentProgress() const override { return false; }
    bool supportsFirmwareUpgrade() const override { return true; }
    bool supportsMassStorageSwitch() const override { return true; }
    Vtl15Imd::Medium medium() const override { return Vtl15Imd::Medium_Usb; }
};

} // namespace Vtl15
