#include "Vtl15CctR82TcpSocketGsm.h"

namespace Vtl15 {

Vtl15CctR82TcpSocketGsm::Vtl15CctR82TcpSocketGsm(const QString& moduleName, QObject* parent)
    : Vtl15IctR35TcpSocketBatch(moduleName, parent)
    , m_spooler(this)
    , m_upload(this)
{
}

Vtl15CctR82TcpSocketGsm::~Vtl15CctR82TcpSocketGsm() = default;

} // namespace Vtl15
