/*
 * Sorts voltage events into classes of voltage and duration and counts them in one table per event
 * code. addVoltageEvent turns the two measured values into class ids, and addVoltageEventCount
 * raises the cell keyed by that pair. Access by code and ids goes through tableIndexOf, which
 * rejects ids foreign to the code. The counts live in the tables the caller passes in; the only
 * data kept here are constant look-up maps.
 */
#include "VoltageEventTables.h"

#include "DoubleInterval.h"
#include "Vtl15CmgMap.h"

#include <QtCore/QDebug>

#include <limits>

namespace Reports {
namespace {

using CommonRepresentations::DoubleInterval;

// The codes are not table indices: an interruption is code 4 but uses table 2, so tableIndices has
// to translate.
constexpr int kSwell = 0;
constexpr int kDip = 1;
constexpr int kInterruption = 4;
constexpr double kInfinity = std::numeric_limits<double>::infinity();

DoubleInterval closedBelow(double lower, double upper)
{
    return DoubleInterval(lower, upper, true, false);
}

DoubleInterval closedAbove(double lower, double upper)
{
    return DoubleInterval(lower, upper, false, true);
}

// Voltage class id -> interval in percent of the nominal voltage.
const QMap<int, DoubleInterval>& voltageIntervals()
{
    // Classes 1 and 2 overlap, so an id is only meaningful with its event code: 3 % is class 1 for
    // an interruption and class 2 for a dip. The closed ends differ too: 40 % is dip class 4, 120
    // % is swell class 7, and both 90 % and 110 % lie in no class.
    static const QMap<int, DoubleInterval> table{
        {1, closedBelow(0, 5)},      {2, closedBelow(0, 10)},    {3, closedBelow(10, 40)},
        {4, closedBelow(40, 70)},    {5, closedBelow(70, 85)},   {6, closedBelow(85, 90)},
        {7, closedAbove(110, 120)},  {8, closedAbove(120, 140)}, {9, closedAbove(140, 160)},
        {10, closedAbove(160, 180)},
    };
    return table;
}

// Duration class id -> interval in seconds.
const QMap<int, DoubleInterval>& durationIntervals()
{
    // Class 3 covers classes 1 and 2 and is used by interruptions alone: 0.1 s is class 3 for an
    // interruption but class 1 for a dip. A dip of exactly 0.01 s has no class.
    static const QMap<int, DoubleInterval> table{
        {1, closedAbove(0.01, 0.2)},
        {2, closedAbove(0.2, 0.5)},
        {3, closedAbove(-kInfinity, 0.5)},
        {4, closedAbove(0.5, 1)},
        {5, closedAbove(1, 5)},
        {6, closedAbove(5, 20)},
        {7, closedAbove(20, 60)},
        {8, closedAbove(60, 180)},
        {9, DoubleInterval(180, kInfinity, false, false)},
    };
    return table;
}

// Event code -> index of its table.
const Vtl15::Vtl15CmgMap<int, int>& tableIndices()
{
    static const Vtl15::Vtl15CmgMap<int, int> table = Vtl15::Vtl15CmgMap<int, int>()
        << qMakePair(kSwell, 0) << qMakePair(kDip, 1) << qMakePair(kInterruption, 2);
    return table;
}

int rangeId(const QList<int>& ids, const QMap<int, DoubleInterval>& intervals, double value)
{
    // The first hit wins; the intervals of one event code do not overlap, so the order of its ids
    // does not affect the result.
    for (const int id : ids) {
        const auto interval = intervals.constFind(id);
        if (interval == intervals.constEnd()) {
            qWarning() << "No interval for range:" << id;
            continue;
        }
        if (interval->contains(value))
            return id;
    }
    // Class ids start at 1, which leaves 0 free to mean that no class holds the value.
    return 0;
}

// The index of the table of the code when both ids are among its classes, else -1.
int tableIndexOf(int eventCode, int voltageId, int durationId)
{
    // An unknown code gets no warning here, unlike a foreign id; the count functions log the null
    // table they receive.
    const auto index = tableIndices().constFind(eventCode);
    if (index == tableIndices().constEnd())
        return -1;
    if (!voltageRangeIds(eventCode).contains(voltageId)) {
        qWarning() << "Invalid voltage range:" << voltageId;
        return -1;
    }
    if (!durationRangeIds(eventCode).contains(durationId)) {
        qWarning() << "Invalid duration range:" << durationId;
        return -1;
    }
    return *index;
}

} // namespace

QList<int> voltageRangeIds(int eventCode)
{
    switch (eventCode) {
    case kSwell: return {7, 8, 9, 10};
    case kDip: return {2, 3, 4, 5, 6};
    case kInterruption: return {1};
    default: return {};
    }
}

QList<int> durationRangeIds(int eventCode)
{
    switch (eventCode) {
    case kSwell:
    // Class 7 ends at 60 s, so a longer swell or dip gets id 0, while interruptions continue
    // through class 9 without an upper bound.
    case kDip: return {1, 2, 4, 5, 6, 7};
    case kInterruption: return {3, 4, 5, 6, 7, 8, 9};
    default: return {};
    }
}

DoubleInterval voltageRangeInterval(int voltageId)
{
    return voltageIntervals().value(voltageId);
}

DoubleInterval durationRangeInterval(int durationId)
{
    return durationIntervals().value(durationId);
}

int voltageRangeId(int eventCode, double voltagePercent)
{
    return rangeId(voltageRangeIds(eventCode), voltageIntervals(), voltagePercent);
}

int durationRangeId(int eventCode, double durationSeconds)
{
    return rangeId(durationRangeIds(eventCode), durationIntervals(), durationSeconds);
}

VoltageEventTable* voltageEventTable(VoltageEventTables& tables, int eventCode, int voltageId,
                                     int durationId)
{
    const int index = tableIndexOf(eventCode, voltageId, durationId);
    // Points into the caller's array and is valid only as long as that array.
    return index < 0 ? nullptr : &tables[std::size_t(index)];
}

const VoltageEventTable* voltageEventTable(const VoltageEventTables& tables, int eventCode,
                                           int voltageId, int durationId)
{
    const int index = tableIndexOf(eventCode, voltageId, durationId);
    return index < 0 ? nullptr : &tables[std::size_t(index)];
}

int voltageEventCount(const VoltageEventTables& tables, int eventCode, int voltageId,
                      int durationId)
{
    const VoltageEventTable* table = voltageEventTable(tables, eventCode, voltageId, durationId);
    if (!table) {
        qWarning("Invalid event specs");
        return 0;
    }
    // Reading through value leaves the table unchanged: a cell never written answers 0 and is not
    // created.
    return table->value(qMakePair(voltageId, durationId), 0);
}

void setVoltageEventCount(VoltageEventTables& tables, int eventCode, int voltageId, int durationId,
                          int count)
{
    VoltageEventTable* table = voltageEventTable(tables, eventCode, voltageId, durationId);
    if (!table) {
        qWarning("Invalid event specs");
        return;
    }
    table->insert(qMakePair(voltageId, durationId), count);
}

void addVoltageEventCount(VoltageEventTables& tables, int eventCode, int voltageId, int durationId,
                          int n)
{
    // Has to come before the look-up, since tableIndexOf would warn about id 0, the ordinary
    // result for a value between the classes such as 95 %.
    if (voltageId == 0 || durationId == 0)
        return;
    VoltageEventTable* table = voltageEventTable(tables, eventCode, voltageId, durationId);
    if (!table) {
        qWarning("Invalid event specs");
        return;
    }
    const QPair<int, int> key(voltageId, durationId);
    // insert replaces the stored number, so the old count is read and added first.
    table->insert(key, table->value(key, 0) + n);
}

void addVoltageEvent(VoltageEventTables& tables, int eventCode, double voltagePercent,
                     double durationSeconds)
{
    // Code 1 with 35 % and 0.3 s gives voltage id 3 and duration id 2, and raises cell (3, 2) of
    // table 1. For a code other than 0, 1 and 4 the id lists are empty, both ids become 0 and the
    // event is dropped silently.
    const int durationId = durationRangeId(eventCode, durationSeconds);
    const int voltageId = voltageRangeId(eventCode, voltagePercent);
    addVoltageEventCount(tables, eventCode, voltageId, durationId, 1);
}

} // namespace Reports
