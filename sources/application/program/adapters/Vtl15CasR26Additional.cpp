/*
 * Copies the additional section field by field in both directions. The only field that does not
 * map one to one is the hysteresis, which the record holds twice.
 */
#include "Vtl15CasR26Additional.h"

#include "Vtl15CmsR26MeasurementPoint.h"
#include "Vtl15CmsR26MeasurementPointNumbered.h"
#include "Vtl15CpsAdditional.h"

#include <QtCore/QDebug>

namespace Vtl15 {

void Vtl15CasR26Additional::write(Vtl15CmsR26MeasurementPoint& record,
                                  const Vtl15CpsAdditional& additional) const
{
    record.setThdCalculationRange40(additional.thdCalculation());
    record.setStartMode(static_cast<StartMode>(additional.startMode()));
    record.setName(additional.pointName());
    // Narrowed to float once and stored twice, so both record values are identical and pass the
    // exact comparison in read.
    const float hysteresis = float(additional.hysteresis());
    record.setUvHysteresis(hysteresis);
    record.setEventsHysteresis(hysteresis);
}

void Vtl15CasR26Additional::read(Vtl15CpsAdditional& additional,
                                 const Vtl15CmsR26MeasurementPoint& record) const
{
    // These three are taken over even when the hysteresis is refused further down; the caller
    // learns of that only from the log. With 1.5 and 2.0 in the record, the name changes and the
    // hysteresis stays.
    additional.setThdCalculation(record.thdCalculationRange40());
    additional.setStartMode(record.startMode());
    additional.setPointName(record.name());
    // The document has one hysteresis for both; a record that disagrees with itself (a NaN never
    // equals anything) keeps the document's value.
    if (record.uvHysteresis() == record.eventsHysteresis())
        additional.setHysteresis(record.uvHysteresis());
    else
        qWarning() << "invalid hysteresis";
}

void Vtl15CasR26Additional::readNumbered(Vtl15CpsAdditional& additional,
                                         const Vtl15CmsR26MeasurementPointNumbered& record) const
{
    // Reuses the plain read, so a numbered record follows the same hysteresis rule.
    read(additional, record.measurementPoint());
    additional.setPointNumber(record.pointNumber().number());
}

} // namespace Vtl15
