#include "SimDiscoveryResponder.h"

#include "SimulatorLogging.h"

#include <QtNetwork/QNetworkDatagram>
#include <QtNetwork/QUdpSocket>

namespace Vtl {

namespace {
const QByteArray kHello = QByteArrayLiteral("hello");
}

SimDiscoveryResponder::SimDiscoveryResponder(const QStringList& serialNumbers, QObject* parent)
    : QObject(parent)
    , m_serialNumbers(serialNumbers)
    , m_socket(new QUdpSocket(this))
{
    connect(m_socket, &QUdpSocket::readyRead, this, &SimDiscoveryResponder::readDatagrams);
}

SimDiscoveryResponder::~SimDiscoveryResponder() = default;

bool SimDiscoveryResponder::listen(const QHostAddress& address, quint16 port)
{
    if (!m_socket->bind(address, port, QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint)) {
        qWarning() << "unable to bind the discovery port" << port
                   << "error:" << m_socket->errorString();
        return false;
    }
    return true;
}

quint16 SimDiscoveryResponder::port() const
{
    return m_socket->localPort();
}

void SimDiscoveryResponder::readDatagrams()
{
    while (m_socket->hasPendingDatagrams()) {
        const QNetworkDatagram datagram = m_socket->receiveDatagram();
        if (datagram.data() != kHello) {
            qCDebug(lcSimulator) << "discovery datagram ignored" << datagram.data();
            continue;
        }
        for (const QString& serial : m_serialNumbers)
            m_socket->writeDatagram(serial.toLatin1(), datagram.senderAddress(),
                                    quint16(datagram.senderPort()));
    }
}

} // namespace Vtl
