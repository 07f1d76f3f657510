#pragma once

#include "Vtl15CasR57EventPeriod.h"

namespace Vtl15 {

// The event-period converter of the HQZ-R57: the R57 conversion (transients periods, and a point
// that starts on inrush sets the waveform and RMS records from its start time span).
class Vtl15CasHQZR57EventPeriod final : public Vtl15CasR57EventPeriod
{
public:
    Vtl15CasHQZR57EventPeriod() = default;
    ~Vtl15CasHQZR57EventPeriod() override = default;
};

} // namespace Vtl15
