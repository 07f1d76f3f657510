/*
 * Builds the HQZ-R57's links, one step per link, and hands each to the store under the store's
 * module name.
 */
#include "Vtl15CctHQZR57Storage.h"

#include "Vtl15CctHQZR57Card.h"
#include "Vtl15CctHQZR57SerialUsb.h"
#include "Vtl15CctHQZR57SerialWireless.h"
#include "Vtl15CctHQZR57TcpSocketGsm.h"

namespace Vtl15 {

Vtl15CctHQZR57Storage::Vtl15CctHQZR57Storage(Vtl15IcgMainModule* module)
    : Vtl15IctR35Storage(module)
{
}

Vtl15CctHQZR57Storage::~Vtl15CctHQZR57Storage() = default;

void Vtl15CctHQZR57Storage::installTransfers()
{
    // The links enter the store in the order of these calls, so moving a line reorders them; the
    // family's common part comes last.
    installSerialUsb();
    installSerialWireless();
    installTcpSocketGsm();
    installCard();
    installCommon();
}

void Vtl15CctHQZR57Storage::installSerialUsb()
{
    // The new link moves into the store, and no pointer to it is kept here.
    addTransfer(std::make_unique<Vtl15CctHQZR57SerialUsb>(moduleName()));
}

void Vtl15CctHQZR57Storage::installSerialWireless()
{
    addTransfer(std::make_unique<Vtl15CctHQZR57SerialWireless>(moduleName()));
}

void Vtl15CctHQZR57Storage::installTcpSocketGsm()
{
    addTransfer(std::make_unique<Vtl15CctHQZR57TcpSocketGsm>(moduleName()));
}

void Vtl15CctHQZR57Storage::installCard()
{
    addTransfer(std::make_unique<Vtl15CctHQZR57Card>(moduleName()));
}

} // namespace Vtl15
