/*
 * Fills one value object from three independent archive entries, so a short or missing entry
 * leaves the parts read from the other two intact.
 */
#include "RecordingTimeData.h"

#include "ArchiveEntryNames.h"
#include "ClockResyncRecord.h"
#include "Vtl15IeaArchiver.h"

namespace Vtl15 {

RecordingTimeData RecordingTimeData::load(const Vtl15IeaArchiver& archive)
{
    RecordingTimeData data;
    for (const Vtl15CmtDateTimeRange& range :
         ClockResyncRecord::rangesOf(archive.readEntry(timeShiftEntryName())))
        data.m_timeShifts.add(range);
    const QByteArray zone = archive.readEntry(timeZoneEntryName());
    // Set before decoding, because a default record would otherwise look like a real offset of 0
    // minutes.
    data.m_hasTimeZone = zone.size() >= TimeZoneRecord::kStoredBytes;
    if (data.m_hasTimeZone)
        data.m_timeZone = TimeZoneRecord::firstOf(zone);
    data.m_periods =
        RecordingPeriod::deserialize(archive.readEntry(recordingPeriodsLogEntryName()));
    return data;
}

} // namespace Vtl15
