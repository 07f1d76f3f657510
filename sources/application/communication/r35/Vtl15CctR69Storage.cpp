#include "Vtl15CctR69Storage.h"

#include "Vtl15CctR69Card.h"
#include "Vtl15CctR69SerialUsb.h"
#include "Vtl15CctR69SerialWireless.h"
#include "Vtl15CctR69TcpSocketGsm.h"
#include "Vtl15CctR69TcpSocketWiFi.h"

namespace Vtl15 {

Vtl15CctR69Storage::Vtl15CctR69Storage(Vtl15IcgMainModule* module)
    : Vtl15IctR35Storage(module)
{
}

Vtl15CctR69Storage::~Vtl15CctR69Storage() = default;

void Vtl15CctR69Storage::installTransfers()
{
    addTransfer(std::make_unique<Vtl15CctR69SerialUsb>(moduleName()));
    addTransfer(std::make_unique<Vtl15CctR69SerialWireless>(moduleName()));
    addTransfer(std::make_unique<Vtl15CctR69TcpSocketGsm>(moduleName()));
    addTransfer(std::make_unique<Vtl15CctR69TcpSocketWiFi>(moduleName()));
    addTransfer(std::make_unique<Vtl15CctR69Card>(moduleName()));
    installCommon();
}

} // namespace Vtl15
