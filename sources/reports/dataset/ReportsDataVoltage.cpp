/*
 * Holds the voltage evaluation in fixed tables addressed by slots that are looked up from the
 * caller's check kind, value type, phase and power class. Each accessor first resolves its key
 * through kindSlots and, where a phase matters, phaseSlot; a refused key ends the call before a
 * table is touched. The compliance tests are built on the same public getters, so they see NaN or
 * a default range for a refused key. Values, enabled marks and no-data marks are independent:
 * storing a value does not clear the no-data mark.
 */
#include "ReportsDataVoltage.h"

#include "Vtl15Wire.h"

#include <QtCore/QtGlobal>

#include <cmath>
#include <limits>

namespace Reports {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

} // namespace

ReportsDataVoltage::ReportsDataVoltage()
{
    using namespace Vtl15;
    // Check kinds map to themselves, while phases and value types are translated, so the tables do
    // not depend on the numbers behind those constants.
    for (int kind = 0; kind < kCheckKinds; ++kind)
        m_checkKindSlots.insert(kind, kind);
    // The total and L1 share slot 0, so for the same value type, kind and class a later write to
    // one replaces the other.
    m_phaseSlots.insert(Wire_None, 0);
    m_phaseSlots.insert(Wire_L1, 0);
    m_phaseSlots.insert(Wire_L2, 1);
    m_phaseSlots.insert(Wire_L3, 2);
    m_valueSlots.insert(InTolerance, 0);
    m_valueSlots.insert(Minimum, 1);
    m_valueSlots.insert(Maximum, 2);
    m_valueSlots.insert(Time, 3);
    reset();
}

// Tolerances and the nominal voltage are left untouched, so they survive a reset and must be set
// again if the norm changes.
void ReportsDataVoltage::reset()
{
    for (auto& valueKind : m_values) {
        for (auto& kind : valueKind) {
            for (auto& phase : kind)
                phase.fill(kNaN);
        }
    }
    for (auto& kind : m_checkRequired)
        kind.fill(false);
    for (auto& kind : m_channelEnabled) {
        for (auto& phase : kind)
            phase.fill(true);
    }
    // Every cell starts as having no data; whoever stores a value must also call setNoData with
    // false.
    for (auto& kind : m_noData) {
        for (auto& phase : kind)
            phase.fill(true);
    }
}

// Power class is tested before check kind, so a key that is bad in both gives only the power
// warning. The slots are meant for use only after a true result. kindMessage lets the tolerance
// accessors word their warning differently from the others.
bool ReportsDataVoltage::kindSlots(int checkKind, int powerClass, const char* kindMessage,
                                   int& kind, int& powerSlot) const
{
    powerSlot = powerZeroIndex(powerClass);
    if (powerSlot >= kPowerClassSlots) {
        qWarning("indexPower out of range");
        return false;
    }
    // An unmapped check kind resolves to slot 0, the same cells as kind 0.
    kind = m_checkKindSlots.value(checkKind, 0);
    if (kind >= kCheckKinds) {
        qWarning("%s", kindMessage);
        return false;
    }
    return true;
}

bool ReportsDataVoltage::phaseSlot(int phase, int& slot) const
{
    slot = m_phaseSlots.value(phase, 0);
    if (slot >= kPhaseSlots) {
        qWarning("index out of range");
        return false;
    }
    return true;
}

CommonRepresentations::ToleranceRange ReportsDataVoltage::tolerance(int checkKind,
                                                                    int powerClass) const
{
    int kind = 0;
    int powerSlot = 0;
    if (!kindSlots(checkKind, powerClass, "indexTime out of range", kind, powerSlot))
        return {};
    return m_tolerances[kind][powerSlot];
}

void ReportsDataVoltage::setTolerance(int checkKind,
                                      const CommonRepresentations::ToleranceRange& range,
                                      int powerClass)
{
    int kind = 0;
    int powerSlot = 0;
    if (kindSlots(checkKind, powerClass, "indexTime out of range", kind, powerSlot))
        m_tolerances[kind][powerSlot] = range;
}

double ReportsDataVoltage::value(int checkKind, int valueType, int phase, int powerClass) const
{
    int kind = 0;
    int powerSlot = 0;
    int phaseIndex = 0;
    if (!kindSlots(checkKind, powerClass, "index out of range", kind, powerSlot))
        return kNaN;
    // An unmapped value type resolves to slot 0, which is the slot of InTolerance.
    const int valueSlot = m_valueSlots.value(valueType, 0);
    if (valueSlot >= kValueSlots) {
        qWarning("index out of range");
        return kNaN;
    }
    // phaseRuleHolds comes first, so a value type and phase that do not go together are refused
    // before the phase is turned into a slot.
    if (!phaseRuleHolds(valueType, phase) || !phaseSlot(phase, phaseIndex))
        return kNaN;
    // The value slot is the outermost index and the power class the innermost; the flag tables use
    // the same order without the value slot.
    return m_values[valueSlot][kind][phaseIndex][powerSlot];
}

void ReportsDataVoltage::setValue(double value, int checkKind, int valueType, int phase,
                                  int powerClass)
{
    int kind = 0;
    int powerSlot = 0;
    int phaseIndex = 0;
    if (!kindSlots(checkKind, powerClass, "index out of range", kind, powerSlot))
        return;
    const int valueSlot = m_valueSlots.value(valueType, 0);
    if (valueSlot >= kValueSlots) {
        qWarning("index out of range");
        return;
    }
    if (!phaseRuleHolds(valueType, phase) || !phaseSlot(phase, phaseIndex))
        return;
    // Must use the same index order as value(), or stored numbers would be read back under another
    // key.
    m_values[valueSlot][kind][phaseIndex][powerSlot] = value;
}

// Tests one phase and ignores whether the check is required. A NaN on either side of a comparison
// makes it false, so a missing value counts as not compliant here; isCompliantAll sorts that case
// out.
bool ReportsDataVoltage::isCompliant(int checkKind, int valueType, int phase, int powerClass) const
{
    if (valueType < 0)
        return false;
    // Depends on the numeric order of the value types: everything above Minimum is settled here,
    // with Time passing and the rest failing.
    if (valueType > Minimum)
        return valueType == Time;
    if (valueType == InTolerance) {
        // The Time entry stored under Wire_None is the threshold for all phases. With 95 stored
        // there, a phase value of 95 passes and 94.9 fails.
        return value(checkKind, InTolerance, phase, powerClass)
            >= value(checkKind, Time, Vtl15::Wire_None, powerClass);
    }
    const double v = value(checkKind, valueType, phase, powerClass);
    const CommonRepresentations::ToleranceRange range = tolerance(checkKind, powerClass);
    // Both limits belong to the range: for 207 to 253, a value of 253 passes and 253.1 fails.
    return range.lower() <= v && v <= range.upper();
}

// A check that is not required passes without looking at the values, and an empty phase list
// passes too.
bool ReportsDataVoltage::isCompliantAll(int checkKind, int valueType, const QList<int>& phases,
                                        int powerClass) const
{
    if (!isCheckRequired(checkKind, powerClass))
        return true;
    for (const int phase : phases) {
        if (isCompliant(checkKind, valueType, phase, powerClass))
            continue;
        // A failed phase counts only if it holds a number. With L1 compliant and L2 still NaN the
        // result is true; once L2 gets a value outside the limits it is false.
        if (!std::isnan(value(checkKind, valueType, phase, powerClass)))
            return false;
    }
    return true;
}

bool ReportsDataVoltage::isCheckRequired(int checkKind, int powerClass) const
{
    int kind = 0;
    int powerSlot = 0;
    if (!kindSlots(checkKind, powerClass, "index out of range", kind, powerSlot))
        return false;
    return m_checkRequired[kind][powerSlot];
}

void ReportsDataVoltage::setCheckRequired(bool required, int checkKind, int powerClass)
{
    int kind = 0;
    int powerSlot = 0;
    if (kindSlots(checkKind, powerClass, "index out of range", kind, powerSlot))
        m_checkRequired[kind][powerSlot] = required;
}

// The returned pointer goes into the caller's table, so it is valid only as long as that table,
// and null must be tested before use.
const bool* ReportsDataVoltage::flagCell(const PhaseTable<bool>& table, int checkKind, int phase,
                                         int powerClass) const
{
    int kind = 0;
    int powerSlot = 0;
    int phaseIndex = 0;
    if (!kindSlots(checkKind, powerClass, "index out of range", kind, powerSlot)
        || !phaseSlot(phase, phaseIndex))
        return nullptr;
    return &table[kind][phaseIndex][powerSlot];
}

bool* ReportsDataVoltage::flagCell(PhaseTable<bool>& table, int checkKind, int phase,
                                   int powerClass) const
{
    // Casting the const away is allowed because the table came in as non-const; sharing the lookup
    // keeps reading and writing on the same cell.
    return const_cast<bool*>(
        flagCell(static_cast<const PhaseTable<bool>&>(table), checkKind, phase, powerClass));
}

bool ReportsDataVoltage::isChannelEnabled(int checkKind, int phase, int powerClass) const
{
    const bool* cell = flagCell(m_channelEnabled, checkKind, phase, powerClass);
    // A refused key reads as not enabled, although a cell after reset is enabled.
    return cell && *cell;
}

void ReportsDataVoltage::setChannelEnabled(bool enabled, int checkKind, int phase, int powerClass)
{
    if (bool* cell = flagCell(m_channelEnabled, checkKind, phase, powerClass))
        *cell = enabled;
}

bool ReportsDataVoltage::hasNoData(int checkKind, int phase, int powerClass) const
{
    const bool* cell = flagCell(m_noData, checkKind, phase, powerClass);
    // A refused key answers false here, the opposite of a fresh cell, so false alone does not
    // prove that a value was stored.
    return cell && *cell;
}

void ReportsDataVoltage::setNoData(bool noData, int checkKind, int phase, int powerClass)
{
    if (bool* cell = flagCell(m_noData, checkKind, phase, powerClass))
        *cell = noData;
}

} // namespace Reports
