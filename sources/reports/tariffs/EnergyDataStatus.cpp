/*
 * Tests in turn for an archive, a schema and active-energy columns, and reports the first one
 * lacking.
 */
#include "EnergyDataStatus.h"

#include "Vtl15CarTariffs.h"
#include "Vtl15CestSchemaProvider.h"
#include "Vtl15IeaArchiver.h"

namespace Vtl15 {

Status energyDataStatus(const QSharedPointer<Vtl15IeaArchiver>& archive, int pointIndex,
                        const ReportsEnergyCostThread::UnitFunction& unit)
{
    // Must come first, since the steps below dereference the archive.
    if (!archive)
        return Status_Analysis_NoDatabaseAttached;
    {
        // The inner block destroys the provider before energyColumns() runs.
        const Vtl15CestSchemaProvider provider(*archive, pointIndex);
        if (!provider.a1Schema())
            return Status_NotFound;
    }
    return Vtl15CarTariffs::energyColumns(*archive, pointIndex, {}, unit).isEmpty() ? Status_NoMatch
                                                                                    : Status_Ok;
}

} // namespace Vtl15
