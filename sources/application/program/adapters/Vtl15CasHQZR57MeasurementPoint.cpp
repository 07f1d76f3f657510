#include "Vtl15CasHQZR57MeasurementPoint.h"

#include "Vtl15CasHQZR57Additional.h"
#include "Vtl15CasHQZR57Event.h"
#include "Vtl15CasHQZR57EventPeriod.h"
#include "Vtl15CasHQZR57Oscillogram.h"
#include "Vtl15CasHQZR57Periods.h"

namespace Vtl15 {

const Vtl15CasR57MeasurementPoint::SectionConverters&
Vtl15CasHQZR57MeasurementPoint::hqzConverters()
{
    static const Vtl15CasHQZR57Event event;
    static const Vtl15CasHQZR57Additional additional;
    static const Vtl15CasHQZR57Oscillogram oscillogram;
    static const Vtl15CasHQZR57Periods periods;
    static const Vtl15CasHQZR57EventPeriod eventPeriod;
    static const SectionConverters converters{event, additional, oscillogram, periods, eventPeriod};
    return converters;
}

Vtl15CasHQZR57MeasurementPoint::Vtl15CasHQZR57MeasurementPoint(const QString& moduleName,
                                                               const Vtl15IasAnalyzerLookup* lookup)
    : Vtl15CasR57MeasurementPoint(moduleName, lookup, hqzConverters())
{
}

} // namespace Vtl15
