#include "Vtl15CctR35TcpSocket.h"

namespace Vtl15 {

Vtl15CctR35TcpSocket::Vtl15CctR35TcpSocket(const QString& moduleName, QObject* parent)
    : Vtl15IctR35TcpSocket(moduleName, parent)
    , m_spooler(this)
    , m_upload(this)
{
}

Vtl15CctR35TcpSocket::~Vtl15CctR35TcpSocket() = default;

} // namespace Vtl15
