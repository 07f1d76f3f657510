#include "Vtl15CctR35StorageExt.h"

#include "Vtl15CctR35Card.h"
#include "Vtl15CctR35SerialUsb.h"
#include "Vtl15CctR35SerialWireless.h"
#include "Vtl15CctR35TcpSocketBatch.h"

namespace Vtl15 {

Vtl15CctR35StorageExt::Vtl15CctR35StorageExt(Vtl15IcgMainModule* module)
    : Vtl15IctR35Storage(module)
{
}

Vtl15CctR35StorageExt::~Vtl15CctR35StorageExt() = default;

void Vtl15CctR35StorageExt::installTransfers()
{
    addTransfer(std::make_unique<Vtl15CctR35SerialUsb>(moduleName()));
    addTransfer(std::make_unique<Vtl15CctR35Card>(moduleName()));
    addTransfer(std::make_unique<Vtl15CctR35SerialWireless>(moduleName()));
    // These models' firmware all speaks the batch exchange: the batch link itself, without the
    // R35's choice by firmware.
    addTransfer(std::make_unique<Vtl15CctR35TcpSocketBatch>(moduleName()));
    installCommon();
}

} // namespace Vtl15
