/*
 * Sums two columns in step and combines their means at the end.
 */
#include "Vtl15CmstPowerDeltaCalculator.h"

#include <cmath>

namespace Vtl15 {

Vtl15CmstPowerDeltaCalculator::Vtl15CmstPowerDeltaCalculator(
    const Vtl15ImstAggregateColumnModel* first, const Vtl15ImstAggregateColumnModel* second)
    : m_first(first)
    , m_second(second)
{
}

void Vtl15CmstPowerDeltaCalculator::reset()
{
    m_sumA = 0;
    m_sumB = 0;
    m_count = 0;
}

void Vtl15CmstPowerDeltaCalculator::add()
{
    m_sumA += m_first->valueOrNaN();
    m_sumB += m_second->valueOrNaN();
    ++m_count;
}

double Vtl15CmstPowerDeltaCalculator::result() const
{
    // Means are taken before squaring: 5 and 3 give 4. The result is NaN without samples or when
    // the second mean is larger in magnitude.
    return std::sqrt(std::pow(m_sumA / m_count, 2) - std::pow(m_sumB / m_count, 2));
}

} // namespace Vtl15
