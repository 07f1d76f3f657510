#include "Vtl15CcpR35Socket.h"

#include "R35DriversLogging.h"
#include "Vtl15IctR35TcpSocket.h"

#include <QtCore/QDebug>

namespace Vtl15 {

Vtl15CcpR35Socket::Vtl15CcpR35Socket(Vtl15Ict* transport, QObject* parent)
    : Vtl15CcpR35(transport, parent)
{
}

Vtl15CcpR35Socket::~Vtl15CcpR35Socket() = default;

Vtl15IctR35TcpSocket* Vtl15CcpR35Socket::tcp() const
{
    return qobject_cast<Vtl15IctR35TcpSocket*>(transport());
}

void Vtl15CcpR35Socket::quietWaitEnded()
{
    Vtl15IctR35TcpSocket* link = tcp();
    if (!link)
        return;
    m_address = link->peerAddress();
    link->dropConnection();
}

void Vtl15CcpR35Socket::beforeCheck()
{
    Vtl15IctR35TcpSocket* link = tcp();
    if (!link || !m_address.isValid())
        return;
    const Status connected = link->reconnectSocket(m_address);
    qCDebug(lcCommunicationR35) << "Reconnecting after the firmware update. Status:"
                                << statusToString(connected);
}

} // namespace Vtl15
