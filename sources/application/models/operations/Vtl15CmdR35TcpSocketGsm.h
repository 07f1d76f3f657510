#pragma once

#include "Vtl15ImdSocket.h"

namespace Vtl15 {

// The descriptor of an R35-family analyzer reached over TCP through its GSM modem; only the medium
// (Medium_GSM) sets it apart.
class Vtl15CmdR35TcpSocketGsm : public Vtl15ImdSocket
{
    Q_OBJECT

public:
    Vtl15CmdR35TcpSocketGsm() = default;
    Vtl15CmdR35TcpSocketGsm(const QString& name, const QString& serial, const QString& board,
                            const QString& firmware, const QString& module,
                            const Vtl15CmsSocketAddress& socketAddress)
        : Vtl15ImdSocket(name, serial, board, firmware, module, socketAddress, Medium_GSM)
    {
    }
    Vtl15CmdR35TcpSocketGsm(const Vtl15CmdR35TcpSocketGsm& other) = default;
    Vtl15CmdR35TcpSocketGsm& operator=(const Vtl15CmdR35TcpSocketGsm& other) = default;
    ~Vtl15CmdR35TcpSocketGsm() override = default;
};

} // namespace Vtl15
