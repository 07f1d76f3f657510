#pragma once

#include "Vtl15CasR35Oscillogram.h"

namespace Vtl15 {

// The waveform-logging converter of the analyzers that record transients (R57, and unchanged the
// R43 and the HQZ-R57): the R35 conversion, then the waveforms with transients events (source 1,
// measure 35) to and from the transients group's log-event-waveforms flag. A record without the
// transients group skips that step silently, as the R35 part skips its missing groups.
class Vtl15CasR57Oscillogram : public Vtl15CasR35Oscillogram
{
public:
    Vtl15CasR57Oscillogram() = default;
    ~Vtl15CasR57Oscillogram() override = default;

    void write(OqtMeterRecordingConfiguration& record,
               const Vtl15CpsOscillogramOverridable& section) const override;
    // The R35 read followed by the transients waveforms; the whole-point converter uses this one.
    virtual void readExtended(Vtl15CpsOscillogramOverridable& section,
                              const OqtMeterRecordingConfiguration& record) const;
};

} // namespace Vtl15
