#pragma once

#include "Vtl15ImtcR35Capabilities.h"

namespace Vtl15 {

// The GSM or LAN TCP link of an R35-family analyzer.
class Vtl15CmtcR35CapabilitiesTcpSocket : public Vtl15ImtcR35Capabilities
{
public:
    bool allowsOnlineWork() const override { return true; }
    int liveWaveformPeriods() const override { return 3; }
    int blockSize() const override { return 4096; }
    int maxTelegramsPerPacket() const override { return 3; }
    bool showsEstablishmentProgress() const override { return true; }
    bool supportsFirmwareUpgrade() const override { return true; }
    Vtl15Imd::Medium medium() const override { return Vtl15Imd::Medium_GSM; }
};

} // namespace Vtl15
