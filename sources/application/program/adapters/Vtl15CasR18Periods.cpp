/*
 * Both directions walk the same map, whose keys pick the section's period and whose values pick
 * the record's interval, so a period is read from the interval it was written to.
 */
#include "Vtl15CasR18Periods.h"

#include "Vtl15PeriodIntervals.h"
#include "Vtl15SettingsCodeTables.h"

#include "OqtMeterRecordingConfiguration.h"
#include "Vtl15CmsTimeInterval.h"
#include "Vtl15CpsPeriods.h"

namespace Vtl15 {

namespace {

// Write and read must use the same offset; a nonzero one in a single direction would bring periods
// back shifted.
constexpr int kNoOffsetS = 0;

} // namespace

void Vtl15CasR18Periods::write(OqtMeterRecordingConfiguration& record,
                               const Vtl15CpsPeriods& section) const
{
    const auto& numbers = periodIntervalNumbers();
    for (auto it = numbers.constBegin(); it != numbers.constEnd(); ++it) {
        record.setRegistrationInterval(it.value(),
                                       intervalOfPeriod(section.period(it.key()), kNoOffsetS));
    }
}

void Vtl15CasR18Periods::read(Vtl15CpsPeriods& section,
                              const OqtMeterRecordingConfiguration& record) const
{
    const auto& numbers = periodIntervalNumbers();
    for (auto it = numbers.constBegin(); it != numbers.constEnd(); ++it) {
        setPeriodFromInterval(section.period(it.key()), record.registrationInterval(it.value()),
                              kNoOffsetS);
    }
}

} // namespace Vtl15
