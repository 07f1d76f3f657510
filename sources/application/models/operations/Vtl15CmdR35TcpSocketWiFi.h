#pragma once

#include "Vtl15ImdSocket.h"

namespace Vtl15 {

// The descriptor of an R35-family analyzer reached over TCP through its Wi-Fi module; only the medium
// (Medium_WiFi) sets it apart.
class Vtl15CmdR35TcpSocketWiFi : public Vtl15ImdSocket
{
    Q_OBJECT

public:
    Vtl15CmdR35TcpSocketWiFi() = default;
    Vtl15CmdR35TcpSocketWiFi(const QString& name, const QString& serial, const QString& board,
                             const QString& firmware, const QString& module,
                             const Vtl15CmsSocketAddress& socketAddress)
        : Vtl15ImdSocket(name, serial, board, firmware, module, socketAddress, Medium_WiFi)
    {
    }
    Vtl15CmdR35TcpSocketWiFi(const Vtl15CmdR35TcpSocketWiFi& other) = default;
    Vtl15CmdR35TcpSocketWiFi& operator=(const Vtl15CmdR35TcpSocketWiFi& other) = default;
    ~Vtl15CmdR35TcpSocketWiFi() override = default;
};

} // namespace Vtl15
