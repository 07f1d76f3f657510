#include "Vtl15CctR82Storage.h"

#include "Vtl15CctR82Card.h"
#include "Vtl15CctR82SerialUsb.h"
#include "Vtl15CctR82SerialWireless.h"
#include "Vtl15CctR82TcpSocketGsm.h"
#include "Vtl15CctR82TcpSocketWiFi.h"

namespace Vtl15 {

Vtl15CctR82Storage::Vtl15CctR82Storage(Vtl15IcgMainModule* module)
    : Vtl15CctR69Storage(module)
{
}

Vtl15CctR82Storage::~Vtl15CctR82Storage() = default;

void Vtl15CctR82Storage::installTransfers()
{
    addTransfer(std::make_unique<Vtl15CctR82SerialUsb>(moduleName()));
    addTransfer(std::make_unique<Vtl15CctR82SerialWireless>(moduleName()));
    addTransfer(std::make_unique<Vtl15CctR82TcpSocketGsm>(moduleName()));
    addTransfer(std::make_unique<Vtl15CctR82TcpSocketWiFi>(moduleName()));
    addTransfer(std::make_unique<Vtl15CctR82Card>(moduleName()));
    installCommon();
}

} // namespace Vtl15
