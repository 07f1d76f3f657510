/*
 * Runs the seven section converters one after another on the same record, each made for a single
 * call. Both directions use the same order, and the converters share state only through the record
 * and the point. The event converter supplies the only status, which is held until the remaining
 * sections have been moved.
 */
#include "Vtl15CasR18MeasurementPoint.h"

#include "Vtl15CasR18Additional.h"
#include "Vtl15CasR18Aggregate.h"
#include "Vtl15CasR18Event.h"
#include "Vtl15CasR18EventPeriod.h"
#include "Vtl15CasR18General.h"
#include "Vtl15CasR18Oscillogram.h"
#include "Vtl15CasR18Periods.h"

#include "OqtMeterRecordingConfiguration.h"
#include "Vtl15CmgR18ModuleId.h"
#include "Vtl15CpsMeasurementPoint.h"

namespace Vtl15 {

Vtl15CasR18MeasurementPoint::Vtl15CasR18MeasurementPoint(const Vtl15IasAnalyzerLookup* lookup)
    : Vtl15CasR18MeasurementPoint(Vtl15CmgR18ModuleId::name(), lookup)
{
}

Vtl15CasR18MeasurementPoint::Vtl15CasR18MeasurementPoint(const QString& moduleName,
                                                         const Vtl15IasAnalyzerLookup* lookup)
    : m_moduleName(moduleName)
    , m_lookup(lookup)
{
}

Status Vtl15CasR18MeasurementPoint::write(OqtMeterRecordingConfiguration& record,
                                          const Vtl15CpsMeasurementPoint& point) const
{
    // The next two converters read methodPower from the record; run before this one, they would
    // see the old value and could fill group 6 from measure 6 instead of 128.
    Vtl15CasR18General(m_moduleName, m_lookup).write(record, point.general());
    Vtl15CasR18Aggregate().write(record, point.aggregate());
    const Status status = Vtl15CasR18Event().write(record, point.event());
    Vtl15CasR18Additional().write(record, point.additional());
    Vtl15CasR18Oscillogram().write(record, point.oscillogram());
    Vtl15CasR18Periods().write(record, point.periods());
    Vtl15CasR18EventPeriod().write(record, point.eventPeriod());
    return status;
}

Status Vtl15CasR18MeasurementPoint::read(Vtl15CpsMeasurementPoint& point,
                                         OqtMeterRecordingConfiguration& record,
                                         const QString& firmwareVersion) const
{
    Vtl15CasR18General(m_moduleName, m_lookup).read(point.general(), record, firmwareVersion);
    Vtl15CasR18Aggregate().read(point.aggregate(), record);
    const Status status = Vtl15CasR18Event().read(point.event(), record);
    Vtl15CasR18Additional().read(point.additional(), record);
    Vtl15CasR18Oscillogram().read(point.oscillogram(), record);
    Vtl15CasR18Periods().read(point.periods(), record);
    Vtl15CasR18EventPeriod().read(point.eventPeriod(), record);
    // Status_NotFound doesn't mean an untouched point: the other sections have been read by then,
    // so a caller wanting all or nothing must read into a separate point.
    return status;
}

} // namespace Vtl15
