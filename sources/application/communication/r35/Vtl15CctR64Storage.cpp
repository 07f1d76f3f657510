#include "Vtl15CctR64Storage.h"

#include "Vtl15CctR64Card.h"
#include "Vtl15CctR64SerialUsb.h"
#include "Vtl15CctR64SerialWireless.h"
#include "Vtl15CctR64TcpSocketGsm.h"
#include "Vtl15CctR64TcpSocketWiFi.h"

namespace Vtl15 {

Vtl15CctR64Storage::Vtl15CctR64Storage(Vtl15IcgMainModule* module)
    : Vtl15IctR35Storage(module)
{
}

Vtl15CctR64Storage::~Vtl15CctR64Storage() = default;

void Vtl15CctR64Storage::installTransfers()
{
    addTransfer(std::make_unique<Vtl15CctR64SerialUsb>(moduleName()));
    addTransfer(std::make_unique<Vtl15CctR64SerialWireless>(moduleName()));
    addTransfer(std::make_unique<Vtl15CctR64TcpSocketGsm>(moduleName()));
    addTransfer(std::make_unique<Vtl15CctR64TcpSocketWiFi>(moduleName()));
    addTransfer(std::make_unique<Vtl15CctR64Card>(moduleName()));
    installCommon();
}

} // namespace Vtl15
