/*
 * Converts a whole measurement point by handing the same record to six section converters one
 * after another, each with its own part of the point. They communicate only through the record
 * when writing and through the point when reading, so their order is part of the contract. A
 * numbered record is read like a plain one, with one more step for its number.
 */
#include "Vtl15CasR26MeasurementPoint.h"

#include "Vtl15CasR26Additional.h"
#include "Vtl15CasR26Aggregate.h"
#include "Vtl15CasR26Event.h"
#include "Vtl15CasR26General.h"
#include "Vtl15CasR26Oscillogram.h"
#include "Vtl15CasR26Periods.h"

#include "Vtl15CmsR26MeasurementPointNumbered.h"
#include "Vtl15CpsMeasurementPoint.h"

namespace Vtl15 {

Vtl15CasR26MeasurementPoint::Vtl15CasR26MeasurementPoint(const QString& moduleName,
                                                         const Vtl15IasAnalyzerLookup* lookup)
    : m_moduleName(moduleName)
    , m_lookup(lookup)
{
}

void Vtl15CasR26MeasurementPoint::write(Vtl15CmsR26MeasurementPoint& record,
                                        const Vtl15CpsMeasurementPoint& point) const
{
    // The general converter goes first: the power method it writes steers the other two.
    Vtl15CasR26General(m_moduleName, m_lookup).write(record, point.general());
    Vtl15CasR26Aggregate().write(record, point.aggregate());
    Vtl15CasR26Event().write(record, point.event());
    Vtl15CasR26Additional().write(record, point.additional());
    // Sets flags in the same voltage and current groups that the event converter has already
    // filled. Both start from the group in the record, so neither erases the other's flags.
    Vtl15CasR26Oscillogram().write(record, point.oscillogram());
    Vtl15CasR26Periods().write(record, point.periods());
}

void Vtl15CasR26MeasurementPoint::read(Vtl15CpsMeasurementPoint& point,
                                       const Vtl15CmsR26MeasurementPoint& record) const
{
    // The general section first, because the other sections ask it what is available.
    Vtl15CasR26General(m_moduleName, m_lookup).read(point.general(), record);
    Vtl15CasR26Aggregate().read(point.aggregate(), record);
    Vtl15CasR26Event().read(point.event(), record);
    Vtl15CasR26Additional().read(point.additional(), record);
    Vtl15CasR26Oscillogram().read(point.oscillogram(), record);
    Vtl15CasR26Periods().read(point.periods(), record);
}

void Vtl15CasR26MeasurementPoint::readNumbered(
    Vtl15CpsMeasurementPoint& point, const Vtl15CmsR26MeasurementPointNumbered& record) const
{
    read(point, record.measurementPoint());
    // Comes after the full read, so that the ordinary reading of the additional section cannot
    // replace the number.
    Vtl15CasR26Additional().readNumbered(point.additional(), record);
}

} // namespace Vtl15
