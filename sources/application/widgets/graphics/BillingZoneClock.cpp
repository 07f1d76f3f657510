#include "BillingZoneClock.h"

#include "Vtl15CegDateTimeFormater.h"
#include "Vtl15CwgTimeFromTo.h"
#include "Vtl15CwgrClock.h"

namespace Vtl15 {

namespace {

// The formatter's translated "hh:mm".
constexpr int kTimeOfDayPattern = 20;

} // namespace

void paintRangesOnClock(Vtl15CwgrClock* clock, const Vtl15CwgTimeFromTo* morning,
                        const Vtl15CwgTimeFromTo* evening)
{
    if (!clock || !morning || !evening)
        return;
    // The morning range is always on: its shown flag keeps the clock's own.
    clock->setStartTime(Vtl15CwgrClock::Top_Morning, morning->timeFrom());
    clock->setEndTime(Vtl15CwgrClock::Top_Morning, morning->timeTo());
    clock->setStartTime(Vtl15CwgrClock::Top_Evening, evening->timeFrom());
    clock->setEndTime(Vtl15CwgrClock::Top_Evening, evening->timeTo());
    clock->setZoneEnabled(Vtl15CwgrClock::Top_Evening, evening->isRangeEnabled());
    clock->update();
}

QString zoneTimeFormat()
{
    return Vtl15CegDateTimeFormater::formatPattern(kTimeOfDayPattern);
}

} // namespace Vtl15
