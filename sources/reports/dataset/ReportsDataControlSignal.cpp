/*
 * Stores values in a map keyed by value kind and phase, and judges them against the required share
 * or the upper limit. isValid looks at the three line phases together; isValidForPhases builds on
 * it and forgives phases whose value is NaN.
 */
#include "ReportsDataControlSignal.h"

#include "ReportsValueKeys.h"
#include "Vtl15Wire.h"

#include <cmath>

namespace Reports {

bool ReportsDataControlSignal::contains(int valueType, int phase) const
{
    return m_values.count(std::make_pair(valueType, phase)) != 0;
}

double ReportsDataControlSignal::value(int valueType, int phase) const
{
    return m_values.at(std::make_pair(valueType, phase));
}

void ReportsDataControlSignal::setValue(int valueType, int phase, double value)
{
    m_values[std::make_pair(valueType, phase)] = value;
}

bool ReportsDataControlSignal::isValid(int valueType) const
{
    if (valueType != InTolerance && valueType != Maximum)
        return false;
    for (const int phase : {Vtl15::Wire_L1, Vtl15::Wire_L2, Vtl15::Wire_L3}) {
        const auto found = m_values.find(std::make_pair(valueType, phase));
        // A phase that was not stored cannot violate, so an empty map passes.
        if (found == m_values.end())
            continue;
        const double v = found->second;
        // Both comparisons are strict and false for NaN, so a value equal to its limit passes.
        const bool violates =
            valueType == InTolerance ? m_requiredPercentage > v : v > m_range.upper();
        if (violates)
            return false;
    }
    return true;
}

bool ReportsDataControlSignal::isValidForPhases(int valueType, const QList<int>& phases) const
{
    for (const int phase : phases) {
        if (isValid(valueType) || !m_hasData)
            continue;
        if (!std::isnan(value(valueType, phase)))
            return false;
    }
    return true;
}

} // namespace Reports
