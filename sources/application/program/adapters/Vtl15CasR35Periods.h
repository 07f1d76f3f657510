#pragma once

namespace Vtl15 {

class OqtMeterRecordingConfiguration;
class Vtl15CpsPeriods;

// Moves the four scheduled recording periods of a measurement point to and from the registration
// intervals of an R35 point record. The document keeps the periods in the program's time; the
// record in the analyzer's, which differs by the process-wide period time offset
// (Vtl15CpsPeriods::periodTimeOffset, in seconds) that the adapter sets before converting.
// Stateless; reports no status.
class Vtl15CasR35Periods
{
public:
    Vtl15CasR35Periods() = default;
    virtual ~Vtl15CasR35Periods() = default;

    // Each period moved by plus the offset.
    virtual void write(OqtMeterRecordingConfiguration& record,
                       const Vtl15CpsPeriods& section) const;
    // Each interval moved by minus the offset.
    virtual void read(Vtl15CpsPeriods& section, const OqtMeterRecordingConfiguration& record) const;
};

} // namespace Vtl15
