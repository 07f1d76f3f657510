/*
 * Copies the waveform flags of voltage and current between the section and the record's groups,
 * with one helper per direction serving both measures. Writing changes only these two flags and
 * stores the whole voltage or current object back, so its logging flag and thresholds stay as they
 * were.
 */
#include "Vtl15CasR26Oscillogram.h"

#include "Vtl15CmsR26MeasurementPoint.h"
#include "Vtl15CpsOscillogramOverridable.h"
#include "Vtl15MeasureType.h"

namespace Vtl15 {

namespace {

constexpr int kWithAverages = 0;
constexpr int kWithEvents = 1;

// Takes the group by value and returns the changed copy; the caller has to store it, or the flags
// are lost.
Vtl15CmsR26Group withFlagsOf(Vtl15CmsR26Group group, const Vtl15CpsOscillogramOverridable& section,
                             int measure)
{
    group.setAverageOscillogramEnabled(section.isChecked(kWithAverages, measure));
    group.setEventOscillogramEnabled(section.isChecked(kWithEvents, measure));
    return group;
}

void readFlags(Vtl15CpsOscillogramOverridable& section, const Vtl15CmsR26Group& group, int measure)
{
    // The sources must pair with the same flags as in withFlagsOf, or a round trip would swap
    // averages and events.
    section.setChecked(kWithAverages, measure, group.averageOscillogramEnabled());
    section.setChecked(kWithEvents, measure, group.eventOscillogramEnabled());
}

} // namespace

void Vtl15CasR26Oscillogram::write(Vtl15CmsR26MeasurementPoint& record,
                                   const Vtl15CpsOscillogramOverridable& section) const
{
    Vtl15CmsR26Voltage voltage = record.voltage();
    voltage.setGroup(withFlagsOf(voltage.group(), section, MTVoltage));
    record.setVoltage(voltage);
    Vtl15CmsR26Current current = record.current();
    current.setGroup(withFlagsOf(current.group(), section, MTCurrent));
    record.setCurrent(current);
}

void Vtl15CasR26Oscillogram::read(Vtl15CpsOscillogramOverridable& section,
                                  const Vtl15CmsR26MeasurementPoint& record) const
{
    readFlags(section, record.voltage().group(), MTVoltage);
    readFlags(section, record.current().group(), MTCurrent);
}

} // namespace Vtl15
