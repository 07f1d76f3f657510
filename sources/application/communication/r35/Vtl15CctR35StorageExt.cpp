#include "Vtl15CctR35StorageExt.h"

#include "Vtl15CctR35Card.h"
#include "Vtl15CctR35SerialUsb.h"
#include "Vtl15CctR35SerialWireless.h"

namespace Vtl15 {

Vtl15CctR35StorageExt::Vtl15CctR35StorageExt(Vtl15IcgMainModule* module)
    : Vtl15IctR35Storage(module)
{
}

Vtl15CctR35StorageExt::~Vtl15CctR35StorageExt() = default;

void Vtl15CctR35StorageExt::installTransfers()
{
    addTransfer(std::make_unique<Vtl15CctR35SerialUsb>(moduleName()));
    addTransfer(std::make_unique<Vtl15CctR35Card>(moduleName()));
    addTransfer(std::make_unique<Vtl15CctR35SerialWireless>(moduleName()));
    installCommon();
}

} // namespace Vtl15
