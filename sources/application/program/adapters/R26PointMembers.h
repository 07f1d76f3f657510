#pragma once

#include "Vtl15CmsR26Group.h"
#include "Vtl15CmsR26ValueRange.h"

namespace Vtl15 {

class Vtl15CmsR26MeasurementPoint;

// The quantity members of an R26 point record that carry a recording group, so that the
// converters can name them in their tables.
enum class R26Member : int {
    Voltage,
    Current,
    VoltageCrestFactor,
    CurrentCrestFactor,
    Frequency,
    Power,          // selector: the record's power type
    Parameter,      // selector: the record's parameter type
    Energy,         // selector: the record's energy type
    HarmonicsGroup, // selector: the record's harmonics group number
    VoltageHarmonics,
    CurrentHarmonics,
};

// One member of the record; selector is used by the members that come in several types.
struct R26MemberRef
{
    R26Member member;
    int selector;
};

// The members as the converters' row tables name them.
namespace R26Members {

constexpr R26MemberRef kVoltage = {R26Member::Voltage, 0};
constexpr R26MemberRef kCurrent = {R26Member::Current, 0};
constexpr R26MemberRef kVoltageCrest = {R26Member::VoltageCrestFactor, 0};
constexpr R26MemberRef kCurrentCrest = {R26Member::CurrentCrestFactor, 0};
constexpr R26MemberRef kFrequency = {R26Member::Frequency, 0};
constexpr R26MemberRef kVoltageHarmonics = {R26Member::VoltageHarmonics, 0};
constexpr R26MemberRef kCurrentHarmonics = {R26Member::CurrentHarmonics, 0};

// The member of the given power, parameter or energy type, or of the harmonics group number.
constexpr R26MemberRef power(int type)
{
    return {R26Member::Power, type};
}
constexpr R26MemberRef parameter(int type)
{
    return {R26Member::Parameter, type};
}
constexpr R26MemberRef energy(int type)
{
    return {R26Member::Energy, type};
}
constexpr R26MemberRef harmonicsGroup(int number)
{
    return {R26Member::HarmonicsGroup, number};
}

} // namespace R26Members

// The member's group; a copy.
Vtl15CmsR26Group r26Group(const Vtl15CmsR26MeasurementPoint& record, R26MemberRef ref);
// Replaces the member's group, keeping its other parts.
void setR26Group(Vtl15CmsR26MeasurementPoint& record, R26MemberRef ref,
                 const Vtl15CmsR26Group& group);

// The value range of a single min-max member (crest factors, frequency, power, parameter,
// energy); other members log "invalid type" and give a new range (the setter stores nothing).
Vtl15CmsR26ValueRange r26Range(const Vtl15CmsR26MeasurementPoint& record, R26MemberRef ref);
// Replaces the range and the group of a min-max member together.
void setR26MinMax(Vtl15CmsR26MeasurementPoint& record, R26MemberRef ref,
                  const Vtl15CmsR26Group& group, const Vtl15CmsR26ValueRange& range);

} // namespace Vtl15
