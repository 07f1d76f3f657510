#pragma once

#include <QtCore/QObject>
#include <QtCore/QStringList>
#include <QtNetwork/QHostAddress>

class QUdpSocket;

namespace Vtl {

// The analyzers' side of the UDP discovery: a datagram "hello" on the port is answered, to its
// sender, with one datagram per analyzer holding its serial number as ASCII text.
class SimDiscoveryResponder : public QObject
{
    Q_OBJECT

public:
    SimDiscoveryResponder(const QStringList& serialNumbers, QObject* parent = nullptr);
    ~SimDiscoveryResponder() override;

    // Binds address and port (shared with other programs, as the finder binds it); port 0 takes
    // a free one. False with a warning when the bind fails.
    bool listen(const QHostAddress& address, quint16 port);
    quint16 port() const;

private:
    void readDatagrams();

    QStringList m_serialNumbers;
    QUdpSocket* m_socket = nullptr;
};

} // namespace Vtl
