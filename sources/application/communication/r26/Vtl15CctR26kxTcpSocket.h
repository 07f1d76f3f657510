#pragma once

#include "Vtl15CcpR26.h"
#include "Vtl15CctR26TaskSpooler.h"
#include "Vtl15CmtcR26kxCapabilitiesTcpSocket.h"
#include "Vtl15IctR26kxTcpSocket.h"

namespace Vtl15 {

// The TCP (GSM) link of the R26kx: the socket transport with its capabilities, the plain R26 task
// spooler and the firmware upload. Owned by the model's device store.
class Vtl15CctR26kxTcpSocket : public Vtl15IctR26kxTcpSocket
{
    Q_OBJECT

public:
    explicit Vtl15CctR26kxTcpSocket(const QString& moduleName, QObject* parent = nullptr);
    ~Vtl15CctR26kxTcpSocket() override;

    const Vtl15ImtcCapabilities* capabilities() const override { return &m_capabilities; }
    Vtl15IctTaskSpooler* taskSpooler() const override { return &m_spooler; }
    Vtl15Icp* uploadHandler() const override { return &m_upload; }

private:
    Vtl15CmtcR26kxCapabilitiesTcpSocket m_capabilities;
    mutable Vtl15CctR26TaskSpooler m_spooler;
    mutable Vtl15CcpR26 m_upload;
};

} // namespace Vtl15
