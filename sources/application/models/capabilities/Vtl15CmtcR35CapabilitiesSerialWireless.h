#pragma once

#include "Vtl15ImtcR35Capabilities.h"

namespace Vtl15 {

// The XR-9 radio link of an R35-family analyzer: one waveform period and 1024-byte transfer
// blocks, but files read in 4096-byte blocks; no firmware upgrade.
class Vtl15CmtcR35CapabilitiesSerialWireless : public Vtl15ImtcR35Capabilities
{
public:
    bool allowsOnlineWork() const override { return true; }
    int liveWaveformPeriods() const override { return 1; }
    int blockSize() const override { return 1024; }
    int fileBlockSize() const override { return 4096; }
    bool showsEstablishmentProgress() const override { return true; }
    bool supportsFirmwareUpgrade() const override { return false; }
    Vtl15Imd::Medium medium() const override { return Vtl15Imd::Medium_Radio; }
};

} // namespace Vtl15
