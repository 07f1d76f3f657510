/*
 * Stores the frequency results of a report in fixed arrays indexed by check kind, value kind and
 * power class, and judges them against the stored tolerances or required share. Accessors first
 * turn their keys into slots; a refused power class yields a default answer and leaves the arrays
 * as they were. Separately, a series is distributed over five intervals: the bounds are set first,
 * then the series is counted, then the shares are derived from the counts.
 */
#include "ReportsDataFrequency.h"

#include "NormData.h"
#include "NormParameters.h"
#include "Vtl15CmgMap.h"

#include <QtCore/QtGlobal>

#include <limits>

namespace Reports {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kPercent = 100.0;

// Value kind -> slot; a kind outside the table uses slot 0.
const Vtl15::Vtl15CmgMap<int, int>& valueSlotTable()
{
    // Built on the first call and shared by all instances afterwards.
    static const Vtl15::Vtl15CmgMap<int, int> table = Vtl15::Vtl15CmgMap<int, int>()
        << qMakePair(int(InTolerance), 0) << qMakePair(int(Minimum), 1)
        << qMakePair(int(Maximum), 2) << qMakePair(int(Time), 3);
    return table;
}

} // namespace

// The excluded samples get their NaN here because reset() does not touch them.
ReportsDataFrequency::ReportsDataFrequency()
    : m_excludedSamples(kNaN)
{
    reset();
}

// Tolerances, nominal frequency, interval bounds and interval counts survive a reset, so a caller
// that reuses the object for another norm has to set those again.
void ReportsDataFrequency::reset()
{
    for (auto& kind : m_values) {
        for (auto& valueKind : kind)
            valueKind.fill(kNaN);
    }
    for (auto& kind : m_notEvaluated)
        kind.fill(true);
    m_samplesCount.fill(0);
}

// On refusal the slot still holds the out-of-range index, so callers must test the result before
// indexing with it.
bool ReportsDataFrequency::classSlot(int powerClass, int& slot)
{
    slot = powerZeroIndex(powerClass);
    if (slot >= kClassSlots) {
        qWarning("indexPower out of range");
        return false;
    }
    return true;
}

int ReportsDataFrequency::checkSlot(int checkKind)
{
    // The check-kind table {0 -> 0, 1 -> 1}: any other kind uses slot 0.
    return checkKind == 1 ? 1 : 0;
}

CommonRepresentations::ToleranceRange ReportsDataFrequency::tolerance(int checkKind,
                                                                      int powerClass) const
{
    int slot = 0;
    if (!classSlot(powerClass, slot))
        return {};
    return m_tolerances[checkSlot(checkKind)][slot];
}

void ReportsDataFrequency::setTolerance(int checkKind,
                                        const CommonRepresentations::ToleranceRange& range,
                                        int powerClass)
{
    int slot = 0;
    if (classSlot(powerClass, slot))
        m_tolerances[checkSlot(checkKind)][slot] = range;
}

double ReportsDataFrequency::value(int checkKind, int valueType, int powerClass) const
{
    int slot = 0;
    if (!classSlot(powerClass, slot))
        return kNaN;
    return m_values[checkSlot(checkKind)][valueSlotTable().value(valueType, 0)][slot];
}

void ReportsDataFrequency::setValue(int checkKind, int valueType, double value, int powerClass)
{
    int slot = 0;
    if (classSlot(powerClass, slot))
        m_values[checkSlot(checkKind)][valueSlotTable().value(valueType, 0)][slot] = value;
}

bool ReportsDataFrequency::isCompliant(int checkKind, int valueType, int powerClass) const
{
    // The share is compared with the required share stored under Time: 99.6 against 99.5 passes.
    // While either one is still NaN the comparison is false, so an unset check does not comply.
    if (valueType == InTolerance)
        return value(checkKind, InTolerance, powerClass) >= value(checkKind, Time, powerClass);
    if (valueType == Maximum || valueType == Minimum) {
        // An extreme complies when it lies within the check's frequency limits.
        const double v = value(checkKind, valueType, powerClass);
        const CommonRepresentations::ToleranceRange range = tolerance(checkKind, powerClass);
        // Both limits are inclusive. A NaN extreme fails both comparisons and so does not comply,
        // which also covers a refused class.
        return range.lower() <= v && v <= range.upper();
    }
    // Time holds the requirement itself, so there is nothing to judge.
    if (valueType == Time)
        return true;
    qWarning("invalid value type");
    return false;
}

bool ReportsDataFrequency::isNotEvaluated(int checkKind, int powerClass) const
{
    int slot = 0;
    if (!classSlot(powerClass, slot))
        return false;
    return m_notEvaluated[checkSlot(checkKind)][slot];
}

void ReportsDataFrequency::setNotEvaluated(bool notEvaluated, int checkKind, int powerClass)
{
    int slot = 0;
    if (classSlot(powerClass, slot))
        m_notEvaluated[checkSlot(checkKind)][slot] = notEvaluated;
}

int ReportsDataFrequency::samplesCount(int powerClass) const
{
    // Uses powerZeroIndex directly instead of classSlot, so a class without a count is answered
    // with 0 and no warning.
    const int slot = powerZeroIndex(powerClass);
    return slot < kClassSlots ? m_samplesCount[slot] : 0;
}

void ReportsDataFrequency::setSamplesCount(int count, int powerClass)
{
    const int slot = powerZeroIndex(powerClass);
    if (slot < kClassSlots)
        m_samplesCount[slot] = count;
}

// The bounds are expected in ascending order so that neighbouring intervals meet without gap or
// overlap. With 1, 2, 3 and 4, the value 2 falls into key 2 only, since key 1 is open at its upper
// end. Counts made with earlier bounds stay until countIntervals runs again.
void ReportsDataFrequency::setIntervalBounds(double a, double b, double c, double d)
{
    using CommonRepresentations::DoubleInterval;
    m_intervals.clear();
    m_intervals.insert(0, DoubleInterval(0.0, a, true, false));
    m_intervals.insert(1, DoubleInterval(a, b, true, false));
    m_intervals.insert(2, DoubleInterval(b, c, true, false));
    m_intervals.insert(3, DoubleInterval(c, d, true, false));
    m_intervals.insert(4, DoubleInterval(d, std::numeric_limits<double>::infinity(), true, false));
}

void ReportsDataFrequency::setIntervalsFromNorm(const Norms::NormData& norm)
{
    if (!norm.availability().isAvailable(Norms::NormParameters::FrequencyInterval))
        return;
    const Norms::NormTolerancesData& tolerances = norm.tolerances();
    setIntervalBounds(tolerances.frequencyInterval(0), tolerances.frequencyInterval(1),
                      tolerances.frequencyInterval(2), tolerances.frequencyInterval(3));
}

void ReportsDataFrequency::countIntervals(const QVector<double>& series)
{
    QMap<int, int> counts;
    // Every key starts at 0, so an interval that no value hits still appears in the counts and
    // shares.
    for (int key = 0; key < kIntervals; ++key)
        counts.insert(key, 0);
    for (const double value : series) {
        for (int key = 0; key < kIntervals; ++key) {
            // The default interval is stored in the member map, so intervals() returns it after
            // counting too.
            if (!m_intervals.contains(key))
                m_intervals.insert(key, CommonRepresentations::DoubleInterval());
            // The loop goes on after a hit, so a value lying in two overlapping intervals is
            // counted in both.
            if (m_intervals.value(key).contains(value))
                ++counts[key];
        }
    }
    // Replaces the earlier counts; successive series do not add up.
    m_intervalCounts = counts;
}

QMap<int, double> ReportsDataFrequency::intervalShares() const
{
    // The total is the sum of the counts, not the series length, so values outside all intervals
    // do not lower the shares.
    int total = 0;
    for (const int count : m_intervalCounts)
        total += count;
    QMap<int, double> shares;
    // The cast to double comes before the division and keeps the fraction: counts of 1 and 3 give
    // 25 and 75 percent. Before the first counting the map is empty, and so is the result.
    for (auto it = m_intervalCounts.constBegin(); it != m_intervalCounts.constEnd(); ++it)
        shares.insert(it.key(), total == 0 ? kNaN : double(it.value()) / total * kPercent);
    return shares;
}

} // namespace Reports
