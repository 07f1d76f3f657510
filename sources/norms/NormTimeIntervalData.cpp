/*
 * Keeps one number per norm parameter type in a map and accepts a value only when the type has a
 * range and the value lies inside it. Writing passes through hasRange(), then range(), then a
 * comparison with the held value, so a true result means a real change. Reading skips those checks
 * and gives NaN for a type with no entry.
 */
#include "NormTimeIntervalData.h"

#include "Vtl15NumericUtilities.h"

#include <QtCore/QDebug>

#include <algorithm>

namespace Norms {
namespace {

// Types whose time interval is a percentage of measurements.
constexpr int kPercentageTypes[] = {
    NormParameters::FrequencyPartial,     NormParameters::FrequencyNoSyncPartial,
    NormParameters::VoltagePartial,       NormParameters::UnbalanceNegativePartial,
    NormParameters::PltPartial,           NormParameters::PstPartial,
    NormParameters::VoltageTHDPartial,    NormParameters::CurrentTHDPartial,
    NormParameters::HarmonicsPartial,     NormParameters::ControlSignalsPartial,
    NormParameters::UnbalanceZeroPartial, NormParameters::VoltageTHDWeek,
    NormParameters::HarmonicsWeek,        NormParameters::CurrentHarmonicsPartial,
    NormParameters::UnbalanceU2U1Partial, NormParameters::UnbalanceU0U1Partial};

constexpr double kPercentageMinimum = 0.1;
constexpr double kPercentageMaximum = 100;
constexpr double kPercentageStep = 0.1;
// These bounds serve OddHarmonics alone; unlike the percentages they admit 0, and the step is ten
// times finer.
constexpr double kEvenFactorMinimum = 0;
constexpr double kEvenFactorMaximum = 100;
constexpr double kEvenFactorStep = 0.01;

bool isPercentageType(int type)
{
    return std::find(std::begin(kPercentageTypes), std::end(kPercentageTypes), type)
        != std::end(kPercentageTypes);
}

} // namespace

double NormTimeIntervalData::timeInterval(int type) const
{
    return m_intervals.value(type, Vtl15::invalidDouble());
}

bool NormTimeIntervalData::setTimeInterval(int type, double value)
{
    // hasRange() goes first because range() logs a warning for a type it does not know, while this
    // setter ignores such types silently.
    if (!hasRange(type) || !range(type).contains(value))
        return false;
    // Storing 95 over a held 95 answers false. The comparison is exact, so even a rounding
    // difference counts as a change.
    const auto it = m_intervals.constFind(type);
    if (it != m_intervals.constEnd() && it.value() == value)
        return false;
    m_intervals.insert(type, value);
    return true;
}

bool NormTimeIntervalData::hasRange(int type)
{
    // Must accept exactly the types that range() has a branch for.
    return isPercentageType(type) || type == NormParameters::OddHarmonics;
}

Vtl15::DiscreteRange NormTimeIntervalData::range(int type)
{
    if (isPercentageType(type))
        return Vtl15::DiscreteRange(kPercentageMinimum, kPercentageMaximum, kPercentageStep);
    if (type == NormParameters::OddHarmonics)
        return Vtl15::DiscreteRange(kEvenFactorMinimum, kEvenFactorMaximum, kEvenFactorStep);
    qWarning() << "invalid type" << type;
    return Vtl15::DiscreteRange();
}

bool NormTimeIntervalData::operator==(const NormTimeIntervalData& other) const
{
    return m_intervals == other.m_intervals;
}

} // namespace Norms
