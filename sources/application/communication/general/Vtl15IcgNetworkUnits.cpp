#include "Vtl15IcgNetworkUnits.h"

#include <atomic>

namespace Vtl15 {

namespace {

std::atomic<Vtl15IcgNetworkUnits*> s_installed{nullptr};

} // namespace

Vtl15IcgNetworkUnits* Vtl15IcgNetworkUnits::installed()
{
    return s_installed.load();
}

void Vtl15IcgNetworkUnits::install(Vtl15IcgNetworkUnits* units)
{
    s_installed.store(units);
}

} // namespace Vtl15
