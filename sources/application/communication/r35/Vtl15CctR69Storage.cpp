#include "Vtl15CctR69Storage.h"

#include "Vtl15CctR69SerialUsb.h"

namespace Vtl15 {

Vtl15CctR69Storage::Vtl15CctR69Storage(Vtl15IcgMainModule* module)
    : Vtl15IctR35Storage(module)
{
}

Vtl15CctR69Storage::~Vtl15CctR69Storage() = default;

void Vtl15CctR69Storage::installTransfers()
{
    addTransfer(std::make_unique<Vtl15CctR69SerialUsb>(moduleName()));
    installCommon();
}

} // namespace Vtl15
