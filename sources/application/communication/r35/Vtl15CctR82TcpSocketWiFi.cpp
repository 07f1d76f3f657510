#include "Vtl15CctR82TcpSocketWiFi.h"

namespace Vtl15 {

Vtl15CctR82TcpSocketWiFi::Vtl15CctR82TcpSocketWiFi(const QString& moduleName, QObject* parent)
    : Vtl15IctR82TcpSocketWiFi(moduleName, parent)
    , m_spooler(this)
    , m_upload(this)
{
}

Vtl15CctR82TcpSocketWiFi::~Vtl15CctR82TcpSocketWiFi() = default;

} // namespace Vtl15
