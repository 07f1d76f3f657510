#pragma once

#include "Vtl15CcpR35Socket.h"
#include "Vtl15CctR35TaskSpooler.h"
#include "Vtl15CmtcR35CapabilitiesTcpSocket.h"
#include "Vtl15IctR35TcpSocket.h"

namespace Vtl15 {

// The R35 model's the plain TCP link (every firmware): the family's transport with the model's capabilities, its task spooler
// and its firmware upload. Owned by the model's TCP wrapper.
class Vtl15CctR35TcpSocket : public Vtl15IctR35TcpSocket
{
    Q_OBJECT

public:
    explicit Vtl15CctR35TcpSocket(const QString& moduleName, QObject* parent = nullptr);
    ~Vtl15CctR35TcpSocket() override;

    const Vtl15ImtcCapabilities* capabilities() const override { return &m_capabilities; }
    Vtl15IctTaskSpooler* taskSpooler() const override { return &m_spooler; }
    Vtl15Icp* uploadHandler() const override { return &m_upload; }

private:
    Vtl15CmtcR35CapabilitiesTcpSocket m_capabilities;
    mutable Vtl15CctR35TaskSpooler m_spooler;
    mutable Vtl15CcpR35Socket m_upload;
};

} // namespace Vtl15
