/*
 * Holds the first sample after reset() and lets a later NaN replace it.
 */
#include "Vtl15CmstInstCalculator.h"

#include <cmath>

namespace Vtl15 {

Vtl15CmstInstCalculator::Vtl15CmstInstCalculator(const Vtl15ImstAggregateColumnModel* column)
    : m_column(column)
{
}

void Vtl15CmstInstCalculator::reset()
{
    m_value = qQNaN();
    m_first = true;
}

void Vtl15CmstInstCalculator::add()
{
    const double v = m_column->valueOrNaN();
    // Samples 5, 7 give 5. Samples 5, NaN, 7 give NaN, since 7 is neither the first sample nor
    // NaN.
    if (m_first || qIsNaN(v)) {
        m_value = v;
        m_first = false;
    }
}

double Vtl15CmstInstCalculator::result() const
{
    return m_value;
}

} // namespace Vtl15
