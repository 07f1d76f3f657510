#pragma once

#include "Vtl15CcpR35Socket.h"
#include "Vtl15CctR69TaskSpooler.h"
#include "Vtl15CmtcR69CapabilitiesTcpSocketWiFi.h"
#include "Vtl15IctR69TcpSocketWiFi.h"

namespace Vtl15 {

// The OQT-R69's Wi-Fi link: the batch TCP link without reconnection, with the model's capabilities, task spooler and firmware upload.
// Owned by the model's device store.
class Vtl15CctR69TcpSocketWiFi : public Vtl15IctR69TcpSocketWiFi
{
    Q_OBJECT

public:
    explicit Vtl15CctR69TcpSocketWiFi(const QString& moduleName, QObject* parent = nullptr);
    ~Vtl15CctR69TcpSocketWiFi() override;

    const Vtl15ImtcCapabilities* capabilities() const override { return &m_capabilities; }
    Vtl15IctTaskSpooler* taskSpooler() const override { return &m_spooler; }
    Vtl15Icp* uploadHandler() const override { return &m_upload; }

private:
    Vtl15CmtcR69CapabilitiesTcpSocketWiFi m_capabilities;
    mutable Vtl15CctR69TaskSpooler m_spooler;
    mutable Vtl15CcpR35Socket m_upload;
};

} // namespace Vtl15
