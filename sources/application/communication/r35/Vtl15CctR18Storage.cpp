/*
 * Builds the R18's two links and moves them into the store.
 */
#include "Vtl15CctR18Storage.h"

#include "Vtl15CctR18Card.h"
#include "Vtl15CctR18SerialUsb.h"

namespace Vtl15 {

Vtl15CctR18Storage::Vtl15CctR18Storage(Vtl15IcgMainModule* module)
    : Vtl15IctR35Storage(module)
{
}

Vtl15CctR18Storage::~Vtl15CctR18Storage() = default;

void Vtl15CctR18Storage::installTransfers()
{
    // USB serial is added before the card, and the family's common part follows both.
    addTransfer(std::make_unique<Vtl15CctR18SerialUsb>(moduleName()));
    addTransfer(std::make_unique<Vtl15CctR18Card>(moduleName()));
    installCommon();
}

} // namespace Vtl15
