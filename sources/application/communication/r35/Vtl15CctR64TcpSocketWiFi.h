#pragma once

#include "Vtl15CcpR35Socket.h"
#include "Vtl15CctR64TaskSpooler.h"
#include "Vtl15CmtcR64CapabilitiesTcpSocketWiFi.h"
#include "Vtl15IctR64TcpSocketWiFi.h"

namespace Vtl15 {

// The OQT-R64's Wi-Fi link: the batch TCP link without reconnection, with the model's capabilities, task spooler and firmware upload.
// Owned by the model's device store.
class Vtl15CctR64TcpSocketWiFi : public Vtl15IctR64TcpSocketWiFi
{
    Q_OBJECT

public:
    explicit Vtl15CctR64TcpSocketWiFi(const QString& moduleName, QObject* parent = nullptr);
    ~Vtl15CctR64TcpSocketWiFi() override;

    const Vtl15ImtcCapabilities* capabilities() const override { return &m_capabilities; }
    Vtl15IctTaskSpooler* taskSpooler() const override { return &m_spooler; }
    Vtl15Icp* uploadHandler() const override { return &m_upload; }

private:
    Vtl15CmtcR64CapabilitiesTcpSocketWiFi m_capabilities;
    mutable Vtl15CctR64TaskSpooler m_spooler;
    mutable Vtl15CcpR35Socket m_upload;
};

} // namespace Vtl15
