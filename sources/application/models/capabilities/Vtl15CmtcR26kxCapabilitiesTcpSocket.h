/*
 * Gives fixed answers for the TCP link, among them 4096-byte blocks, firmware upgrade and GSM as
 * the medium; live wires and access-code length come from the R26 base.
 */
#pragma once

#include "Vtl15ImtcR26Capabilities.h"

namespace Vtl15 {

// The TCP link of an R26kx analyzer.
class Vtl15CmtcR26kxCapabilitiesTcpSocket : public Vtl15ImtcR26Capabilities
{
public:
    bool supportsOnlineOperations() const override { return true; }
    int waveformResolution() const override { return 3; }
    int blockSize() const override { return 4096; }
    bool reportsEstablishmentProgress() const override { return true; }
    bool supportsFirmwareUpgrade() const override { return true; }
    Vtl15Imd::Medium medium() const override { return Vtl15Imd::Medium_GSM; }
};

} // namespace Vtl15
