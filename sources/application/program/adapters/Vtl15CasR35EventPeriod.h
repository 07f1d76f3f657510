#pragma once

namespace Vtl15 {

class OqtMeterRecordingConfiguration;
class Vtl15CpsEventPeriod;

// Moves the event-record periods of a measurement point (length and pretrigger of waveform and
// RMS records, registration time of the control signals) to and from an R35-family point record.
// Stateless; reports no status: a record without a control-signal group logs "null pointer" and
// the conversion ends at that step, keeping what was converted before.
class Vtl15CasR35EventPeriod
{
public:
    Vtl15CasR35EventPeriod() = default;
    virtual ~Vtl15CasR35EventPeriod() = default;

    // Waveform counts as stored; RMS periods as times, cut to whole units; counts and times that
    // do not fit 16 bits are limited to 0 and 65535. Both control-signal groups get the same
    // registration time.
    virtual void write(OqtMeterRecordingConfiguration& record,
                       const Vtl15CpsEventPeriod& section) const;
    // Differing UR1 and UR2 registration times log "UR1/UR2 registration time mismatch"; UR1's
    // is kept.
    virtual void read(Vtl15CpsEventPeriod& section,
                      const OqtMeterRecordingConfiguration& record) const;
};

} // namespace Vtl15
