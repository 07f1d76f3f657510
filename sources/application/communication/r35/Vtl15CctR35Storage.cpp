/*
 * Creates the R35's four links and moves them into the store, then adds the family's common part.
 */
#include "Vtl15CctR35Storage.h"

#include "Vtl15CctR35Card.h"
#include "Vtl15CctR35SerialUsb.h"
#include "Vtl15CctR35SerialWireless.h"
#include "Vtl15CctR35TcpSocketWrapper.h"

namespace Vtl15 {

Vtl15CctR35Storage::Vtl15CctR35Storage(Vtl15IcgMainModule* module)
    : Vtl15IctR35Storage(module)
{
}

Vtl15CctR35Storage::~Vtl15CctR35Storage() = default;

void Vtl15CctR35Storage::installTransfers()
{
    addTransfer(std::make_unique<Vtl15CctR35SerialUsb>(moduleName()));
    addTransfer(std::make_unique<Vtl15CctR35Card>(moduleName()));
    addTransfer(std::make_unique<Vtl15CctR35SerialWireless>(moduleName()));
    // The first three links match those of Vtl15CctR35StorageExt; only this one differs, as that
    // store adds the batch TCP link directly.
    addTransfer(std::make_unique<Vtl15CctR35TcpSocketWrapper>(moduleName()));
    installCommon();
}

} // namespace Vtl15
