/*
 * Recomputes the multi-zone warnings before reading them, so the result matches the present zones;
 * without a display function the warnings are still returned.
 */
#include "Vtl15TariffConflicts.h"

#include "Vtl15Cpc.h"

namespace Vtl15 {

QStringList checkTariffConflicts(Vtl15Cpc& configuration, const MessageDisplay& display)
{
    Vtl15CpcTariffMultiZone& tariff = configuration.tariffs().multiZone();
    tariff.recheckZones();
    const QStringList warnings = tariff.warnings();
    if (!warnings.isEmpty() && display)
        display(Message_TariffConflicts, warnings);
    return warnings;
}

} // namespace Vtl15
