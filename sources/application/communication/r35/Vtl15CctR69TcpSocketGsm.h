#pragma once

#include "Vtl15CcpR35Socket.h"
#include "Vtl15CctR69TaskSpoolerBatch.h"
#include "Vtl15CmtcR35CapabilitiesTcpSocketBatch.h"
#include "Vtl15IctR35TcpSocketBatch.h"

namespace Vtl15 {

// The OQT-R69's GSM link: the batch TCP link, which reconnects by itself after a loss, with the model's capabilities, task spooler and firmware upload.
// Owned by the model's device store.
class Vtl15CctR69TcpSocketGsm : public Vtl15IctR35TcpSocketBatch
{
    Q_OBJECT

public:
    explicit Vtl15CctR69TcpSocketGsm(const QString& moduleName, QObject* parent = nullptr);
    ~Vtl15CctR69TcpSocketGsm() override;

    const Vtl15ImtcCapabilities* capabilities() const override { return &m_capabilities; }
    Vtl15IctTaskSpooler* taskSpooler() const override { return &m_spooler; }
    Vtl15Icp* uploadHandler() const override { return &m_upload; }

private:
    Vtl15CmtcR35CapabilitiesTcpSocketBatch m_capabilities;
    mutable Vtl15CctR69TaskSpoolerBatch m_spooler;
    mutable Vtl15CcpR35Socket m_upload;
};

} // namespace Vtl15
