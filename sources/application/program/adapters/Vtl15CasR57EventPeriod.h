#pragma once

#include "Vtl15CasR35EventPeriod.h"

#include <QtCore/QtGlobal>

namespace OqtCommunication {
class ScheduleDateTime;
}

namespace Vtl15 {

// The event-period converter of the R57: the R35 conversion, then the transient record's length
// and pretrigger (group 37; a record without it logs "null pointer" and keeps the R35 part). A
// point that starts on inrush (start mode 4) reads its waveform and RMS records from the start
// time span.
class Vtl15CasR57EventPeriod : public Vtl15CasR35EventPeriod
{
public:
    Vtl15CasR57EventPeriod() = default;
    ~Vtl15CasR57EventPeriod() override = default;

    void write(OqtMeterRecordingConfiguration& record,
               const Vtl15CpsEventPeriod& section) const override;
    // With start mode 4 the waveform and RMS lengths become 1000 x span seconds + 2000 ms and
    // their pretriggers 2000 ms; a length the section cannot hold keeps the R35 value.
    void read(Vtl15CpsEventPeriod& section,
              const OqtMeterRecordingConfiguration& record) const override;

    // Seconds of a time span on a calendar of 30-day months and 360-day years, the whole year word
    // counted, in 64-bit arithmetic: every span the seven bytes can carry fits without wrapping.
    static quint64 spanSeconds(const OqtCommunication::ScheduleDateTime& span);
};

} // namespace Vtl15
