/*
 * Holds the limits of a norm in maps from an integer key to a value and guards every write with a
 * range check. A setter first rejects keys it does not accept, then asks the matching range method
 * whether the value is allowed, and finally calls store(), whose result tells whether anything
 * changed. Getters answer NaN for a missing entry; some also log a warning, others stay silent.
 * Base tolerances take their ranges from fixed tables, whereas interval boundaries take theirs
 * from the neighbouring boundaries held at that moment, so the order in which several boundaries
 * are changed matters.
 */
#include "NormTolerancesData.h"

#include "NormParameters.h"

#include "Vtl15CmgMap.h"
#include "Vtl15NumericUtilities.h"

#include <QtCore/QDebug>

namespace Norms {
namespace {

// One row of the tables below: the bounds and step that apply to a single parameter type. A type
// listed in neither table has no tolerance that can be set.
struct ToleranceRange
{
    int type;
    double minimum;
    double maximum;
    double step;
};

// Plus tolerances, by parameter type.
constexpr ToleranceRange kPlusRanges[] = {
    {NormParameters::FrequencyWeek, 0.1, 40, 0.1},
    {NormParameters::FrequencyPartial, 0.1, 40, 0.1},
    {NormParameters::FrequencyNoSyncWeek, 0.1, 40, 0.1},
    {NormParameters::FrequencyNoSyncPartial, 0.1, 40, 0.1},
    {NormParameters::VoltageWeek, 0.1, 20, 0.1},
    {NormParameters::VoltagePartial, 0.1, 20, 0.1},
    {NormParameters::VoltagePercentile, 0.1, 20, 0.1},
    {NormParameters::UnbalanceNegativePartial, 0.1, 10, 0.1},
    {NormParameters::PltPartial, 0.1, 20, 0.1},
    {NormParameters::PstPartial, 0.1, 20, 0.1},
    {NormParameters::VoltageTHDPartial, 0, 20, 0.1},
    {NormParameters::CurrentTHDPartial, 0, 20, 0.1},
    {NormParameters::UnbalanceNegativeWeek, 0.1, 10, 0.1},
    {NormParameters::UnbalanceZeroWeek, 0.1, 10, 0.1},
    {NormParameters::UnbalanceZeroPartial, 0.1, 10, 0.1},
    {NormParameters::PstWeek, 0.1, 20, 0.01},
    {NormParameters::PltWeek, 0.1, 20, 0.1},
    {NormParameters::VoltageTHDWeek, 0, 20, 0.1},
    {NormParameters::UnbalanceU2U1Partial, 0.1, 10, 0.1},
    {NormParameters::UnbalanceU2U1Week, 0.1, 10, 0.1},
    {NormParameters::UnbalanceU0U1Partial, 0, 10, 0.1},
    {NormParameters::UnbalanceU0U1Week, 0, 10, 0.1},
    {NormParameters::CurrentTHDWeek, 0, 20, 0.1},
};

// Minus tolerances exist for the frequency and voltage types 0 to 6 only.
constexpr ToleranceRange kMinusRanges[] = {
    {NormParameters::FrequencyWeek, -20, 0, 0.1},
    {NormParameters::FrequencyPartial, -10, 0, 0.1},
    {NormParameters::FrequencyNoSyncWeek, -20, 0, 0.1},
    {NormParameters::FrequencyNoSyncPartial, -10, 0, 0.1},
    {NormParameters::VoltageWeek, -100, 0, 0.1},
    {NormParameters::VoltagePartial, -100, 0, 0.1},
    {NormParameters::VoltagePercentile, -20, 0.1, 0.1},
};

// Has to match the highest type in kMinusRanges. With a row for a higher type, setTolerance()
// would store the value but tolerance() would still refuse to read it.
constexpr int kHighestMinusToleranceType = NormParameters::VoltagePercentile;
constexpr int kFrequencyIntervalCount = 5;
constexpr double kFrequencyIntervalLowestHz = 0;
constexpr double kFrequencyIntervalHighestHz = 100;
constexpr double kFrequencyIntervalStepHz = 0.1;
// Limits the types that oddHarmonicsIntervalRange() accepts, also for a norm that holds only the
// three boundaries of the small list.
constexpr int kOddHarmonicsIntervalCount = 5;
constexpr int kSmallOddHarmonicsIntervalCount = 3;
constexpr double kOddHarmonicsIntervalHighest = 100000;
constexpr double kOddHarmonicsIntervalStep = 0.1;
constexpr double kPercentLimitMaximum = 100;
constexpr double kPercentLimitStep = 0.01;
constexpr double kControlSignalStepPercent = 0.1;
constexpr double kTangentMaximum = 10;
constexpr double kTangentStep = 0.01;
constexpr int kLowestHarmonicOrder = 2;
constexpr int kHighestHarmonicOrder = 50;
constexpr int kLowestInterharmonicOrder = 1;
constexpr int kHighestInterharmonicOrder = 50;
constexpr int kLowestOddEvenIndex = 1;
constexpr int kHighestOddEvenIndex = 47;
constexpr double kOddEvenLimitMaximum = 100000;
// Tan phi indexes below this count (0 and 1) are inductive, the remaining ones (2 and 3)
// capacitive.
constexpr int kInductiveTangentCount = 2;

// Maps the stored code to a harmonic order. The map is built on the first call and returned by
// reference, so iterators from separate calls belong to the same container and may be compared.
const Vtl15::Vtl15CmgMap<int, int>& maxHarmonicOrders()
{
    static const Vtl15::Vtl15CmgMap<int, int> orders = Vtl15::Vtl15CmgMap<int, int>()
        << qMakePair(0, 25) << qMakePair(1, 40) << qMakePair(2, 50);
    return orders;
}

// Taking the array by reference lets the compiler deduce its length, so one function serves both
// tables. The result points into a constant table and stays valid for the whole run; it is null
// when no row has the type.
template <std::size_t N>
const ToleranceRange* findRange(const ToleranceRange (&rows)[N], int type)
{
    for (const ToleranceRange& row : rows) {
        if (row.type == type)
            return &row;
    }
    return nullptr;
}

// Reads without a log message, for limits that a norm may simply not hold. QMap::value() does not
// insert the missing key.
double lookup(const QMap<int, double>& map, int key)
{
    return map.value(key, Vtl15::invalidDouble());
}

// Stores value under key unless it is already there; true when it changed.
bool store(QMap<int, double>& map, int key, double value)
{
    // A missing key counts as a change even when the new value is 0, because presence is tested
    // before the value. The comparison is exact, without a tolerance for rounding.
    const auto it = map.constFind(key);
    if (it != map.constEnd() && it.value() == value)
        return false;
    map.insert(key, value);
    return true;
}

bool isHarmonicTable(int type)
{
    return type == NormParameters::HarmonicsPartial || type == NormParameters::HarmonicsWeek;
}

bool isCurrentHarmonicTable(int type)
{
    return type == NormParameters::CurrentHarmonicsPartial
        || type == NormParameters::CurrentHarmonicsWeek;
}

bool isHarmonicOrder(int order)
{
    return order >= kLowestHarmonicOrder && order <= kHighestHarmonicOrder;
}

bool isOddEvenIndex(int index)
{
    return index >= kLowestOddEvenIndex && index <= kHighestOddEvenIndex;
}

// The range between the held neighbours of an ordered boundary table.
Vtl15::DiscreteRange neighbourRange(const QMap<int, double>& map, int key, double lowest,
                                    double highest, double step)
{
    // With boundaries 10, 20 and 30 under keys 0 to 2, key 1 may range from 10 to 30, and key 0
    // from lowest to 20 because key -1 is not held. A missing neighbour gives the outer limit, not
    // the next boundary further away.
    return Vtl15::DiscreteRange(map.value(key - 1, lowest), map.value(key + 1, highest), step);
}

} // namespace

double NormTolerancesData::tolerance(int type, int sign) const
{
    if (sign != Sign_Plus && sign != Sign_Minus) {
        qWarning() << "wrong sign" << sign;
        return Vtl15::invalidDouble();
    }
    // Only the minus sign is limited by type: type 7 is refused here with a warning, while its
    // plus tolerance goes on to the lookup.
    if (sign == Sign_Minus && type > kHighestMinusToleranceType) {
        qWarning() << "invalid tolerance sign with voltage type " << type;
        return Vtl15::invalidDouble();
    }
    return lookup(sign == Sign_Plus ? m_plus : m_minus, type);
}

bool NormTolerancesData::setTolerance(int type, int sign, double value)
{
    // hasRange() is asked first because range() answers an unknown type with an all-zero range,
    // which cannot be told apart from a real range by its result alone.
    if (!hasRange(type, sign) || !range(type, sign).contains(value))
        return false;
    return store(sign == Sign_Plus ? m_plus : m_minus, type, value);
}

Vtl15::DiscreteRange NormTolerancesData::range(int type, int sign)
{
    if (sign != Sign_Plus && sign != Sign_Minus) {
        qWarning() << "invalid tolerance sign" << sign;
        return Vtl15::DiscreteRange();
    }
    const ToleranceRange* row =
        sign == Sign_Plus ? findRange(kPlusRanges, type) : findRange(kMinusRanges, type);
    // A valid sign with an unlisted type gives no warning, unlike a wrong sign.
    if (!row)
        return Vtl15::DiscreteRange();
    return Vtl15::DiscreteRange(row->minimum, row->maximum, row->step);
}

bool NormTolerancesData::hasRange(int type, int sign)
{
    if (sign == Sign_Plus)
        return findRange(kPlusRanges, type) != nullptr;
    if (sign == Sign_Minus)
        return findRange(kMinusRanges, type) != nullptr;
    return false;
}

QList<int> NormTolerancesData::toleranceTypes(int sign) const
{
    // Lists the types this norm holds, in ascending order, not the types that could be set
    // according to the range tables.
    if (sign == Sign_Plus)
        return m_plus.keys();
    if (sign == Sign_Minus)
        return m_minus.keys();
    return {};
}

QList<int> NormTolerancesData::frequencyIntervalTypes()
{
    QList<int> types;
    for (int type = 0; type < kFrequencyIntervalCount; ++type)
        types << type;
    return types;
}

double NormTolerancesData::frequencyInterval(int type) const
{
    const auto it = m_frequencyIntervals.constFind(type);
    if (it == m_frequencyIntervals.constEnd()) {
        qWarning() << "Invalid frequency interval type:" << type;
        return Vtl15::invalidDouble();
    }
    return it.value();
}

bool NormTolerancesData::setFrequencyInterval(int type, double value)
{
    // Setting never adds a boundary: the set of held types must already be in place before this
    // method can change a threshold.
    if (!m_frequencyIntervals.contains(type)) {
        qWarning() << "frequency interval not found in m_frequencyIntervalTolerance" << type;
        return false;
    }
    // The range depends on the current neighbours, which keeps the thresholds in ascending order,
    // equal values included. To move 10, 20, 30 up to 40, 50, 60, start with the last one; setting
    // the first to 40 would fail against its neighbour 20. To move them down, start with the
    // first.
    if (!frequencyIntervalRange(type).contains(value))
        return false;
    return store(m_frequencyIntervals, type, value);
}

Vtl15::DiscreteRange NormTolerancesData::frequencyIntervalRange(int type) const
{
    if (type < 0 || type >= kFrequencyIntervalCount) {
        qWarning() << "Invalid frequency interval type:" << type;
        return Vtl15::DiscreteRange();
    }
    // Type 0 has no predecessor and starts at 0 Hz; type 4 has no successor and ends at 100 Hz.
    return neighbourRange(m_frequencyIntervals, type, kFrequencyIntervalLowestHz,
                          kFrequencyIntervalHighestHz, kFrequencyIntervalStepHz);
}

QList<int> NormTolerancesData::oddHarmonicsIntervalTypes()
{
    QList<int> types;
    for (int type = 0; type < kOddHarmonicsIntervalCount; ++type)
        types << type;
    return types;
}

QList<int> NormTolerancesData::smallOddHarmonicsIntervalTypes()
{
    QList<int> types;
    for (int type = 0; type < kSmallOddHarmonicsIntervalCount; ++type)
        types << type;
    return types;
}

double NormTolerancesData::oddHarmonicsInterval(int type) const
{
    const auto it = m_oddHarmonicsIntervals.constFind(type);
    if (it == m_oddHarmonicsIntervals.constEnd()) {
        qWarning() << "Invalid odd harmonics interval type:" << type;
        return Vtl15::invalidDouble();
    }
    return it.value();
}

bool NormTolerancesData::setOddHarmonicsInterval(int type, double value)
{
    if (!m_oddHarmonicsIntervals.contains(type)) {
        qWarning() << "odd harmonics interval not found in m_oddHarmonicsIntervals" << type;
        return false;
    }
    // The same neighbour rule as for the frequency thresholds applies, so a group of boundaries is
    // raised from the last and lowered from the first.
    if (!oddHarmonicsIntervalRange(type).contains(value))
        return false;
    return store(m_oddHarmonicsIntervals, type, value);
}

Vtl15::DiscreteRange NormTolerancesData::oddHarmonicsIntervalRange(int type) const
{
    if (type < 0 || type >= kOddHarmonicsIntervalCount) {
        qWarning() << "Invalid odd harmonics interval type:" << type;
        return Vtl15::DiscreteRange();
    }
    // When only types 0 to 2 are held, type 2 finds no neighbour under key 3 and may go up to
    // 100000.
    return neighbourRange(m_oddHarmonicsIntervals, type, 0, kOddHarmonicsIntervalHighest,
                          kOddHarmonicsIntervalStep);
}

double NormTolerancesData::controlSignalLimit(int index) const
{
    return lookup(m_controlSignals, index);
}

bool NormTolerancesData::setControlSignalLimit(int index, double value)
{
    // Unlike the interval setters, this one can add an entry the norm did not hold before; the
    // index only has to be 0 to 4.
    if (index < 0 || index >= controlSignalCount() || !controlSignalRange().contains(value))
        return false;
    return store(m_controlSignals, index, value);
}

Vtl15::DiscreteRange NormTolerancesData::controlSignalRange()
{
    return Vtl15::DiscreteRange(0, kPercentLimitMaximum, kControlSignalStepPercent);
}

double NormTolerancesData::tangentLimit(int index) const
{
    return lookup(m_tangents, index);
}

bool NormTolerancesData::setTangentLimit(int index, double value)
{
    if (index < 0 || index >= tangentCount())
        return false;
    // The index picks the range, so a change to one of the two range methods affects only its own
    // pair of quadrants. At present both run from 0 to 10.
    const Vtl15::DiscreteRange allowed =
        index < kInductiveTangentCount ? tangentRangeInductive() : tangentRangeCapacitive();
    if (!allowed.contains(value))
        return false;
    return store(m_tangents, index, value);
}

Vtl15::DiscreteRange NormTolerancesData::tangentRangeInductive()
{
    return Vtl15::DiscreteRange(0, kTangentMaximum, kTangentStep);
}

Vtl15::DiscreteRange NormTolerancesData::tangentRangeCapacitive()
{
    return Vtl15::DiscreteRange(0, kTangentMaximum, kTangentStep);
}

double NormTolerancesData::harmonicLimit(int order, int type) const
{
    if (!isHarmonicTable(type)) {
        qWarning() << "invalid harmonic table type:" << type;
        return Vtl15::invalidDouble();
    }
    // A table type that is valid but not held yields an empty map here, so the call ends in the
    // missing-order warning below. Copying the inner map is cheap because QMap shares its data
    // until one copy is modified.
    const QMap<int, double> table = m_harmonics.value(type);
    const auto it = table.constFind(order);
    if (it == table.constEnd()) {
        qWarning() << "harmonic not found in m_harmonicsTolerance" << order;
        return Vtl15::invalidDouble();
    }
    return it.value();
}

bool NormTolerancesData::setHarmonicLimit(int order, int type, double value)
{
    // All checks must come before the store: indexing m_harmonics creates an empty table for a
    // missing type, and a rejected value would then leave a trace that makes two norms compare
    // unequal.
    if (!isHarmonicTable(type) || !isHarmonicOrder(order) || !harmonicRange().contains(value))
        return false;
    // The first accepted limit of a table creates that table.
    return store(m_harmonics[type], order, value);
}

Vtl15::DiscreteRange NormTolerancesData::harmonicRange()
{
    return Vtl15::DiscreteRange(0, kPercentLimitMaximum, kPercentLimitStep);
}

double NormTolerancesData::currentHarmonicLimit(int order, int type) const
{
    if (!isCurrentHarmonicTable(type)) {
        qWarning() << "invalid harmonic table type:" << type;
        return Vtl15::invalidDouble();
    }
    const QMap<int, double> table = m_currentHarmonics.value(type);
    const auto it = table.constFind(order);
    if (it == table.constEnd()) {
        qWarning() << "current harmonic not found in m_currentHarmonicsTolerance" << order;
        return Vtl15::invalidDouble();
    }
    return it.value();
}

bool NormTolerancesData::setCurrentHarmonicLimit(int order, int type, double value)
{
    // Orders start at 2 because order 1 is the fundamental itself. The check also keeps a refused
    // call from creating an empty table in the store below.
    if (!isCurrentHarmonicTable(type) || !isHarmonicOrder(order)
        || !currentHarmonicRange().contains(value))
        return false;
    return store(m_currentHarmonics[type], order, value);
}

Vtl15::DiscreteRange NormTolerancesData::currentHarmonicRange()
{
    return Vtl15::DiscreteRange(0, kPercentLimitMaximum, kPercentLimitStep);
}

double NormTolerancesData::interharmonicLimit(int order) const
{
    const auto it = m_interharmonics.constFind(order);
    if (it == m_interharmonics.constEnd()) {
        qWarning() << "interharmonic not found in m_interharmonicsTolerance" << order;
        return Vtl15::invalidDouble();
    }
    return it.value();
}

bool NormTolerancesData::setInterharmonicLimit(int order, double value)
{
    // Interharmonics start at order 1, one lower than the harmonic tables, so the shared order
    // check for harmonics does not fit here.
    if (order < kLowestInterharmonicOrder || order > kHighestInterharmonicOrder
        || !interharmonicRange().contains(value))
        return false;
    return store(m_interharmonics, order, value);
}

Vtl15::DiscreteRange NormTolerancesData::interharmonicRange()
{
    return Vtl15::DiscreteRange(0, kPercentLimitMaximum, kPercentLimitStep);
}

double NormTolerancesData::oddHarmonicLimit(int index) const
{
    // Separates an index that can never exist from a cell this norm merely lacks, each with its
    // own message. By the cell formula, index 1 is row 0, column 0, and index 47 is row 4, column
    // 6.
    if (!isOddEvenIndex(index)) {
        qWarning() << "invalid odd harmonic number: " << index;
        return Vtl15::invalidDouble();
    }
    const auto it = m_oddHarmonicLimits.constFind(index);
    if (it == m_oddHarmonicLimits.constEnd()) {
        qWarning() << "odd harmonic not found in m_oddHarmonicLimitsTolerance" << index;
        return Vtl15::invalidDouble();
    }
    return it.value();
}

double NormTolerancesData::evenHarmonicLimit(int index) const
{
    if (!isOddEvenIndex(index)) {
        qWarning() << "invalid even harmonic number: " << index;
        return Vtl15::invalidDouble();
    }
    const auto it = m_evenHarmonicLimits.constFind(index);
    if (it == m_evenHarmonicLimits.constEnd()) {
        qWarning() << "even harmonic not found in m_evenHarmonicLimitsTolerance" << index;
        return Vtl15::invalidDouble();
    }
    return it.value();
}

bool NormTolerancesData::setOddHarmonicLimit(int index, double value)
{
    // Odd and even limits share the index check and the range but live in separate maps, so the
    // same index can hold a different value in each.
    if (!isOddEvenIndex(index) || !oddEvenLimitRange().contains(value))
        return false;
    return store(m_oddHarmonicLimits, index, value);
}

bool NormTolerancesData::setEvenHarmonicLimit(int index, double value)
{
    if (!isOddEvenIndex(index) || !oddEvenLimitRange().contains(value))
        return false;
    return store(m_evenHarmonicLimits, index, value);
}

Vtl15::DiscreteRange NormTolerancesData::oddEvenLimitRange()
{
    // One range covers every column of the tables. The upper bound is far above 100 because column
    // 0 holds short-circuit ratios rather than percentages.
    return Vtl15::DiscreteRange(0, kOddEvenLimitMaximum, kPercentLimitStep);
}

bool NormTolerancesData::setHarmonicMaxNumber(int code)
{
    // Expects the code, not the order: 1 selects order 40, while passing 40 is refused. Setting
    // the current code again also answers false, so the caller sees no change.
    if (!maxHarmonicOrders().contains(code) || code == m_harmonicMaxNumber)
        return false;
    m_harmonicMaxNumber = code;
    return true;
}

int NormTolerancesData::maxHarmonicOrder() const
{
    return maxHarmonicOrderOfCode(m_harmonicMaxNumber);
}

int NormTolerancesData::maxHarmonicOrderOfCode(int code)
{
    const auto it = maxHarmonicOrders().constFind(code);
    if (it == maxHarmonicOrders().constEnd()) {
        qWarning() << "invalid harmonic max number" << code;
        // An unknown code falls back to the first entry, order 25, so callers always get a usable
        // order and never an error value.
        return maxHarmonicOrders().first();
    }
    return it.value();
}

bool NormTolerancesData::operator==(const NormTolerancesData& other) const
{
    // Every stored member takes part, so a new one has to be added here too; otherwise a copy that
    // depends on this comparison would miss a difference in it. The maps compare keys as well as
    // values, which makes a limit of 0 different from a missing limit.
    return m_plus == other.m_plus && m_minus == other.m_minus
        && m_frequencyIntervals == other.m_frequencyIntervals
        && m_oddHarmonicsIntervals == other.m_oddHarmonicsIntervals
        && m_controlSignals == other.m_controlSignals && m_tangents == other.m_tangents
        && m_harmonics == other.m_harmonics && m_currentHarmonics == other.m_currentHarmonics
        && m_interharmonics == other.m_interharmonics
        && m_oddHarmonicLimits == other.m_oddHarmonicLimits
        && m_evenHarmonicLimits == other.m_evenHarmonicLimits
        && m_harmonicMaxNumber == other.m_harmonicMaxNumber;
}

} // namespace Norms
