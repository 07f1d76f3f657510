/*
 * Turns the first pair of samples after reset() into a percentage, which a NaN in a later pair of
 * either column overwrites.
 */
#include "Vtl15CmstInstRMSRelativeToInstRMSCalculator.h"

#include <cmath>

namespace Vtl15 {

Vtl15CmstInstRMSRelativeToInstRMSCalculator::Vtl15CmstInstRMSRelativeToInstRMSCalculator(
    const Vtl15ImstAggregateColumnModel* column, const Vtl15ImstAggregateColumnModel* reference)
    : m_column(column)
    , m_reference(reference)
{
}

void Vtl15CmstInstRMSRelativeToInstRMSCalculator::reset()
{
    m_value = qQNaN();
    m_first = true;
}

void Vtl15CmstInstRMSRelativeToInstRMSCalculator::add()
{
    const double a = m_column->valueOrNaN();
    const double b = m_reference->valueOrNaN();
    // One assignment serves both cases, because a NaN operand makes the quotient NaN.
    if (m_first || qIsNaN(a) || qIsNaN(b)) {
        // Signs are dropped: -5 against 20 gives 25. A zero reference gives infinity, or NaN when
        // the column is 0 too.
        m_value = std::abs(a) / std::abs(b) * 100.0;
        m_first = false;
    }
}

double Vtl15CmstInstRMSRelativeToInstRMSCalculator::result() const
{
    return m_value;
}

} // namespace Vtl15
