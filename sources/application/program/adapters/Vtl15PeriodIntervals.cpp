#include "Vtl15PeriodIntervals.h"

#include "Vtl15CmsTimeInterval.h"
#include "Vtl15CpsSinglePeriod.h"

namespace Vtl15 {

namespace {

// The record keeps the analyzer's wall-clock fields. Shifting is done on the fields themselves
// (as UTC, which has no daylight-saving jumps), so a shift never depends on this machine's zone.
Vtl15CmtDateTime recordTimeOf(const QDateTime& dateTime, int shiftS)
{
    // The fields count, not whether they name an instant here: a wall-clock time this machine's
    // zone skips (the hour its clocks go forward) is an invalid local date-time, yet it is the
    // analyzer's clock reading and goes back as it came.
    if (!dateTime.date().isValid() || !dateTime.time().isValid())
        return Vtl15CmtDateTime();
    return Vtl15CmtDateTime::fromQDateTime(
        QDateTime(dateTime.date(), dateTime.time(), Qt::UTC).addSecs(shiftS));
}

// The record's fields, shifted, as the document's local date-time; unset gives an invalid one.
// Fields this machine's zone skips have no local form and are kept as UTC fields, so that the
// document holds a valid date-time with the analyzer's reading, which the settings files write.
QDateTime documentTimeOf(const Vtl15CmtDateTime& instant, int shiftS)
{
    const QDateTime fields = instant.toQDateTime();
    if (!fields.isValid())
        return QDateTime();
    const QDateTime shifted = fields.addSecs(shiftS);
    const QDateTime local(shifted.date(), shifted.time(), Qt::LocalTime);
    return local.isValid() ? local : QDateTime(shifted.date(), shifted.time(), Qt::UTC);
}

} // namespace

Vtl15CmsTimeInterval intervalOfPeriod(const Vtl15CpsSinglePeriod& period, int offsetS)
{
    return Vtl15CmsTimeInterval(recordTimeOf(period.startDateTime(), offsetS),
                                recordTimeOf(period.stopDateTime(), offsetS),
                                period.isStartEnabled(), period.isStopEnabled());
}

void setPeriodFromInterval(Vtl15CpsSinglePeriod& period, const Vtl15CmsTimeInterval& interval,
                           int offsetS)
{
    period.setStartEnabled(interval.startEnabled());
    period.startDateTime().setValue(documentTimeOf(interval.start(), -offsetS));
    period.setStopEnabled(interval.stopEnabled());
    period.stopDateTime().setValue(documentTimeOf(interval.stop(), -offsetS));
}

} // namespace Vtl15
