/*
 * Accumulates squares of a column's samples and gives the root of their mean.
 */
#include "Vtl15CmstRMSCalculator.h"

#include <cmath>

namespace Vtl15 {

namespace {

// The quantity whose absent values are stored as 0 in its RMS.
constexpr quint8 kZeroSkippingRmsMeasureType = 24;

} // namespace

Vtl15CmstRMSCalculator::Vtl15CmstRMSCalculator(const Vtl15ImstAggregateColumnModel* column,
                                               quint8 measureType)
    : m_column(column)
    , m_measureType(measureType)
{
}

void Vtl15CmstRMSCalculator::reset()
{
    m_sum = 0;
    m_count = 0;
}

void Vtl15CmstRMSCalculator::add()
{
    const double v = m_column->valueOrNaN();
    // Returning before the count keeps skipped zeros out of the mean: samples 4 and 0 give 4 for
    // this type, about 2.83 for others.
    if (v == 0.0 && m_measureType == kZeroSkippingRmsMeasureType)
        return;
    m_sum += std::pow(v, 2);
    ++m_count;
}

double Vtl15CmstRMSCalculator::result() const
{
    // NaN when no sample was counted.
    return std::sqrt(m_sum / m_count);
}

} // namespace Vtl15
