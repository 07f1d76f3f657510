#pragma once

namespace Vtl15 {

class OqtMeterRecordingConfiguration;
class Vtl15CpsOscillogramOverridable;

// Moves the waveform-logging choices of a measurement point (with the averages, with events) to
// and from the waveform flags of the voltage and current groups of the R35 point record that the
// R18 analyzer keeps. Stateless; a group that is missing or of another class is skipped
// silently, so neither direction reports a status.
class Vtl15CasR18Oscillogram
{
public:
    Vtl15CasR18Oscillogram() = default;
    virtual ~Vtl15CasR18Oscillogram() = default;

    void write(OqtMeterRecordingConfiguration& record,
               const Vtl15CpsOscillogramOverridable& section) const;
    void read(Vtl15CpsOscillogramOverridable& section,
              const OqtMeterRecordingConfiguration& record) const;
};

} // namespace Vtl15
