#include "Vtl15IcgMainModule.h"

#include "Vtl15IcgCommunicator.h"

namespace Vtl15 {

void Vtl15IcgMainModule::install()
{
    if (Vtl15IcgCommunicator* bundle = communicator())
        bundle->install();
}

Vtl15IeimImportStrategyFactory* Vtl15IcgMainModule::importStrategyFactory()
{
    return nullptr;
}

Vtl15IcgCommunicator* Vtl15IcgMainModule::communicator()
{
    return nullptr;
}

Vtl15IaaSettings* Vtl15IcgMainModule::settings()
{
    return nullptr;
}

bool Vtl15IcgMainModule::isAvailable() const
{
    return false;
}

} // namespace Vtl15
