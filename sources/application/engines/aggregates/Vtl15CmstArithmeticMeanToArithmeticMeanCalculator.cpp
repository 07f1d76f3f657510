/*
 * Sums two columns over the same rows and divides the two means when the result is requested.
 */
#include "Vtl15CmstArithmeticMeanToArithmeticMeanCalculator.h"

#include <cmath>

namespace Vtl15 {

Vtl15CmstArithmeticMeanToArithmeticMeanCalculator::
    Vtl15CmstArithmeticMeanToArithmeticMeanCalculator(
        const Vtl15ImstAggregateColumnModel* numerator,
        const Vtl15ImstAggregateColumnModel* denominator)
    : m_numerator(numerator)
    , m_denominator(denominator)
{
}

void Vtl15CmstArithmeticMeanToArithmeticMeanCalculator::reset()
{
    m_sumA = 0;
    m_sumB = 0;
    m_count = 0;
}

void Vtl15CmstArithmeticMeanToArithmeticMeanCalculator::add()
{
    m_sumA += m_numerator->valueOrNaN();
    m_sumB += m_denominator->valueOrNaN();
    ++m_count;
}

double Vtl15CmstArithmeticMeanToArithmeticMeanCalculator::result() const
{
    // Sums 6 and 12 over 3 samples give 2 / 4 = 0.5. Without samples both means are 0 / 0, so the
    // result is NaN with no test of the count.
    return (m_sumA / m_count) / (m_sumB / m_count);
}

} // namespace Vtl15
