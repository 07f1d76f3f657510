/*
 * Keeps a running maximum between reset() and result().
 */
#include "Vtl15CmstMaxCalculator.h"

#include <cmath>

namespace Vtl15 {

Vtl15CmstMaxCalculator::Vtl15CmstMaxCalculator(const Vtl15ImstAggregateColumnModel* column)
    : m_column(column)
{
}

void Vtl15CmstMaxCalculator::reset()
{
    m_value = qQNaN();
    m_first = true;
}

void Vtl15CmstMaxCalculator::add()
{
    const double v = m_column->valueOrNaN();
    // Comparisons with a NaN m_value are false, so m_first must admit the first sample, and a NaN
    // once taken stays.
    if (m_first || v > m_value || qIsNaN(v)) {
        m_value = v;
        m_first = false;
    }
}

double Vtl15CmstMaxCalculator::result() const
{
    return m_value;
}

} // namespace Vtl15
