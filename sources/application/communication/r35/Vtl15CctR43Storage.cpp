#include "Vtl15CctR43Storage.h"

#include "Vtl15CctR43Card.h"
#include "Vtl15CctR43SerialUsb.h"
#include "Vtl15CctR43SerialWireless.h"
#include "Vtl15CctR43TcpSocketGsm.h"

namespace Vtl15 {

Vtl15CctR43Storage::Vtl15CctR43Storage(Vtl15IcgMainModule* module)
    : Vtl15IctR35Storage(module)
{
}

Vtl15CctR43Storage::~Vtl15CctR43Storage() = default;

void Vtl15CctR43Storage::installTransfers()
{
    addTransfer(std::make_unique<Vtl15CctR43SerialUsb>(moduleName()));
    addTransfer(std::make_unique<Vtl15CctR43SerialWireless>(moduleName()));
    addTransfer(std::make_unique<Vtl15CctR43TcpSocketGsm>(moduleName()));
    addTransfer(std::make_unique<Vtl15CctR43Card>(moduleName()));
    installCommon();
}

} // namespace Vtl15
