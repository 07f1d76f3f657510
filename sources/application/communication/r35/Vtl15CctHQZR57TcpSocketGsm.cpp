/*
 * The spooler and the upload handler each get a pointer to this link; as members they are
 * destroyed before its base.
 */
#include "Vtl15CctHQZR57TcpSocketGsm.h"

namespace Vtl15 {

Vtl15CctHQZR57TcpSocketGsm::Vtl15CctHQZR57TcpSocketGsm(const QString& moduleName, QObject* parent)
    : Vtl15IctR35TcpSocketBatch(moduleName, parent)
    , m_spooler(this)
    , m_upload(this)
{
}

Vtl15CctHQZR57TcpSocketGsm::~Vtl15CctHQZR57TcpSocketGsm() = default;

} // namespace Vtl15
