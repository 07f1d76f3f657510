/*
 * Fills the family store with five links, USB serial, radio, RS-232, TCP and card, and then runs
 * the installation the family shares.
 */
#include "Vtl15CctR26kxStorage.h"

#include "Vtl15CctR26Card.h"
#include "Vtl15CctR26kxSerial.h"
#include "Vtl15CctR26kxSerialUsb.h"
#include "Vtl15CctR26kxSerialWireless.h"
#include "Vtl15CctR26kxTcpSocket.h"

namespace Vtl15 {

Vtl15CctR26kxStorage::Vtl15CctR26kxStorage(Vtl15IcgMainModule* module)
    : Vtl15IctR26Storage(module)
{
}

Vtl15CctR26kxStorage::~Vtl15CctR26kxStorage() = default;

void Vtl15CctR26kxStorage::installTransfers()
{
    addTransfer(std::make_unique<Vtl15CctR26kxSerialUsb>(moduleName()));
    addTransfer(std::make_unique<Vtl15CctR26kxSerialWireless>(moduleName()));
    addTransfer(std::make_unique<Vtl15CctR26kxSerial>(moduleName()));
    addTransfer(std::make_unique<Vtl15CctR26kxTcpSocket>(moduleName()));
    // The card link is the same class the R26 store installs; the other four are kx classes.
    addTransfer(std::make_unique<Vtl15CctR26Card>(moduleName()));
    installCommon();
}

} // namespace Vtl15
