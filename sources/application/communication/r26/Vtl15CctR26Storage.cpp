/*
 * Fills the family store with three links, USB serial, radio and card, each handed over as a
 * unique pointer, and ends with the installation the family shares.
 */
#include "Vtl15CctR26Storage.h"

#include "Vtl15CctR26Card.h"
#include "Vtl15CctR26SerialUsb.h"
#include "Vtl15CctR26SerialWireless.h"

namespace Vtl15 {

Vtl15CctR26Storage::Vtl15CctR26Storage(Vtl15IcgMainModule* module)
    : Vtl15IctR26Storage(module)
{
}

Vtl15CctR26Storage::~Vtl15CctR26Storage() = default;

void Vtl15CctR26Storage::installTransfers()
{
    addTransfer(std::make_unique<Vtl15CctR26SerialUsb>(moduleName()));
    addTransfer(std::make_unique<Vtl15CctR26SerialWireless>(moduleName()));
    addTransfer(std::make_unique<Vtl15CctR26Card>(moduleName()));
    installCommon();
}

} // namespace Vtl15
