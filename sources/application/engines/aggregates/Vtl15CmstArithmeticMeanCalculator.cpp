/*
 * Gathers a sum and a count for one period and divides them on request. reset() starts a period,
 * and add() takes the column's value at the current row. result() leaves the state alone, so it
 * can be read between two samples.
 */
#include "Vtl15CmstArithmeticMeanCalculator.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace Vtl15 {

namespace {

// Quantities whose absent values are stored as 0: zero samples do not take part in their mean.
const quint8 kZeroSkippingMeanMeasureTypes[] = {2, 3, 9, 10, 11, 17, 45, 203, 204, 205, 239};

bool skipsZeroSamples(quint8 measureType)
{
    return std::find(std::begin(kZeroSkippingMeanMeasureTypes),
                     std::end(kZeroSkippingMeanMeasureTypes), measureType)
        != std::end(kZeroSkippingMeanMeasureTypes);
}

} // namespace

Vtl15CmstArithmeticMeanCalculator::Vtl15CmstArithmeticMeanCalculator(
    const Vtl15ImstAggregateColumnModel* column, quint8 measureType)
    : m_column(column)
    , m_measureType(measureType)
{
}

void Vtl15CmstArithmeticMeanCalculator::reset()
{
    m_sum = 0;
    m_count = 0;
}

void Vtl15CmstArithmeticMeanCalculator::add()
{
    const double v = m_column->valueOrNaN();
    // Skipped zeros do not count either: 4, 0, 8 gives 6 for a listed measure type and 4 for
    // others. NaN is not equal to 0, so it enters the sum and keeps the result NaN until reset().
    if (v == 0.0 && skipsZeroSamples(m_measureType))
        return;
    m_sum += v;
    ++m_count;
}

double Vtl15CmstArithmeticMeanCalculator::result() const
{
    // The count is also 0 when each sample was a skipped zero.
    return m_count == 0 ? qQNaN() : m_sum / m_count;
}

} // namespace Vtl15
