#pragma once

#include "RecordingPeriod.h"
#include "TimeZoneRecord.h"
#include "Vtl15CmtDateTimeRangeSet.h"

namespace Vtl15 {

class Vtl15IeaArchiver;

// The recording-time information an archive keeps beside its data: the ranges a clock
// resynchronisation affected ("ths"), the time zone in force ("tz") and the periods in which the
// point recorded ("rpd"). A missing or unreadable entry leaves its part empty.
class RecordingTimeData
{
public:
    static RecordingTimeData load(const Vtl15IeaArchiver& archive);

    const Vtl15CmtDateTimeRangeSet& timeShifts() const { return m_timeShifts; }
    // False when the archive holds no time-zone record.
    bool hasTimeZone() const { return m_hasTimeZone; }
    const TimeZoneRecord& timeZone() const { return m_timeZone; }
    // As stored: the start and stop reasons are the stored bytes of the log import.
    const RecordingPeriods& periods() const { return m_periods; }

private:
    Vtl15CmtDateTimeRangeSet m_timeShifts;
    TimeZoneRecord m_timeZone;
    bool m_hasTimeZone = false;
    RecordingPeriods m_periods;
};

} // namespace Vtl15
