#pragma once

#include "Vtl15CmgMap.h"
#include "Vtl15Mains.h"
#include "Vtl15Status.h"

namespace Vtl15 {

class Vtl15CclR26DataCluster;
class Vtl15CplMeasurementsData;

// Fills the live measurements table (64 measures by 8 columns) from the latest phase record of
// the R26 data cluster, by the mains system of the current point; the energies since the reset
// are differences against the record stored at the last reset. GUI thread.
class Vtl15CalR26Measurements
{
public:
    // A method filling the table for one kind of mains system.
    using Method = Status (Vtl15CalR26Measurements::*)(Vtl15CplMeasurementsData&,
                                                       const Vtl15CclR26DataCluster&);

    virtual ~Vtl15CalR26Measurements() = default;
    // Status_ArgumentInvalid (table left cleared) for a mains type no method serves (the R26
    // family knows types 1 to 7).
    virtual Status adapt(const Vtl15CclR26DataCluster& cluster);

private:
    // Each method always gives Status_Ok.
    Status adaptSinglePhase(Vtl15CplMeasurementsData& table, const Vtl15CclR26DataCluster& cluster);
    Status adaptSplitPhase(Vtl15CplMeasurementsData& table, const Vtl15CclR26DataCluster& cluster);
    Status adaptThreePhaseFourWire(Vtl15CplMeasurementsData& table,
                                   const Vtl15CclR26DataCluster& cluster);
    // Three wires without a neutral conductor (wye, and its Aron form).
    Status adaptThreePhaseThreeWire(Vtl15CplMeasurementsData& table,
                                    const Vtl15CclR26DataCluster& cluster);
    // Delta and its Aron form: filled as three wires without a neutral conductor.
    Status adaptDelta(Vtl15CplMeasurementsData& table, const Vtl15CclR26DataCluster& cluster);

    // The method of each mains type the family serves.
    static const Vtl15CmgMap<Mains, Method> s_operationToMethod;
};

} // namespace Vtl15
