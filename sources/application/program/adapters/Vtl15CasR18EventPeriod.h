#pragma once

namespace Vtl15 {

class OqtMeterRecordingConfiguration;
class Vtl15CpsEventPeriod;

// Moves the event-record periods of a measurement point to and from the pretriggers of the R35
// point record that the R18 analyzer keeps: the waveform length and pretrigger as counts of
// mains periods, the RMS trace's as time in the section's time unit. Stateless; reports no
// status.
class Vtl15CasR18EventPeriod
{
public:
    Vtl15CasR18EventPeriod() = default;
    virtual ~Vtl15CasR18EventPeriod() = default;

    // Values that do not fit the record's 16-bit fields are limited to 0 and 65535.
    void write(OqtMeterRecordingConfiguration& record, const Vtl15CpsEventPeriod& section) const;
    void read(Vtl15CpsEventPeriod& section, const OqtMeterRecordingConfiguration& record) const;
};

} // namespace Vtl15
