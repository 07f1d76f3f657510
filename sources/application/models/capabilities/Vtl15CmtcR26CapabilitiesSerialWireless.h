#pragma once

#include "Vtl15ImtcR26Capabilities.h"

namespace Vtl15 {

// The XR-9 radio link of an R26-family analyzer: one waveform period, 1024-byte transfer blocks
// and file blocks of 2017 bytes, no firmware upgrade.
class Vtl15CmtcR26CapabilitiesSerialWireless : public Vtl15ImtcR26Capabilities
{
public:
    bool allowsOnlineWork() const override { return true; }
    int liveWaveformPeriods() const override { return 1; }
    int blockSize() const override { return 1024; }
    int fileBlockSize() const override { return 2017; }
    bool showsEstablishmentProgress() const override { return true; }
    bool supportsFirmwareUpgrade() const override { return false; }
    Vtl15Imd::Medium medium() const override { return Vtl15Imd::Medium_Radio; }
};

} // namespace Vtl15
