#pragma once

#include "Vtl15Status.h"

namespace Vtl15 {

class Vtl15CmlR35;

// Appends one voltage and current pair per wire (L1, L2, L3, N) of the latest live time-plot
// record to the live time-plot history; the history is never cleared here. GUI thread.
class Vtl15CalR35TimePlot
{
public:
    virtual ~Vtl15CalR35TimePlot() = default;
    virtual Status adapt(const Vtl15CmlR35& data);
};

} // namespace Vtl15
