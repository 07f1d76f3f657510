#pragma once

#include "Vtl15CmtcR35CapabilitiesTcpSocket.h"

namespace Vtl15 {

// The TCP link of an R35-family analyzer that takes batches: 128 records per packet.
class Vtl15CmtcR35CapabilitiesTcpSocketBatch : public Vtl15CmtcR35CapabilitiesTcpSocket
{
public:
    int maxTelegramsPerPacket() const override { return 128; }
};

} // namespace Vtl15
