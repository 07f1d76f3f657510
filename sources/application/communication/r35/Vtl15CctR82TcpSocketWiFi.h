#pragma once

#include "Vtl15CcpR35Socket.h"
#include "Vtl15CctR82TaskSpooler.h"
#include "Vtl15CmtcR82CapabilitiesTcpSocketWiFi.h"
#include "Vtl15IctR82TcpSocketWiFi.h"

namespace Vtl15 {

// The OQT-R82's Wi-Fi link: the batch TCP link without reconnection, with the model's capabilities, task spooler and firmware upload.
// Owned by the model's device store.
class Vtl15CctR82TcpSocketWiFi : public Vtl15IctR82TcpSocketWiFi
{
    Q_OBJECT

public:
    explicit Vtl15CctR82TcpSocketWiFi(const QString& moduleName, QObject* parent = nullptr);
    ~Vtl15CctR82TcpSocketWiFi() override;

    const Vtl15ImtcCapabilities* capabilities() const override { return &m_capabilities; }
    Vtl15IctTaskSpooler* taskSpooler() const override { return &m_spooler; }
    Vtl15Icp* uploadHandler() const override { return &m_upload; }

private:
    Vtl15CmtcR82CapabilitiesTcpSocketWiFi m_capabilities;
    mutable Vtl15CctR82TaskSpooler m_spooler;
    mutable Vtl15CcpR35Socket m_upload;
};

} // namespace Vtl15
