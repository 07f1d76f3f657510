#pragma once

#include "Vtl15CasR35EventPeriod.h"

namespace Vtl15 {

// The event-period converter of the HQZ-R57: as the R43's, but reading a point that starts on
// inrush (start mode 4) sets the waveform and RMS records from the point's start time span.
class Vtl15CasHQZR57EventPeriod : public Vtl15CasR35EventPeriod
{
public:
    Vtl15CasHQZR57EventPeriod() = default;
    ~Vtl15CasHQZR57EventPeriod() override = default;

    void write(OqtMeterRecordingConfiguration& record,
               const Vtl15CpsEventPeriod& section) const override;
    void read(Vtl15CpsEventPeriod& section, const OqtMeterRecordingConfiguration& record) const override;
};

} // namespace Vtl15
