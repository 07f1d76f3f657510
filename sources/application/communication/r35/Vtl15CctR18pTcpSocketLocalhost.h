#pragma once

#include "Vtl15CctR18TaskSpooler.h"
#include "Vtl15CmtcR35CapabilitiesTcpSocket.h"
#include "Vtl15IctR35TcpSocketLocalhost.h"

namespace Vtl15 {

// The R18p model's link to the analyzer simulator over TCP on this computer (127.0.0.1:4001 as
// the simulated analyzers are registered): the simulators' telegram checker, the R18 task
// spooler and no firmware upload.
class Vtl15CctR18pTcpSocketLocalhost : public Vtl15IctR35TcpSocketLocalhost
{
    Q_OBJECT

public:
    explicit Vtl15CctR18pTcpSocketLocalhost(const QString& moduleName, QObject* parent = nullptr);
    ~Vtl15CctR18pTcpSocketLocalhost() override;

    const Vtl15ImtcCapabilities* capabilities() const override { return &m_capabilities; }
    Vtl15IctTaskSpooler* taskSpooler() const override { return &m_spooler; }
    // Null with the warning "Can't upload firmware to simulator": no upload reaches a simulator.
    Vtl15Icp* uploadHandler() const override;

private:
    Vtl15CmtcR35CapabilitiesTcpSocket m_capabilities;
    mutable Vtl15CctR18TaskSpooler m_spooler;
};

} // namespace Vtl15
