/*
 * Broadcasts a request over UDP and gathers serial numbers from the answers. A search only binds
 * and sends; the answers come later through readyRead, so the thread needs a running event loop.
 * Found entries are not cleared between searches, so repeated searches add to one result.
 */
#include "OqtFinder.h"

#include "TransportsLogging.h"

#include <QtCore/QRegularExpression>
#include <QtNetwork/QNetworkDatagram>
#include <QtNetwork/QUdpSocket>

namespace Vtl {
namespace Network {

namespace {

const QByteArray kHello = QByteArrayLiteral("hello");

} // namespace

OqtFinder::OqtFinder(const QStringList& expected, QObject* parent, quint16 bindPort,
                     quint16 destinationPort)
    : QObject(parent)
    , m_expected(expected)
    , m_socket(new QUdpSocket(this))
    , m_bindPort(bindPort)
    , m_destinationPort(destinationPort)
{
    for (const QString& serial : m_expected)
        qCDebug(lcCommunicationTransports) << "Expected analyzer:" << serial;
    connect(m_socket, &QUdpSocket::readyRead, this, &OqtFinder::readPendingDatagrams);
}

OqtFinder::~OqtFinder()
{
    qCDebug(lcCommunicationTransports) << "Destroyed OqtFinder!";
}

bool OqtFinder::isValidSerialNumber(const QString& text)
{
    // \z, unlike $, does not match before a trailing newline: "AB1234" passes and "AB1234\n"
    // fails.
    static const QRegularExpression pattern(QStringLiteral("\\A[A-Z]{2}[0-9]{4}\\z"));
    return pattern.match(text).hasMatch();
}

quint16 OqtFinder::localPort() const
{
    return m_socket->localPort();
}

void OqtFinder::search(const QHostAddress& address)
{
    // The socket is reused, so the binding of an earlier search is given up before the new bind.
    m_socket->disconnectFromHost();
    if (m_socket->state() != QAbstractSocket::UnconnectedState)
        m_socket->waitForDisconnected(kReleaseWaitMs);
    m_socket->bind(QHostAddress::AnyIPv4, m_bindPort,
                   QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint);
    qCDebug(lcCommunicationTransports).nospace()
        << "Searching on " << address.toString() << " port: " << m_destinationPort;
    m_socket->writeDatagram(kHello, address, m_destinationPort);
}

void OqtFinder::readPendingDatagrams()
{
    // Drain the queue completely: QUdpSocket does not signal readyRead again while an earlier
    // datagram is left unread.
    while (m_socket->hasPendingDatagrams()) {
        const QNetworkDatagram datagram = m_socket->receiveDatagram();
        const QByteArray bytes = datagram.data();
        const int end = bytes.indexOf('\0');
        const QString text = QString::fromLatin1(end < 0 ? bytes : bytes.left(end));
        // The finder's own "hello", which a broadcast can bring back to the same port, fails this
        // test. Serial numbers that are valid but not expected are kept here and filtered out in
        // foundAnalyzers.
        if (isValidSerialNumber(text) && !m_found.contains(text)) {
            bool ok = false;
            const quint32 ipv4 = datagram.senderAddress().toIPv4Address(&ok);
            m_found.insert(text, QHostAddress(ok ? ipv4 : 0u));
        }
        qCDebug(lcCommunicationTransports) << "Received: " << bytes;
    }
}

QMap<QString, QHostAddress> OqtFinder::foundAnalyzers() const
{
    QMap<QString, QHostAddress> result;
    for (const QString& serial : m_expected) {
        const auto it = m_found.constFind(serial);
        if (it != m_found.constEnd())
            result.insert(serial, it.value());
    }
    return result;
}

} // namespace Network
} // namespace Vtl
