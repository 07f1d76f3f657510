#pragma once

#include "Vtl15Status.h"

namespace Vtl15 {

class Vtl15CclR26DataCluster;

// Turns the phasor record of the R26 data cluster into the live phasor data: magnitude and angle
// of voltage and, where currents are measured, of current and the angle between them, per mains
// wire; and the voltage and current asymmetry of the latest phase record. GUI thread.
class Vtl15CalR26Phasor
{
public:
    virtual ~Vtl15CalR26Phasor() = default;
    // Always Status_Ok.
    virtual Status adapt(const Vtl15CclR26DataCluster& cluster);
};

} // namespace Vtl15
