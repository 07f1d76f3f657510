/*
 * Walks the map from periodIntervalNumbers, whose key selects a period of the section and whose
 * value selects the record's registration interval. Both directions use the same map and offset,
 * so they stay each other's inverse.
 */
#include "Vtl15CasR35Periods.h"

#include "Vtl15PeriodIntervals.h"
#include "Vtl15SettingsCodeTables.h"

#include "OqtMeterRecordingConfiguration.h"
#include "Vtl15CmsTimeInterval.h"
#include "Vtl15CpsPeriods.h"

namespace Vtl15 {

void Vtl15CasR35Periods::write(OqtMeterRecordingConfiguration& record,
                               const Vtl15CpsPeriods& section) const
{
    const int offsetS = Vtl15CpsPeriods::periodTimeOffset();
    const auto& numbers = periodIntervalNumbers();
    for (auto it = numbers.constBegin(); it != numbers.constEnd(); ++it) {
        // With an offset of 3600 seconds, a period time of 08:00 is written as 09:00.
        record.setRegistrationInterval(it.value(),
                                       intervalOfPeriod(section.period(it.key()), offsetS));
    }
}

void Vtl15CasR35Periods::read(Vtl15CpsPeriods& section,
                              const OqtMeterRecordingConfiguration& record) const
{
    const int offsetS = Vtl15CpsPeriods::periodTimeOffset();
    const auto& numbers = periodIntervalNumbers();
    for (auto it = numbers.constBegin(); it != numbers.constEnd(); ++it) {
        // The same offset is taken off again: 09:00 in the record becomes 08:00.
        setPeriodFromInterval(section.period(it.key()), record.registrationInterval(it.value()),
                              offsetS);
    }
}

} // namespace Vtl15
