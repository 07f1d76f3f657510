#pragma once

#include "Vtl15CmtcR35CapabilitiesTcpSocketBatch.h"

namespace Vtl15 {

// The Wi-Fi link of the R69 model: the batch TCP link on the Wi-Fi medium.
class Vtl15CmtcR69CapabilitiesTcpSocketWiFi : public Vtl15CmtcR35CapabilitiesTcpSocketBatch
{
public:
    Vtl15Imd::Medium medium() const override { return Vtl15Imd::Medium_WiFi; }
};

} // namespace Vtl15
