/*
 * Accumulates the squares of two columns over the same samples and gives the ratio of their RMS
 * values in per cent.
 */
#include "Vtl15CmstRMSRelativeToRMSCalculator.h"

#include <cmath>

namespace Vtl15 {

Vtl15CmstRMSRelativeToRMSCalculator::Vtl15CmstRMSRelativeToRMSCalculator(
    const Vtl15ImstAggregateColumnModel* column, const Vtl15ImstAggregateColumnModel* reference)
    : m_column(column)
    , m_reference(reference)
{
}

void Vtl15CmstRMSRelativeToRMSCalculator::reset()
{
    m_sumA = 0;
    m_sumB = 0;
    m_count = 0;
}

void Vtl15CmstRMSRelativeToRMSCalculator::add()
{
    m_sumA += std::pow(m_column->valueOrNaN(), 2);
    m_sumB += std::pow(m_reference->valueOrNaN(), 2);
    ++m_count;
}

double Vtl15CmstRMSRelativeToRMSCalculator::result() const
{
    // Samples 3 and 4 against 30 and 40 give 10 per cent. Without samples the result is NaN.
    return std::sqrt(m_sumA / m_count) / std::sqrt(m_sumB / m_count) * 100.0;
}

} // namespace Vtl15
