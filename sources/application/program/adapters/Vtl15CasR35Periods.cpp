#include "Vtl15CasR35Periods.h"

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
        const Vtl15CpsSinglePeriod& period = section.period(it.key());
        const Vtl15CmsTimeInterval interval(
            Vtl15CmtDateTime::fromQDateTime(period.startDateTime().addSecs(offsetS)),
            Vtl15CmtDateTime::fromQDateTime(period.stopDateTime().addSecs(offsetS)),
            period.isStartEnabled(), period.isStopEnabled());
        record.setRegistrationInterval(it.value(), interval);
    }
}

void Vtl15CasR35Periods::read(Vtl15CpsPeriods& section,
                              const OqtMeterRecordingConfiguration& record) const
{
    const int offsetS = Vtl15CpsPeriods::periodTimeOffset();
    const auto& numbers = periodIntervalNumbers();
    for (auto it = numbers.constBegin(); it != numbers.constEnd(); ++it) {
        const Vtl15CmsTimeInterval interval = record.registrationInterval(it.value());
        Vtl15CpsSinglePeriod& period = section.period(it.key());
        period.setStartEnabled(interval.startEnabled());
        period.startDateTime().setValue(interval.start().toQDateTime().addSecs(-offsetS));
        period.setStopEnabled(interval.stopEnabled());
        period.stopDateTime().setValue(interval.stop().toQDateTime().addSecs(-offsetS));
    }
}

} // namespace Vtl15
