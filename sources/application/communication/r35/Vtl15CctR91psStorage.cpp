#include "Vtl15CctR91psStorage.h"

#include "Vtl15CctR91psCard.h"
#include "Vtl15CctR91psSerialUsb.h"

namespace Vtl {

Vtl15CctR91psStorage::Vtl15CctR91psStorage(Vtl15::Vtl15IcgMainModule* module)
    : Vtl15::Vtl15IctR35Storage(module)
{
}

Vtl15CctR91psStorage::~Vtl15CctR91psStorage() = default;

void Vtl15CctR91psStorage::installTransfers()
{
    addTransfer(std::make_unique<Vtl15CctR91psSerialUsb>(moduleName()));
    addTransfer(std::make_unique<Vtl15CctR91psCard>(moduleName()));
    installCommon();
}

} // namespace Vtl
