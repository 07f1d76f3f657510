#include "Vtl15CctR57TcpSocketGsm.h"

namespace Vtl15 {

Vtl15CctR57TcpSocketGsm::Vtl15CctR57TcpSocketGsm(const QString& moduleName, QObject* parent)
    : Vtl15IctR35TcpSocketBatch(moduleName, parent)
    , m_spooler(this)
    , m_upload(this)
{
}

Vtl15CctR57TcpSocketGsm::~Vtl15CctR57TcpSocketGsm() = default;

} // namespace Vtl15
