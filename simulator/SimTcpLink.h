#pragma once

#include "SimLink.h"

class QTcpSocket;

namespace Vtl {

// One accepted TCP connection of the simulator; owns its socket.
class SimTcpLink final : public SimLink
{
    Q_OBJECT

public:
    // Takes ownership of socket.
    SimTcpLink(int id, SimPeer* peer, QTcpSocket* socket, QObject* parent = nullptr);
    ~SimTcpLink() override;

protected:
    void writeBytes(const QByteArray& bytes) override;
    void hangUp() override;

private:
    QTcpSocket* m_socket = nullptr;
};

} // namespace Vtl
