#include "Vtl15CasR35aTime.h"

#include "RecordGuard.h"
#include "Vtl15IasSettingsDocuments.h"

#include "Vtl15CmsR35RealTimeClock.h"
#include "Vtl15CmtDateTime.h"
#include "Vtl15CpsTimeDateTime.h"

#include <QtCore/QDateTime>
#include <QtCore/QDebug>

namespace Vtl15 {

namespace {

// Seconds from the analyzer's UTC clock to local time.
qint64 localShiftSeconds(int offsetMinutes, bool daylightSaving)
{
    qint64 seconds = qint64(offsetMinutes) * Vtl15CasR35aTime::kSecondsPerMinute;
    if (daylightSaving)
        seconds += Vtl15CasR35aTime::kDaylightSavingShiftS;
    return seconds;
}

} // namespace

Vtl15CpsTimeDateTime* Vtl15CasR35aTime::timeDateTime() const
{
    if (missingRecord(documents()))
        return nullptr;
    return &documents()->timeDateTime();
}

void Vtl15CasR35aTime::read(const Vtl15CmsR35RealTimeClock& clock) const
{
    Vtl15CpsTimeDateTime* group = timeDateTime();
    if (!group)
        return;
    // An analyzer that keeps no zone marks it with an offset of -1 and summer time: its clock
    // is taken as it stands, as the R18's is, and no zone is shown for it.
    const bool zoned = !clock.ignoreZoneDst();
    const int offset = zoned ? clock.timeZoneOffset() : 0;
    const bool daylightSaving = zoned && clock.daylightSavingTime();
    // The stamp's fields are UTC; shifting in UTC keeps the machine's own zone out of it. A clock
    // without a time stays without one.
    const QDateTime local =
        clock.dateTime().toQDateTime().addSecs(localShiftSeconds(offset, daylightSaving));
    group->setAnalyzerDateTime(local);
    group->setTimeZone(offset);
    group->setDst(daylightSaving);
}

void Vtl15CasR35aTime::write(Vtl15CmsR35RealTimeClock& clock) const
{
    const Vtl15CpsTimeDateTime* group = timeDateTime();
    if (!group)
        return;
    const int offsetMinutes = group->requestedTimeZone();
    const bool daylightSaving = group->requestedDst();
    // Take the wall-clock fields as they stand before shifting, so that a date-time in the
    // machine's local zone is not moved again across its own daylight-saving change.
    const QDateTime wallClock =
        Vtl15CmtDateTime::fromQDateTime(group->sendDateTime().value()).toQDateTime();
    const QDateTime utc = wallClock.addSecs(-localShiftSeconds(offsetMinutes, daylightSaving));

    Vtl15CmsR35RealTimeClock filled;
    filled.setDateTime(Vtl15CmtDateTime::fromQDateTime(utc));
    filled.setTimeZoneOffset(qint16(offsetMinutes));
    filled.setDaylightSavingTime(daylightSaving);
    clock = filled;
}

} // namespace Vtl15
