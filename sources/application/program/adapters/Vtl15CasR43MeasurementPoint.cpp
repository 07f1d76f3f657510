/*
 * Supplies the R43 section converters to the R57 point converter, whose steps are reused as they
 * are. All instances share one set of converters.
 */
#include "Vtl15CasR43MeasurementPoint.h"

#include "Vtl15CasR43Additional.h"
#include "Vtl15CasR43Event.h"
#include "Vtl15CasR43EventPeriod.h"
#include "Vtl15CasR43Oscillogram.h"
#include "Vtl15CasR43Periods.h"

namespace Vtl15 {

const Vtl15CasR57MeasurementPoint::SectionConverters& Vtl15CasR43MeasurementPoint::r43Converters()
{
    // Function-local statics are built once, on first use and thread-safely, and live until
    // program exit. The converters set comes last because it is built from the five objects before
    // it.
    static const Vtl15CasR43Event event;
    static const Vtl15CasR43Additional additional;
    static const Vtl15CasR43Oscillogram oscillogram;
    static const Vtl15CasR43Periods periods;
    static const Vtl15CasR43EventPeriod eventPeriod;
    static const SectionConverters converters{event, additional, oscillogram, periods, eventPeriod};
    return converters;
}

Vtl15CasR43MeasurementPoint::Vtl15CasR43MeasurementPoint(const QString& moduleName,
                                                         const Vtl15IasAnalyzerLookup* lookup)
    : Vtl15CasR57MeasurementPoint(moduleName, lookup, r43Converters())
{
}

} // namespace Vtl15
