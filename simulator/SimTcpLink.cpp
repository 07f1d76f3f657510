/*
 * Connects a TCP socket to SimLink: received bytes and the disconnect go up, outgoing bytes go
 * down.
 */
#include "SimTcpLink.h"

#include <QtNetwork/QTcpSocket>

namespace Vtl {

SimTcpLink::SimTcpLink(int id, SimPeer* peer, QTcpSocket* socket, QObject* parent)
    : SimLink(id, peer, parent)
    , m_socket(socket)
{
    m_socket->setParent(this);
    connect(m_socket, &QTcpSocket::readyRead, this, [this] { bytesReceived(m_socket->readAll()); });
    connect(m_socket, &QTcpSocket::disconnected, this, [this] { lost(); });
}

SimTcpLink::~SimTcpLink() = default;

void SimTcpLink::writeBytes(const QByteArray& bytes)
{
    m_socket->write(bytes);
    m_socket->flush();
}

void SimTcpLink::hangUp()
{
    // Closes at once and discards bytes not yet sent, unlike a graceful disconnect.
    m_socket->abort();
}

} // namespace Vtl
