#pragma once

#include "Vtl15CcpR35Socket.h"
#include "Vtl15CctHQZR57TaskSpoolerBatch.h"
#include "Vtl15CmtcR35CapabilitiesTcpSocketBatch.h"
#include "Vtl15IctR35TcpSocketBatch.h"

namespace Vtl15 {

// The HQZ-R57's GSM link: the batch TCP link, which reconnects by itself after a loss, with the model's capabilities, task spooler and firmware upload.
// Owned by the model's device store.
class Vtl15CctHQZR57TcpSocketGsm : public Vtl15IctR35TcpSocketBatch
{
    Q_OBJECT

public:
    explicit Vtl15CctHQZR57TcpSocketGsm(const QString& moduleName, QObject* parent = nullptr);
    ~Vtl15CctHQZR57TcpSocketGsm() override;

    const Vtl15ImtcCapabilities* capabilities() const override { return &m_capabilities; }
    Vtl15IctTaskSpooler* taskSpooler() const override { return &m_spooler; }
    Vtl15Icp* uploadHandler() const override { return &m_upload; }

private:
    Vtl15CmtcR35CapabilitiesTcpSocketBatch m_capabilities;
    mutable Vtl15CctHQZR57TaskSpoolerBatch m_spooler;
    mutable Vtl15CcpR35Socket m_upload;
};

} // namespace Vtl15
