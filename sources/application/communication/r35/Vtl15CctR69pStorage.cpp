#include "Vtl15CctR69pStorage.h"

#include "Vtl15CctR69pTcpSocketLocalhost.h"

namespace Vtl15 {

Vtl15CctR69pStorage::Vtl15CctR69pStorage(Vtl15IcgMainModule* module)
    : Vtl15IctR35Storage(module)
{
}

Vtl15CctR69pStorage::~Vtl15CctR69pStorage() = default;

void Vtl15CctR69pStorage::installTransfers()
{
    addTransfer(std::make_unique<Vtl15CctR69pTcpSocketLocalhost>(moduleName()));
    installCommon();
}

} // namespace Vtl15
