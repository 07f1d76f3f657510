/*
 * Copies the clock between record and date-time group without any zone arithmetic. Both directions
 * do nothing when timeDateTime() gives null, and a write then leaves the caller's record as it
 * was.
 */
#include "Vtl15CasR18aTime.h"

#include "Vtl15CmsR35RealTimeClock.h"
#include "Vtl15CmtDateTime.h"
#include "Vtl15CpsTimeDateTime.h"

#include <QtCore/QDateTime>

namespace Vtl15 {

void Vtl15CasR18aTime::read(const Vtl15CmsR35RealTimeClock& clock) const
{
    Vtl15CpsTimeDateTime* group = timeDateTime();
    if (!group)
        return;
    group->setAnalyzerDateTime(clock.dateTime().toQDateTime());
    group->setTimeZone(0);
    group->setDst(false);
}

void Vtl15CasR18aTime::write(Vtl15CmsR35RealTimeClock& clock) const
{
    const Vtl15CpsTimeDateTime* group = timeDateTime();
    if (!group)
        return;
    // Built from a fresh record, so nothing of the caller's old clock survives the assignment.
    Vtl15CmsR35RealTimeClock filled;
    filled.setDateTime(Vtl15CmtDateTime::fromQDateTime(group->sendDateTime().value()));
    filled.setIgnoreZoneDst(true);
    clock = filled;
}

} // namespace Vtl15
