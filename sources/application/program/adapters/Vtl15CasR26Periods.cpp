/*
 * Copies the recording periods by visiting the same four period identifiers in both directions and
 * converting each one to or from an interval.
 */
#include "Vtl15CasR26Periods.h"

#include "Vtl15PeriodIntervals.h"

#include "Vtl15CmsR26MeasurementPoint.h"
#include "Vtl15CpsPeriods.h"
#include "Vtl15RegistrationPeriod.h"

#include <array>

namespace Vtl15 {

namespace {

// Shared by write and read, so a period missing here would be skipped both ways and keep its old
// value in the target.
constexpr std::array<RegistrationPeriod, 4> kPeriods = {
    {RegistrationPeriod_1, RegistrationPeriod_2, RegistrationPeriod_3, RegistrationPeriod_4}};

// Must be the same in both directions, otherwise each round trip would shift the times.
constexpr int kNoOffsetS = 0;

} // namespace

void Vtl15CasR26Periods::write(Vtl15CmsR26MeasurementPoint& record,
                               const Vtl15CpsPeriods& section) const
{
    for (const RegistrationPeriod period : kPeriods)
        record.setRegistrationPeriod(period, intervalOfPeriod(section.period(period), kNoOffsetS));
}

void Vtl15CasR26Periods::read(Vtl15CpsPeriods& section,
                              const Vtl15CmsR26MeasurementPoint& record) const
{
    for (const RegistrationPeriod period : kPeriods)
        setPeriodFromInterval(section.period(period), record.registrationPeriod(period),
                              kNoOffsetS);
}

} // namespace Vtl15
