/*
 * Gives the store a single link, the TCP one to the simulator, then the family's common part.
 */
#include "Vtl15CctR18pStorage.h"

#include "Vtl15CctR18pTcpSocketLocalhost.h"

namespace Vtl15 {

Vtl15CctR18pStorage::Vtl15CctR18pStorage(Vtl15IcgMainModule* module)
    : Vtl15IctR35Storage(module)
{
}

Vtl15CctR18pStorage::~Vtl15CctR18pStorage() = default;

void Vtl15CctR18pStorage::installTransfers()
{
    addTransfer(std::make_unique<Vtl15CctR18pTcpSocketLocalhost>(moduleName()));
    installCommon();
}

} // namespace Vtl15
