#include "Vtl15CcpHQZR57.h"

namespace Vtl15 {

Vtl15CcpHQZR57::Vtl15CcpHQZR57(Vtl15Ict* transport, QObject* parent)
    : Vtl15CcpR57(transport, parent)
{
}

Vtl15CcpHQZR57::~Vtl15CcpHQZR57() = default;

} // namespace Vtl15
