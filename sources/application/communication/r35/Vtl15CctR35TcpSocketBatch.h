#pragma once

#include "Vtl15CcpR35Socket.h"
#include "Vtl15CctR35TaskSpoolerBatch.h"
#include "Vtl15CmtcR35CapabilitiesTcpSocketBatch.h"
#include "Vtl15IctR35TcpSocketBatch.h"

namespace Vtl15 {

// The R35 model's batch TCP link (firmware 1.02 and later: packets, unattended reconnection): the family's transport with the model's capabilities, its task spooler
// and its firmware upload. Owned by the model's TCP wrapper.
class Vtl15CctR35TcpSocketBatch : public Vtl15IctR35TcpSocketBatch
{
    Q_OBJECT

public:
    explicit Vtl15CctR35TcpSocketBatch(const QString& moduleName, QObject* parent = nullptr);
    ~Vtl15CctR35TcpSocketBatch() override;

    const Vtl15ImtcCapabilities* capabilities() const override { return &m_capabilities; }
    Vtl15IctTaskSpooler* taskSpooler() const override { return &m_spooler; }
    Vtl15Icp* uploadHandler() const override { return &m_upload; }

private:
    Vtl15CmtcR35CapabilitiesTcpSocketBatch m_capabilities;
    mutable Vtl15CctR35TaskSpoolerBatch m_spooler;
    mutable Vtl15CcpR35Socket m_upload;
};

} // namespace Vtl15
