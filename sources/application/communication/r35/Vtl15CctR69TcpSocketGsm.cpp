#include "Vtl15CctR69TcpSocketGsm.h"

namespace Vtl15 {

Vtl15CctR69TcpSocketGsm::Vtl15CctR69TcpSocketGsm(const QString& moduleName, QObject* parent)
    : Vtl15IctR35TcpSocketBatch(moduleName, parent)
    , m_spooler(this)
    , m_upload(this)
{
}

Vtl15CctR69TcpSocketGsm::~Vtl15CctR69TcpSocketGsm() = default;

} // namespace Vtl15
