/*
 * Stores the flicker results in tables indexed by phase and power class and judges them against
 * the tolerance of the class. Value access goes through valueSlot(), which checks the kind and its
 * phase, while marks, status and flagged counts are indexed directly. The compliance checks build
 * on value() and tolerance(); they do not consult the status or the flagged count, so a caller has
 * to read those separately.
 */
#include "ReportsDataPltPst.h"

#include "Vtl15CmgMap.h"
#include "Vtl15Wire.h"

#include <QtCore/QtGlobal>

#include <cmath>
#include <limits>

namespace Reports {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Value kind -> slot; a kind outside the table uses slot 0.
const Vtl15::Vtl15CmgMap<int, int>& valueSlotTable()
{
    static const Vtl15::Vtl15CmgMap<int, int> table = Vtl15::Vtl15CmgMap<int, int>()
        << qMakePair(int(InTolerance), 0) << qMakePair(int(Maximum), 1) << qMakePair(int(Time), 2);
    return table;
}

} // namespace

ReportsDataPltPst::ReportsDataPltPst()
{
    reset();
}

// The tolerances are not part of the reset: ranges set earlier stay in force for the next
// evaluation.
void ReportsDataPltPst::reset()
{
    for (auto& kind : m_values) {
        for (auto& phase : kind)
            phase.fill(kNaN);
    }
    for (auto& phase : m_channelEnabled)
        phase.fill(true);
    for (auto& phase : m_status)
        phase.fill(0);
    for (auto& phase : m_flaggedCount)
        phase.fill(0);
}

// The slot is written even when the result is false, so callers may use it only after a true
// result.
bool ReportsDataPltPst::valueSlot(int valueType, int phase, int& slot)
{
    slot = valueSlotTable().value(valueType, 0);
    if (slot >= kValueSlots) {
        qWarning("index out of range");
        return false;
    }
    return phaseRuleHolds(valueType, phase);
}

CommonRepresentations::ToleranceRange ReportsDataPltPst::tolerance(int powerClass) const
{
    return m_tolerances[powerZeroIndex(powerClass)];
}

void ReportsDataPltPst::setTolerance(const CommonRepresentations::ToleranceRange& range,
                                     int powerClass)
{
    m_tolerances[powerZeroIndex(powerClass)] = range;
}

double ReportsDataPltPst::value(int valueType, int phase, int powerClass) const
{
    int slot = 0;
    if (!valueSlot(valueType, phase, slot))
        return kNaN;
    return m_values[slot][wireSlot(phase)][powerZeroIndex(powerClass)];
}

void ReportsDataPltPst::setValue(double value, int valueType, int phase, int powerClass)
{
    int slot = 0;
    if (valueSlot(valueType, phase, slot))
        m_values[slot][wireSlot(phase)][powerZeroIndex(powerClass)] = value;
}

// A missing value compares as NaN and so gives false. For InTolerance the required share comes
// from the kind Time, stored once per power class under Wire_None, and has to be set before the
// check can pass.
bool ReportsDataPltPst::isCompliant(int valueType, int phase, int powerClass) const
{
    switch (valueType) {
    case Maximum: return value(Maximum, phase, powerClass) <= tolerance(powerClass).upper();
    case Time: return true;
    case InTolerance:
        return value(Time, Vtl15::Wire_None, powerClass) <= value(InTolerance, phase, powerClass);
    default: qWarning("invalid value type"); return false;
    }
}

bool ReportsDataPltPst::isCompliantAll(int valueType, const QList<int>& phases,
                                       int powerClass) const
{
    for (const int phase : phases) {
        if (!isChannelEnabled(phase, powerClass) || isCompliant(valueType, phase, powerClass))
            continue;
        // Only a real value can fail the whole list: a Maximum of 1.2 against an upper limit of
        // 1.0 returns false, while a NaN is passed over. An empty list gives true.
        if (!std::isnan(value(valueType, phase, powerClass)))
            return false;
    }
    return true;
}

bool ReportsDataPltPst::isChannelEnabled(int phase, int powerClass) const
{
    return m_channelEnabled[wireSlot(phase)][powerZeroIndex(powerClass)];
}

void ReportsDataPltPst::setChannelEnabled(bool enabled, int phase, int powerClass)
{
    m_channelEnabled[wireSlot(phase)][powerZeroIndex(powerClass)] = enabled;
}

int ReportsDataPltPst::status(int phase, int powerClass) const
{
    return m_status[wireSlot(phase)][powerZeroIndex(powerClass)];
}

void ReportsDataPltPst::setStatus(int status, int phase, int powerClass)
{
    m_status[wireSlot(phase)][powerZeroIndex(powerClass)] = status;
}

int ReportsDataPltPst::flaggedCount(int phase, int powerClass) const
{
    return m_flaggedCount[wireSlot(phase)][powerZeroIndex(powerClass)];
}

void ReportsDataPltPst::setFlaggedCount(int count, int phase, int powerClass)
{
    m_flaggedCount[wireSlot(phase)][powerZeroIndex(powerClass)] = count;
}

} // namespace Reports
