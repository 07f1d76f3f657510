#include "Vtl15CctR69TcpSocketWiFi.h"

namespace Vtl15 {

Vtl15CctR69TcpSocketWiFi::Vtl15CctR69TcpSocketWiFi(const QString& moduleName, QObject* parent)
    : Vtl15IctR69TcpSocketWiFi(moduleName, parent)
    , m_spooler(this)
    , m_upload(this)
{
}

Vtl15CctR69TcpSocketWiFi::~Vtl15CctR69TcpSocketWiFi() = default;

} // namespace Vtl15
