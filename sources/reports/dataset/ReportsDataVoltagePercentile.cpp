/*
 * Keeps one threshold per percentile kind and one value per kind and phase, all NaN until set.
 * Kinds are resolved through kindSlot, phases directly through their map. The compliance tests
 * compare value with threshold, and the check for a whole report is off until setCheckRequired
 * turns it on.
 */
#include "ReportsDataVoltagePercentile.h"

#include "Vtl15Wire.h"

#include <QtCore/QtGlobal>

#include <cmath>
#include <limits>

namespace Reports {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

} // namespace

ReportsDataVoltagePercentile::ReportsDataVoltagePercentile()
{
    for (int kind = 0; kind < kKinds; ++kind)
        m_kindSlots.insert(kind, kind);
    // Only the three phase wires are mapped; other wires, the total included, use slot 0, for
    // writes as well as reads.
    m_phaseSlots.insert(Vtl15::Wire_L1, 0);
    m_phaseSlots.insert(Vtl15::Wire_L2, 1);
    m_phaseSlots.insert(Vtl15::Wire_L3, 2);
    m_thresholds.fill(kNaN);
    for (auto& kind : m_values)
        kind.fill(kNaN);
}

bool ReportsDataVoltagePercentile::kindSlot(int kind, int& slot) const
{
    slot = m_kindSlots.value(kind, 0);
    if (slot >= kKinds) {
        qWarning("index out of range");
        return false;
    }
    return true;
}

double ReportsDataVoltagePercentile::threshold(int kind) const
{
    int slot = 0;
    return kindSlot(kind, slot) ? m_thresholds[slot] : kNaN;
}

void ReportsDataVoltagePercentile::setThreshold(int kind, double value)
{
    int slot = 0;
    if (kindSlot(kind, slot))
        m_thresholds[slot] = value;
}

double ReportsDataVoltagePercentile::value(int kind, int phase) const
{
    int slot = 0;
    if (!kindSlot(kind, slot))
        return kNaN;
    return m_values[slot][m_phaseSlots.value(phase, 0)];
}

void ReportsDataVoltagePercentile::setValue(int kind, int phase, double value)
{
    int slot = 0;
    if (kindSlot(kind, slot))
        m_values[slot][m_phaseSlots.value(phase, 0)] = value;
}

// The limits themselves pass: with a Percent99 threshold of 110, 110 passes and 110.1 fails. A NaN
// value or threshold fails the comparison.
bool ReportsDataVoltagePercentile::isCompliant(int kind, int phase) const
{
    switch (kind) {
    case Percent99: return value(Percent99, phase) <= threshold(Percent99);
    case Percent1: return value(Percent1, phase) >= threshold(Percent1);
    // The outer percentiles have no limit to meet, so they pass even without a value.
    case Percent0:
    case Percent100: return true;
    default: return false;
    }
}

bool ReportsDataVoltagePercentile::isCompliantAll(const QList<int>& phases,
                                                  const QList<int>& kinds) const
{
    if (!m_checkRequired)
        return true;
    for (const int kind : kinds) {
        for (const int phase : phases) {
            // A missing value is skipped, but a present value whose threshold is still NaN fails
            // the report.
            if (!isCompliant(kind, phase) && !std::isnan(value(kind, phase)))
                return false;
        }
    }
    return true;
}

} // namespace Reports
