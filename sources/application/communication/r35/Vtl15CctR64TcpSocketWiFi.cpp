#include "Vtl15CctR64TcpSocketWiFi.h"

namespace Vtl15 {

Vtl15CctR64TcpSocketWiFi::Vtl15CctR64TcpSocketWiFi(const QString& moduleName, QObject* parent)
    : Vtl15IctR64TcpSocketWiFi(moduleName, parent)
    , m_spooler(this)
    , m_upload(this)
{
}

Vtl15CctR64TcpSocketWiFi::~Vtl15CctR64TcpSocketWiFi() = default;

} // namespace Vtl15
