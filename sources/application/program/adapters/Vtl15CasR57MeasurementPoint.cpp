#include "Vtl15CasR57MeasurementPoint.h"

#include "ConversionGuard.h"
#include "Vtl15CasR35Aggregate.h"
#include "Vtl15CasR35General.h"
#include "Vtl15CasR57Additional.h"
#include "Vtl15CasR57Event.h"
#include "Vtl15CasR57EventPeriod.h"
#include "Vtl15CasR57Oscillogram.h"
#include "Vtl15CasR57Periods.h"

#include "OqtMeterRecordingConfiguration.h"
#include "Vtl15CpsMeasurementPoint.h"

namespace Vtl15 {

const Vtl15CasR57MeasurementPoint::SectionConverters& Vtl15CasR57MeasurementPoint::r57Converters()
{
    static const Vtl15CasR57Event event;
    static const Vtl15CasR57Additional additional;
    static const Vtl15CasR57Oscillogram oscillogram;
    static const Vtl15CasR57Periods periods;
    static const Vtl15CasR57EventPeriod eventPeriod;
    static const SectionConverters converters{event, additional, oscillogram, periods, eventPeriod};
    return converters;
}

Vtl15CasR57MeasurementPoint::Vtl15CasR57MeasurementPoint(const QString& moduleName,
                                                         const Vtl15IasAnalyzerLookup* lookup)
    : Vtl15CasR57MeasurementPoint(moduleName, lookup, r57Converters())
{
}

Vtl15CasR57MeasurementPoint::Vtl15CasR57MeasurementPoint(const QString& moduleName,
                                                         const Vtl15IasAnalyzerLookup* lookup,
                                                         const SectionConverters& converters)
    : m_moduleName(moduleName)
    , m_lookup(lookup)
    , m_converters(converters)
{
}

Status Vtl15CasR57MeasurementPoint::write(OqtMeterRecordingConfiguration& record,
                                          const Vtl15CpsMeasurementPoint& point) const
{
    Status result = Status_Ok;
    Vtl15CasR35General(m_moduleName, m_lookup).write(record, point.general());
    Vtl15CasR35Aggregate().write(record, point.aggregate());
    keepFirstFailure(result, m_converters.event.write(record, point.event()));
    m_converters.additional.write(record, point.additional());
    m_converters.oscillogram.write(record, point.oscillogram());
    m_converters.periods.write(record, point.periods());
    m_converters.eventPeriod.write(record, point.eventPeriod());
    return result;
}

Status Vtl15CasR57MeasurementPoint::read(Vtl15CpsMeasurementPoint& point,
                                         OqtMeterRecordingConfiguration& record,
                                         const QString& firmwareVersion) const
{
    Status result =
        Vtl15CasR35General(m_moduleName, m_lookup).read(point.general(), record, firmwareVersion);
    Vtl15CasR35Aggregate().read(point.aggregate(), record);
    keepFirstFailure(result, m_converters.event.readExtended(point.event(), record));
    m_converters.additional.read(point.additional(), record);
    m_converters.oscillogram.readExtended(point.oscillogram(), record);
    m_converters.periods.read(point.periods(), record);
    m_converters.eventPeriod.read(point.eventPeriod(), record);
    return result;
}

} // namespace Vtl15
