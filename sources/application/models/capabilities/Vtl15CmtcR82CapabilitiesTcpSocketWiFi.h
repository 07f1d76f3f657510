#pragma once

#include "Vtl15CmtcR69CapabilitiesTcpSocketWiFi.h"

namespace Vtl15 {

// The Wi-Fi link of the R82 model, as the R69 model's.
class Vtl15CmtcR82CapabilitiesTcpSocketWiFi : public Vtl15CmtcR69CapabilitiesTcpSocketWiFi
{
};

} // namespace Vtl15
