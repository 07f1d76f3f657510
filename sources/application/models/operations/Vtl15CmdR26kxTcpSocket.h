#pragma once

#include "Vtl15ImdSocket.h"

namespace Vtl15 {

// The descriptor of an R26kx analyzer reached over TCP through its GSM modem (Medium_GSM; its
// path is the address text "host:port"). Adds nothing but its type.
class Vtl15CmdR26kxTcpSocket : public Vtl15ImdSocket
{
    Q_OBJECT

public:
    Vtl15CmdR26kxTcpSocket() = default;
    Vtl15CmdR26kxTcpSocket(const QString& name, const QString& serial, const QString& board,
                           const QString& firmware, const QString& module,
                           const Vtl15CmsSocketAddress& socketAddress)
        : Vtl15ImdSocket(name, serial, board, firmware, module, socketAddress, Medium_GSM)
    {
    }
    Vtl15CmdR26kxTcpSocket(const Vtl15CmdR26kxTcpSocket& other) = default;
    Vtl15CmdR26kxTcpSocket& operator=(const Vtl15CmdR26kxTcpSocket& other) = default;
    ~Vtl15CmdR26kxTcpSocket() override = default;
};

} // namespace Vtl15
