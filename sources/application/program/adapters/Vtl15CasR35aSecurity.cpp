/*
 * Looks up the time section's security part anew on each call and returns its address, or null
 * when there is no document.
 */
#include "Vtl15CasR35aSecurity.h"

#include "Vtl15Cps.h"
#include "Vtl15CpsTime.h"
#include "Vtl15CpsTimeSecurity.h"

namespace Vtl15 {

Vtl15CpsTimeSecurity* Vtl15CasR35aSecurity::security() const
{
    Vtl15Cps* settings = document();
    return settings ? &settings->time().security() : nullptr;
}

} // namespace Vtl15
