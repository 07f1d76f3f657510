#include "Vtl15IcgCommunicator.h"

#include "Vtl15IctStorage.h"

namespace Vtl15 {

void Vtl15IcgCommunicator::install()
{
    if (Vtl15IctStorage* store = storage())
        store->installTransfers();
}

} // namespace Vtl15
