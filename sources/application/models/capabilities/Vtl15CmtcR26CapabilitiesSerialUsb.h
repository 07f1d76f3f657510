/*
 * Gives the fixed answers for the USB link; live wires and access-code length come from the R26
 * base, and file blocks follow blockSize(), so they are 4096 bytes too.
 */
#pragma once

#include "Vtl15ImtcR26Capabilities.h"

namespace Vtl15 {

// The USB-serial link of an R26-family analyzer.
class Vtl15CmtcR26CapabilitiesSerialUsb : public Vtl15ImtcR26Capabilities
{
public:
    bool allowsOnlineWork() const override { return true; }
    int liveWaveformPeriods() const override { return 3; }
    int blockSize() const override { return 4096; }
    bool showsEstablishmentProgress() const override { return false; }
    bool supportsFirmwareUpgrade() const override { return true; }
    Vtl15Imd::Medium medium() const override { return Vtl15Imd::Medium_Usb; }
};

} // namespace Vtl15
