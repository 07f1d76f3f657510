/*
 * Keeps a running minimum between reset() and result().
 */
#include "Vtl15CmstMinCalculator.h"

#include <cmath>

namespace Vtl15 {

Vtl15CmstMinCalculator::Vtl15CmstMinCalculator(const Vtl15ImstAggregateColumnModel* column)
    : m_column(column)
{
}

void Vtl15CmstMinCalculator::reset()
{
    m_value = qQNaN();
    m_first = true;
}

void Vtl15CmstMinCalculator::add()
{
    const double v = m_column->valueOrNaN();
    // Comparisons with a NaN m_value are false, so m_first must admit the first sample, and a NaN
    // once taken stays.
    if (m_first || v < m_value || qIsNaN(v)) {
        m_value = v;
        m_first = false;
    }
}

double Vtl15CmstMinCalculator::result() const
{
    return m_value;
}

} // namespace Vtl15
