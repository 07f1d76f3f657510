/*
 * Keeps the limits, measured values and flags of the unbalance checks in fixed arrays indexed by
 * value slot, check slot and power class. Readers and writers turn their keys into slots through
 * the same helpers, so what is stored under a key is found again under it. isValid computes
 * nothing new; it compares numbers that were stored earlier, and the NaN set at construction makes
 * the Maximum and InTolerance checks fail until their values arrive.
 */
#include "ReportsDataAsymmetry.h"

#include "Vtl15CmgMap.h"

#include <QtCore/QtGlobal>

#include <limits>

namespace Reports {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Value kind -> slot; Minimum is not kept by this record.
const Vtl15::Vtl15CmgMap<int, int>& valueSlotTable()
{
    static const Vtl15::Vtl15CmgMap<int, int> table = Vtl15::Vtl15CmgMap<int, int>()
        << qMakePair(int(InTolerance), 0) << qMakePair(int(Maximum), 1) << qMakePair(int(Time), 2);
    return table;
}

} // namespace

ReportsDataAsymmetry::ReportsDataAsymmetry()
{
    // The array has no initializer of its own, so its numbers would be indeterminate without this
    // fill.
    for (auto& kind : m_values) {
        for (auto& classes : kind)
            classes.fill(kNaN);
    }
    // A new record counts as applicable but without data, so a caller that stores results also has
    // to clear the no-data flag.
    m_applicable.fill(true);
    for (auto& classes : m_noData)
        classes.fill(true);
}

int ReportsDataAsymmetry::checkSlot(int checkKind)
{
    // Kinds -1 and 7 both give slot 5, so writing under either one replaces what kind 5 holds.
    return checkKind >= 0 && checkKind < kCheckKinds ? checkKind : kCheckKinds - 1;
}

CommonRepresentations::ToleranceRange ReportsDataAsymmetry::range(int checkKind,
                                                                  int powerClass) const
{
    return m_ranges[checkSlot(checkKind)][powerZeroIndex(powerClass)];
}

void ReportsDataAsymmetry::setRange(const CommonRepresentations::ToleranceRange& range,
                                    int checkKind, int powerClass)
{
    m_ranges[checkSlot(checkKind)][powerZeroIndex(powerClass)] = range;
}

bool ReportsDataAsymmetry::isApplicable(int checkKind) const
{
    return m_applicable[checkSlot(checkKind)];
}

void ReportsDataAsymmetry::setApplicable(int checkKind, bool applicable)
{
    m_applicable[checkSlot(checkKind)] = applicable;
}

bool ReportsDataAsymmetry::hasNoData(int checkKind, int powerClass) const
{
    return m_noData[checkSlot(checkKind)][powerZeroIndex(powerClass)];
}

void ReportsDataAsymmetry::setNoData(bool noData, int checkKind, int powerClass)
{
    m_noData[checkSlot(checkKind)][powerZeroIndex(powerClass)] = noData;
}

double ReportsDataAsymmetry::value(int valueType, int checkKind, int powerClass) const
{
    // The look-up tells a missing kind from slot 0; a default of 0 would make Minimum read the
    // InTolerance share.
    const auto slot = valueSlotTable().constFind(valueType);
    if (slot == valueSlotTable().constEnd()) {
        qWarning("Index out of range");
        return kNaN;
    }
    return m_values[slot.value()][checkSlot(checkKind)][powerZeroIndex(powerClass)];
}

void ReportsDataAsymmetry::setValue(double value, int valueType, int checkKind, int powerClass)
{
    const auto slot = valueSlotTable().constFind(valueType);
    if (slot == valueSlotTable().constEnd()) {
        qWarning("Index out of range");
        return;
    }
    m_values[slot.value()][checkSlot(checkKind)][powerZeroIndex(powerClass)] = value;
}

bool ReportsDataAsymmetry::isValid(int valueType, int checkKind, int powerClass) const
{
    switch (valueType) {
    case Maximum:
        // A NaN maximum compares false and so never passes.
        return range(checkKind, powerClass).upper() >= value(Maximum, checkKind, powerClass);
    case Time: return true;
    case InTolerance:
        // The Time slot holds the required share: with 95 required, 95 and 96.2 pass and 94.9
        // fails. NaN on either side fails.
        return value(Time, checkKind, powerClass) <= value(InTolerance, checkKind, powerClass);
    default: qWarning("invalid value type"); return false;
    }
}

} // namespace Reports
