#pragma once

#include "Vtl15Status.h"

namespace Vtl15 {

class Vtl15CclR26DataCluster;

// Fills the live measurements table (64 measures by 8 columns) from the latest phase record of
// the R26 data cluster, by the mains system of the current point; the energies since the reset
// are differences against the record stored at the last reset. GUI thread.
class Vtl15CalR26Measurements
{
public:
    virtual ~Vtl15CalR26Measurements() = default;
    // Status_ArgumentInvalid (table left cleared) for a mains type no method serves (the R26
    // family knows types 1 to 7).
    virtual Status adapt(const Vtl15CclR26DataCluster& cluster);
};

} // namespace Vtl15
