#pragma once

namespace Vtl15 {

class OqtMeterRecordingConfiguration;
class Vtl15CpsPeriods;

// Moves the four scheduled recording periods of a measurement point to and from the registration
// intervals of the R35 point record that the R18 analyzer keeps. The R18 runs on the local wall
// clock and knows no time offset: the record holds the wall-clock fields of each period as they
// stand, and reading gives them back as local time, so a local period returns unchanged (a
// period held in another time spec returns as local time with the same wall-clock fields).
// Stateless; reports no status.
class Vtl15CasR18Periods
{
public:
    Vtl15CasR18Periods() = default;
    virtual ~Vtl15CasR18Periods() = default;

    void write(OqtMeterRecordingConfiguration& record, const Vtl15CpsPeriods& section) const;
    void read(Vtl15CpsPeriods& section, const OqtMeterRecordingConfiguration& record) const;
};

} // namespace Vtl15
