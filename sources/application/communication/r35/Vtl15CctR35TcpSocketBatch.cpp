#include "Vtl15CctR35TcpSocketBatch.h"

namespace Vtl15 {

Vtl15CctR35TcpSocketBatch::Vtl15CctR35TcpSocketBatch(const QString& moduleName, QObject* parent)
    : Vtl15IctR35TcpSocketBatch(moduleName, parent)
    , m_spooler(this)
    , m_upload(this)
{
}

Vtl15CctR35TcpSocketBatch::~Vtl15CctR35TcpSocketBatch() = default;

} // namespace Vtl15
