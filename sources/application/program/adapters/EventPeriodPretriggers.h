#pragma once

#include <QtCore/QtGlobal>

namespace Vtl15 {

class OqtMeterRecordingConfiguration;
class Vtl15CpsEventPeriod;

// The waveform and RMS event periods of a point as the OQT family's recording configuration
// holds them: the waveforms' length and pretrigger as counts of the section's step, the RMS
// trace's as time. Shared by the converters of every model of the family.
namespace EventPeriodPretriggers {

// A count or a time of the section as a 16-bit field: cut towards zero and limited to the
// field's range, so that a value too large for the field reaches the analyzer as the longest
// period it can hold rather than as the remainder of a wrap; no number (a missing time unit)
// gives 0.
quint16 toField16(double value);

void write(OqtMeterRecordingConfiguration& record, const Vtl15CpsEventPeriod& section);
// Takes the periods the analyzer holds.
void read(Vtl15CpsEventPeriod& section, const OqtMeterRecordingConfiguration& record);

} // namespace EventPeriodPretriggers
} // namespace Vtl15
