#pragma once

#include "Vtl15Status.h"

namespace Vtl15 {

class Vtl15CclR26DataCluster;

// Appends one voltage and current pair per mains wire of the R26 cluster's shared values to the
// live time-plot history; the history is never cleared here. GUI thread.
class Vtl15CalR26TimePlot
{
public:
    virtual ~Vtl15CalR26TimePlot() = default;
    virtual Status adapt(const Vtl15CclR26DataCluster& cluster);
};

} // namespace Vtl15
