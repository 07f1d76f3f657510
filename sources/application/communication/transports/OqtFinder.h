#pragma once

#include <QtCore/QMap>
#include <QtCore/QObject>
#include <QtCore/QStringList>
#include <QtNetwork/QHostAddress>

class QUdpSocket;

namespace Vtl {
namespace Network {

// Finds analyzers on a local network by UDP: sends "hello" to a broadcast address (port 4003)
// and collects the answers, each an analyzer's serial number ("[A-Z]{2}\d{4}", up to the first
// zero byte) from its address; the first answer of a serial number fixes its address. Only the
// expected (registered) serial numbers are reported.
//
// Lives on the thread that runs the discovery pass; answers are read by that thread's event loop.
class OqtFinder : public QObject
{
    Q_OBJECT

public:
    static constexpr quint16 kDiscoveryPort = 4003;
    static constexpr int kReleaseWaitMs = 30000;

    // bindPort: the port the finder's socket binds (answers come back to it); destinationPort:
    // the port the request goes to. Both are kDiscoveryPort in production; tests on loopback
    // keep them apart (0 binds a free port).
    explicit OqtFinder(const QStringList& expected, QObject* parent = nullptr,
                       quint16 bindPort = kDiscoveryPort, quint16 destinationPort = kDiscoveryPort);
    ~OqtFinder() override;

    // Sends one request to address; returns at once.
    void search(const QHostAddress& address);
    // The expected serial numbers found so far, with the address that answered first.
    virtual QMap<QString, QHostAddress> foundAnalyzers() const;

    static bool isValidSerialNumber(const QString& text);
    // The port the socket is bound to; 0 before the first search.
    quint16 localPort() const;

private:
    void readPendingDatagrams();

    QStringList m_expected;
    QMap<QString, QHostAddress> m_found;
    QUdpSocket* m_socket = nullptr;
    quint16 m_bindPort = kDiscoveryPort;
    quint16 m_destinationPort = kDiscoveryPort;
};

} // namespace Network
} // namespace Vtl
