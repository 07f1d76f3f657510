#pragma once

#include "Vtl15Status.h"

namespace Vtl15 {

class Vtl15CclR26DataCluster;

// Turns the oscillogram record of the R26 data cluster into the live waveform records of the
// mains wires: samples, sampling rates (base frequency x samples per period) and the measured
// frequency (left unset while it is no value). L1 to L3 are cleared first, so a wire the mains
// system lost shows nothing. GUI thread.
class Vtl15CalR26Waveforms
{
public:
    virtual ~Vtl15CalR26Waveforms() = default;
    // Status_ArgumentInvalid for an unknown frequency code or frame type; the wires handled
    // before it keep their new values.
    virtual Status adapt(const Vtl15CclR26DataCluster& cluster);
};

} // namespace Vtl15
