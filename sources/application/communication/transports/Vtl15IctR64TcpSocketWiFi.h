#pragma once

#include "Vtl15IctR35TcpSocketBatch.h"

namespace Vtl15 {

// The OQT-R64's Wi-Fi TCP link: reads frame by frame like every batch link but reports a lost
// connection to the caller instead of reconnecting by itself.
class Vtl15IctR64TcpSocketWiFi : public Vtl15IctR35TcpSocketBatch
{
    Q_OBJECT

public:
    using Vtl15IctR35TcpSocketBatch::Vtl15IctR35TcpSocketBatch;
    ~Vtl15IctR64TcpSocketWiFi() override;

    bool isBatch() const override { return false; }
};

} // namespace Vtl15
