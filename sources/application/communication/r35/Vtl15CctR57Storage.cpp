#include "Vtl15CctR57Storage.h"

#include "Vtl15CctR57Card.h"
#include "Vtl15CctR57SerialUsb.h"
#include "Vtl15CctR57SerialWireless.h"
#include "Vtl15CctR57TcpSocketGsm.h"

namespace Vtl15 {

Vtl15CctR57Storage::Vtl15CctR57Storage(Vtl15IcgMainModule* module)
    : Vtl15IctR35Storage(module)
{
}

Vtl15CctR57Storage::~Vtl15CctR57Storage() = default;

void Vtl15CctR57Storage::installTransfers()
{
    addTransfer(std::make_unique<Vtl15CctR57SerialUsb>(moduleName()));
    addTransfer(std::make_unique<Vtl15CctR57SerialWireless>(moduleName()));
    addTransfer(std::make_unique<Vtl15CctR57TcpSocketGsm>(moduleName()));
    addTransfer(std::make_unique<Vtl15CctR57Card>(moduleName()));
    installCommon();
}

} // namespace Vtl15
