/*
 * Reads and writes the recording group and value range of one R26 point member picked at run time
 * by a member reference. Two private switches map the min-max members to the record's getters and
 * setters; the group functions handle voltage, current and the harmonics members themselves and
 * leave the rest to those switches. Where only the group changes, a member with other parts is
 * fetched, altered and stored back so that those parts survive.
 */
#include "R26PointMembers.h"

#include "Vtl15CmsR26MeasurementPoint.h"

#include <QtCore/QDebug>

namespace Vtl15 {

namespace {

// The min-max record of a member, or false for a member that holds none.
bool minMaxOf(const Vtl15CmsR26MeasurementPoint& record, R26MemberRef ref,
              Vtl15CmsR26MinMax& minMax)
{
    // The selector counts only for power, parameter and energy: {Power, 3} reads powerMinMax(3),
    // while {Frequency, 3} ignores the 3.
    switch (ref.member) {
    case R26Member::VoltageCrestFactor: minMax = record.voltageCrestFactor(); return true;
    case R26Member::CurrentCrestFactor: minMax = record.currentCrestFactor(); return true;
    case R26Member::Frequency: minMax = record.frequency(); return true;
    case R26Member::Power: minMax = record.powerMinMax(ref.selector); return true;
    case R26Member::Parameter: minMax = record.parameterMinMax(ref.selector); return true;
    case R26Member::Energy: minMax = record.energyMinMax(ref.selector); return true;
    // minMax keeps whatever the caller passed in.
    default: return false;
    }
}

bool storeMinMax(Vtl15CmsR26MeasurementPoint& record, R26MemberRef ref,
                 const Vtl15CmsR26MinMax& minMax)
{
    // Lists the same members as minMaxOf. setR26Group relies on that match when it ignores this
    // result, so a member added to one switch belongs in the other too.
    switch (ref.member) {
    case R26Member::VoltageCrestFactor: record.setVoltageCrestFactor(minMax); return true;
    case R26Member::CurrentCrestFactor: record.setCurrentCrestFactor(minMax); return true;
    case R26Member::Frequency: record.setFrequency(minMax); return true;
    case R26Member::Power: record.setPowerMinMax(ref.selector, minMax); return true;
    case R26Member::Parameter: record.setParameterMinMax(ref.selector, minMax); return true;
    case R26Member::Energy: record.setEnergyMinMax(ref.selector, minMax); return true;
    default: return false;
    }
}

} // namespace

Vtl15CmsR26Group r26Group(const Vtl15CmsR26MeasurementPoint& record, R26MemberRef ref)
{
    switch (ref.member) {
    case R26Member::Voltage: return record.voltage().group();
    case R26Member::Current: return record.current().group();
    case R26Member::HarmonicsGroup: return record.harmonicsGroup(ref.selector);
    case R26Member::VoltageHarmonics: return record.voltageHarmonics().group();
    case R26Member::CurrentHarmonics: return record.currentHarmonics().group();
    default: break;
    }
    // The result of minMaxOf is not checked: for a value that neither switch knows, the group of a
    // newly constructed min-max is returned, without a warning.
    Vtl15CmsR26MinMax minMax;
    minMaxOf(record, ref, minMax);
    return minMax.group();
}

void setR26Group(Vtl15CmsR26MeasurementPoint& record, R26MemberRef ref,
                 const Vtl15CmsR26Group& group)
{
    switch (ref.member) {
    case R26Member::Voltage: {
        Vtl15CmsR26Voltage voltage = record.voltage();
        voltage.setGroup(group);
        record.setVoltage(voltage);
        return;
    }
    case R26Member::Current: {
        Vtl15CmsR26Current current = record.current();
        current.setGroup(group);
        record.setCurrent(current);
        return;
    }
    // This member is itself a group, so there are no other parts to fetch and keep.
    case R26Member::HarmonicsGroup: record.setHarmonicsGroup(ref.selector, group); return;
    case R26Member::VoltageHarmonics: {
        Vtl15CmsR26Harmonics harmonics = record.voltageHarmonics();
        harmonics.setGroup(group);
        record.setVoltageHarmonics(harmonics);
        return;
    }
    case R26Member::CurrentHarmonics: {
        Vtl15CmsR26Harmonics harmonics = record.currentHarmonics();
        harmonics.setGroup(group);
        record.setCurrentHarmonics(harmonics);
        return;
    }
    default: break;
    }
    Vtl15CmsR26MinMax minMax;
    // Fetching first keeps the stored range; a member that neither switch knows leaves the record
    // unchanged and logs nothing.
    if (minMaxOf(record, ref, minMax)) {
        minMax.setGroup(group);
        storeMinMax(record, ref, minMax);
    }
}

Vtl15CmsR26ValueRange r26Range(const Vtl15CmsR26MeasurementPoint& record, R26MemberRef ref)
{
    Vtl15CmsR26MinMax minMax;
    if (!minMaxOf(record, ref, minMax)) {
        qWarning() << "invalid type" << int(ref.member);
        return Vtl15CmsR26ValueRange();
    }
    return minMax.range();
}

void setR26MinMax(Vtl15CmsR26MeasurementPoint& record, R26MemberRef ref,
                  const Vtl15CmsR26Group& group, const Vtl15CmsR26ValueRange& range)
{
    // Built new instead of fetched, because both the group and the range are replaced; nothing of
    // the old member is carried over.
    Vtl15CmsR26MinMax minMax;
    minMax.setGroup(group);
    minMax.setRange(range);
    if (!storeMinMax(record, ref, minMax))
        qWarning() << "invalid type" << int(ref.member);
}

} // namespace Vtl15
