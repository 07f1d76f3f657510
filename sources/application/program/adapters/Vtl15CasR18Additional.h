#pragma once

namespace Vtl15 {

class OqtMeterRecordingConfiguration;
class Vtl15CpsAdditional;

// Moves the additional options of a measurement point (THD method, start mode, point name,
// hysteresis) to and from the R35 point record that the R18 analyzer keeps. The R18 has no
// control signals, so their frequencies are not carried. Stateless; reports no status.
class Vtl15CasR18Additional
{
public:
    Vtl15CasR18Additional() = default;
    virtual ~Vtl15CasR18Additional() = default;

    // The hysteresis goes to both hysteresis kinds, in tenths of a percent.
    void write(OqtMeterRecordingConfiguration& record, const Vtl15CpsAdditional& section) const;
    // The hysteresis comes from the general kind.
    void read(Vtl15CpsAdditional& section, const OqtMeterRecordingConfiguration& record) const;
};

} // namespace Vtl15
