/*
 * Keeps the harmonic results in flat tables and judges them against the tolerances. value() and
 * setValue() turn their five keys into one index through cell(), which answers -1 for a refused
 * key, so reading and writing obey the same checks. The compliance methods read through value()
 * and therefore see a refused key and a missing value alike as NaN. The order range decides which
 * orders are accepted, so it has to be set before tolerances or values of the higher orders are
 * stored.
 */
#include "ReportsDataHarmonics.h"

#include "Vtl15CmgMap.h"
#include "Vtl15Wire.h"

#include <QtCore/QtGlobal>

#include <cmath>
#include <limits>

namespace Reports {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Value kind -> slot; Minimum and every other kind use slot 0.
const Vtl15::Vtl15CmgMap<int, int>& valueSlotTable()
{
    static const Vtl15::Vtl15CmgMap<int, int> table = Vtl15::Vtl15CmgMap<int, int>()
        << qMakePair(int(InTolerance), 0) << qMakePair(int(Maximum), 1) << qMakePair(int(Time), 2);
    return table;
}

// Phase -> slot; the total shares the slot of L1, any other phase uses slot 0.
const Vtl15::Vtl15CmgMap<int, int>& phaseSlotTable()
{
    using namespace Vtl15;
    static const Vtl15CmgMap<int, int> table = Vtl15CmgMap<int, int>()
        << qMakePair(int(Wire_None), 0) << qMakePair(int(Wire_L1), 0) << qMakePair(int(Wire_L2), 1)
        << qMakePair(int(Wire_L3), 2);
    return table;
}

// Order-range code -> order slots in use; any other code gives 25.
const Vtl15::Vtl15CmgMap<int, int>& orderCountTable()
{
    static const Vtl15::Vtl15CmgMap<int, int> table = Vtl15::Vtl15CmgMap<int, int>()
        << qMakePair(2, 50) << qMakePair(1, 40);
    return table;
}

constexpr int kDefaultOrderCount = 25;

// The day runs fastest, then the class, then the phase. With 5 class slots, phase slot 1, class
// slot 2 and day 10 give (1 * 5 + 2) * 365 + 10 = 2565, out of 5475 flags.
std::size_t noDataIndex(int phaseSlot, int classSlot, int day)
{
    return (std::size_t(phaseSlot) * kPowerClassSlots + std::size_t(classSlot))
        * ReportsDataHarmonics::kDays
        + std::size_t(day);
}

bool dayInTable(int day)
{
    return day >= 0 && day < ReportsDataHarmonics::kDays;
}

} // namespace

// Every channel starts enabled and every day starts as having no data. setValue() does not touch
// these flags, so whoever stores a day's values also has to call setNoData(false, ...) for it.
ReportsDataHarmonics::ReportsDataHarmonics()
    : m_noData(std::size_t(kPhaseSlots) * kPowerClassSlots * kDays, true)
{
    for (auto& phase : m_channelEnabled)
        phase.fill(true);
}

// Declaring the destructor suppresses the implicit moves and the unique_ptr member rules out
// copies, so an object can be neither copied nor moved.
ReportsDataHarmonics::~ReportsDataHarmonics() = default;

int ReportsDataHarmonics::orderCount() const
{
    return orderCountTable().value(m_orderRange, kDefaultOrderCount);
}

CommonRepresentations::ToleranceRange ReportsDataHarmonics::tolerance(int order) const
{
    // The bound is the current order count, not the 50 entries of the array: with the default of
    // 25, order 30 is refused and a default-constructed range comes back.
    if (order < 0 || order >= orderCount()) {
        qWarning("index out of range");
        return {};
    }
    return m_tolerances[order];
}

void ReportsDataHarmonics::setTolerance(int order,
                                        const CommonRepresentations::ToleranceRange& range)
{
    if (order < 0 || order >= orderCount()) {
        qWarning("index out of range");
        return;
    }
    m_tolerances[order] = range;
}

bool ReportsDataHarmonics::isOrderSkipped(int order) const
{
    if (!m_skipUnlimitedOrders)
        return false;
    const double upper = tolerance(order).upper();
    return std::isnan(upper) || upper == 0.0;
}

bool ReportsDataHarmonics::phaseSlot(int phase, int& slot)
{
    slot = phaseSlotTable().value(phase, 0);
    if (slot >= kPhaseSlots) {
        qWarning("index out of range");
        return false;
    }
    return true;
}

long long ReportsDataHarmonics::cell(int valueType, int order, int powerClass, int phase,
                                     int day) const
{
    const int valueSlot = valueSlotTable().value(valueType, 0);
    if (valueSlot >= kValueSlots) {
        qWarning("index out of range");
        return -1;
    }
    int phaseIndex = 0;
    if (!phaseSlot(phase, phaseIndex))
        return -1;
    if (!dayInTable(day)) {
        qWarning("days index out of range");
        return -1;
    }
    if (order < 0 || order >= orderCount()) {
        qWarning("index out of range");
        return -1;
    }
    if (!phaseRuleHolds(valueType, phase))
        return -1;
    const long long classSlot = powerZeroIndex(powerClass);
    // Strides use the fixed slot counts rather than orderCount(), so changing the order range does
    // not move values already stored. Maximum (slot 1), order 3, L3 (slot 2), class slot 0 and day
    // 0 give ((1 * 50 + 3) * 3 + 2) * 5 * 365 = 293825.
    return (((static_cast<long long>(valueSlot) * kOrderSlots + order) * kPhaseSlots + phaseIndex)
                * kPowerClassSlots
            + classSlot)
        * kDays
        + day;
}

double ReportsDataHarmonics::value(int valueType, int order, int powerClass, int phase,
                                   int day) const
{
    const long long index = cell(valueType, order, powerClass, phase, day);
    if (index < 0 || !m_values)
        return kNaN;
    return (*m_values)[std::size_t(index)];
}

void ReportsDataHarmonics::setValue(double value, int valueType, int order, int powerClass,
                                    int phase, int day)
{
    // The key is resolved before the block is created, so a refused key never costs the
    // allocation. The NaN fill is what lets value() report untouched cells as missing.
    const long long index = cell(valueType, order, powerClass, phase, day);
    if (index < 0)
        return;
    if (!m_values)
        m_values = std::make_unique<std::vector<double>>(kValues, kNaN);
    (*m_values)[std::size_t(index)] = value;
}

double ReportsDataHarmonics::minimumOverOrders(int valueType, int phase, int powerClass, int limit,
                                               int day) const
{
    if (valueType != InTolerance && valueType != Maximum) {
        qWarning("Invalis value type");
        return kNaN;
    }
    // A limit can only shorten the scan: with 40 orders in use, limit 25 scans orders 1 to 24,
    // while 0 or 60 scans 1 to 39. Order 0 is left out because it holds the THD, not a harmonic.
    int orders = orderCount();
    if (limit != 0 && limit < orders)
        orders = limit;
    double minimum = std::numeric_limits<double>::max();
    for (int order = 1; order < orders; ++order) {
        if (isOrderSkipped(order))
            continue;
        const double v = value(valueType, order, powerClass, phase, day);
        if (!std::isnan(v) && v < minimum)
            minimum = v;
    }
    return minimum;
}

// Comparisons with NaN are false, so a missing value counts as not compliant here. InTolerance
// compares the reached share with the required one, which is stored under the kind Time for the
// total: required 95 and reached 96.2 pass, reached 94 fails.
bool ReportsDataHarmonics::isCompliant(int valueType, int order, int powerClass, int phase,
                                       int day) const
{
    switch (valueType) {
    case Maximum: return value(Maximum, order, powerClass, phase, day) <= tolerance(order).upper();
    case Time: return true;
    case InTolerance:
        // The required share is kept for day 0 only.
        return value(Time, order, powerClass, Vtl15::Wire_None, 0)
            <= value(InTolerance, order, powerClass, phase, day);
    default: qWarning("invalid value type"); return false;
    }
}

bool ReportsDataHarmonics::isCompliantAll(int valueType, const QList<int>& phases, int powerClass,
                                          int day) const
{
    for (const int phase : phases) {
        if (!isChannelEnabled(phase, powerClass))
            continue;
        for (int order = 0; order < orderCount(); ++order) {
            if (isCompliant(valueType, order, powerClass, phase, day))
                continue;
            // A failed check counts only if there is a value behind it; this is where a missing
            // value is told apart from a violation. Disabled channels and an empty phase list
            // therefore leave the result true.
            if (!std::isnan(value(valueType, order, powerClass, phase, day)))
                return false;
        }
    }
    return true;
}

bool ReportsDataHarmonics::isChannelEnabled(int phase, int powerClass) const
{
    int slot = 0;
    if (!phaseSlot(phase, slot))
        return false;
    return m_channelEnabled[slot][powerZeroIndex(powerClass)];
}

// The total and L1 have one mark between them, so setting it for Wire_None also changes what is
// read for Wire_L1.
void ReportsDataHarmonics::setChannelEnabled(bool enabled, int phase, int powerClass)
{
    int slot = 0;
    if (phaseSlot(phase, slot))
        m_channelEnabled[slot][powerZeroIndex(powerClass)] = enabled;
}

bool ReportsDataHarmonics::hasNoData(int phase, int powerClass, int day) const
{
    int slot = 0;
    if (!phaseSlot(phase, slot))
        return false;
    if (!dayInTable(day)) {
        qWarning("days index out of range");
        return true;
    }
    return m_noData[noDataIndex(slot, powerZeroIndex(powerClass), day)];
}

void ReportsDataHarmonics::setNoData(bool noData, int phase, int powerClass, int day)
{
    int slot = 0;
    if (!phaseSlot(phase, slot))
        return;
    if (!dayInTable(day)) {
        qWarning("days index out of range");
        return;
    }
    m_noData[noDataIndex(slot, powerZeroIndex(powerClass), day)] = noData;
}

} // namespace Reports
