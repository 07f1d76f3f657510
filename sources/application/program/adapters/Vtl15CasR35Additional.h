#pragma once

namespace Vtl15 {

class OqtMeterRecordingConfiguration;
class Vtl15CpsAdditional;

// Moves the additional options of a measurement point (THD method, start mode, point name,
// hysteresis, control-signal frequencies) to and from an R35-family point record. Stateless;
// reports no status: a record without a control-signal group logs "null pointer" and the
// conversion ends at that step, keeping what was converted before.
class Vtl15CasR35Additional
{
public:
    Vtl15CasR35Additional() = default;
    virtual ~Vtl15CasR35Additional() = default;

    // The hysteresis goes to both hysteresis kinds, in tenths of a percent; the frequencies are
    // written whether or not the control signals are recorded.
    virtual void write(OqtMeterRecordingConfiguration& record,
                       const Vtl15CpsAdditional& section) const;
    // The hysteresis comes from the general kind; a control-signal frequency is read only while
    // the point's general section records that signal.
    virtual void read(Vtl15CpsAdditional& section,
                      const OqtMeterRecordingConfiguration& record) const;
};

} // namespace Vtl15
