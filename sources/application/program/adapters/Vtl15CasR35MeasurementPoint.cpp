/*
 * Runs the seven section converters in turn on the same record and point, each as a temporary that
 * lives for one call. A failure does not stop the sequence; it is only remembered and returned at
 * the end, so the record or point may be partly converted when the result is not Status_Ok.
 */
#include "Vtl15CasR35MeasurementPoint.h"

#include "ConversionGuard.h"
#include "Vtl15CasR35Additional.h"
#include "Vtl15CasR35Aggregate.h"
#include "Vtl15CasR35Event.h"
#include "Vtl15CasR35EventPeriod.h"
#include "Vtl15CasR35General.h"
#include "Vtl15CasR35Oscillogram.h"
#include "Vtl15CasR35Periods.h"

#include "OqtMeterRecordingConfiguration.h"
#include "Vtl15CpsMeasurementPoint.h"

namespace Vtl15 {

Vtl15CasR35MeasurementPoint::Vtl15CasR35MeasurementPoint(const QString& moduleName,
                                                         const Vtl15IasAnalyzerLookup* lookup)
    : m_moduleName(moduleName)
    , m_lookup(lookup)
{
}

Status Vtl15CasR35MeasurementPoint::write(OqtMeterRecordingConfiguration& record,
                                          const Vtl15CpsMeasurementPoint& point) const
{
    Status result = Status_Ok;
    Vtl15CasR35General(m_moduleName, m_lookup).write(record, point.general());
    Vtl15CasR35Aggregate().write(record, point.aggregate());
    // The only status collected when writing; the general converter returns none in this
    // direction.
    keepFirstFailure(result, Vtl15CasR35Event().write(record, point.event()));
    Vtl15CasR35Additional().write(record, point.additional());
    Vtl15CasR35Oscillogram().write(record, point.oscillogram());
    Vtl15CasR35Periods().write(record, point.periods());
    Vtl15CasR35EventPeriod().write(record, point.eventPeriod());
    return result;
}

// If the general converter stops early, the event converter still runs and goes by the
// control-signal switches as they then stand.
Status Vtl15CasR35MeasurementPoint::read(Vtl15CpsMeasurementPoint& point,
                                         OqtMeterRecordingConfiguration& record,
                                         const QString& firmwareVersion) const
{
    Status result =
        Vtl15CasR35General(m_moduleName, m_lookup).read(point.general(), record, firmwareVersion);
    Vtl15CasR35Aggregate().read(point.aggregate(), record);
    // A failure of the general converter stays in the result whatever the event converter returns.
    keepFirstFailure(result, Vtl15CasR35Event().read(point.event(), record));
    Vtl15CasR35Additional().read(point.additional(), record);
    Vtl15CasR35Oscillogram().read(point.oscillogram(), record);
    Vtl15CasR35Periods().read(point.periods(), record);
    Vtl15CasR35EventPeriod().read(point.eventPeriod(), record);
    return result;
}

} // namespace Vtl15
