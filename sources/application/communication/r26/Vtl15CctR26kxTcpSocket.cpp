/*
 * Passes the socket itself as the link to both its spooler and its upload handler, which live as
 * its members.
 */
#include "Vtl15CctR26kxTcpSocket.h"

namespace Vtl15 {

Vtl15CctR26kxTcpSocket::Vtl15CctR26kxTcpSocket(const QString& moduleName, QObject* parent)
    : Vtl15IctR26kxTcpSocket(moduleName, parent)
    , m_spooler(this)
    , m_upload(this)
{
}

Vtl15CctR26kxTcpSocket::~Vtl15CctR26kxTcpSocket() = default;

} // namespace Vtl15
