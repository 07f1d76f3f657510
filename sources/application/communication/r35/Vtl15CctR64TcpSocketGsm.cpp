#include "Vtl15CctR64TcpSocketGsm.h"

namespace Vtl15 {

Vtl15CctR64TcpSocketGsm::Vtl15CctR64TcpSocketGsm(const QString& moduleName, QObject* parent)
    : Vtl15IctR35TcpSocketBatch(moduleName, parent)
    , m_spooler(this)
    , m_upload(this)
{
}

Vtl15CctR64TcpSocketGsm::~Vtl15CctR64TcpSocketGsm() = default;

} // namespace Vtl15
