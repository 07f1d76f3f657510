#include "Vtl15PeriodIntervals.h"

#include "Vtl15CmsTimeInterval.h"
#include "Vtl15CpsSinglePeriod.h"

namespace Vtl15 {

Vtl15CmsTimeInterval intervalOfPeriod(const Vtl15CpsSinglePeriod& period, int offsetS)
{
    return Vtl15CmsTimeInterval(
        Vtl15CmtDateTime::fromQDateTime(period.startDateTime().addSecs(offsetS)),
        Vtl15CmtDateTime::fromQDateTime(period.stopDateTime().addSecs(offsetS)),
        period.isStartEnabled(), period.isStopEnabled());
}

void setPeriodFromInterval(Vtl15CpsSinglePeriod& period, const Vtl15CmsTimeInterval& interval,
                           int offsetS)
{
    period.setStartEnabled(interval.startEnabled());
    period.startDateTime().setValue(interval.start().toQDateTime().addSecs(-offsetS));
    period.setStopEnabled(interval.stopEnabled());
    period.stopDateTime().setValue(interval.stop().toQDateTime().addSecs(-offsetS));
}

} // namespace Vtl15
