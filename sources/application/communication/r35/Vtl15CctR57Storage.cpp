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
    installSerialUsb();
    installSerialWireless();
    installTcpSocketGsm();
    installCard();
    installCommon();
}

void Vtl15CctR57Storage::installSerialUsb()
{
    addTransfer(std::make_unique<Vtl15CctR57SerialUsb>(moduleName()));
}

void Vtl15CctR57Storage::installSerialWireless()
{
    addTransfer(std::make_unique<Vtl15CctR57SerialWireless>(moduleName()));
}

void Vtl15CctR57Storage::installTcpSocketGsm()
{
    addTransfer(std::make_unique<Vtl15CctR57TcpSocketGsm>(moduleName()));
}

void Vtl15CctR57Storage::installCard()
{
    addTransfer(std::make_unique<Vtl15CctR57Card>(moduleName()));
}

} // namespace Vtl15
