#include "Vtl15CctR43TcpSocketGsm.h"

namespace Vtl15 {

Vtl15CctR43TcpSocketGsm::Vtl15CctR43TcpSocketGsm(const QString& moduleName, QObject* parent)
    : Vtl15IctR35TcpSocketBatch(moduleName, parent)
    , m_spooler(this)
    , m_upload(this)
{
}

Vtl15CctR43TcpSocketGsm::~Vtl15CctR43TcpSocketGsm() = default;

} // namespace Vtl15
