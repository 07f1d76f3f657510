/*
 * Accumulates squared component and reference values row by row, then gives the ratio of their RMS
 * values in per cent.
 */
#include "Vtl15CmstModifiedRMSRelativeModifiedRMSCalculator.h"

#include <cmath>
#include <utility>

namespace Vtl15 {

Vtl15CmstModifiedRMSRelativeModifiedRMSCalculator::
    Vtl15CmstModifiedRMSRelativeModifiedRMSCalculator(
        QVector<const Vtl15ImstAggregateColumnModel*> components,
        const Vtl15ImstAggregateColumnModel* reference)
    : m_components(std::move(components))
    , m_reference(reference)
{
}

void Vtl15CmstModifiedRMSRelativeModifiedRMSCalculator::reset()
{
    m_sumC = 0;
    m_sumB = 0;
    m_count = 0;
}

void Vtl15CmstModifiedRMSRelativeModifiedRMSCalculator::add()
{
    double c = 0;
    // A null component turns the sum into NaN, and with it the result.
    for (const Vtl15ImstAggregateColumnModel* component : m_components)
        c += component ? std::pow(component->valueOrNaN(), 2) : qQNaN();
    // A row with all components zero counts in neither sum, so its reference is dropped too.
    if (c == 0.0)
        return;
    m_sumC += std::pow(std::sqrt(c), 2);
    m_sumB += std::pow(m_reference->valueOrNaN(), 2);
    ++m_count;
}

double Vtl15CmstModifiedRMSRelativeModifiedRMSCalculator::result() const
{
    // Components 3 and 4 against reference 100 give 5 per cent; with no rows counted the result is
    // NaN.
    return std::sqrt(m_sumC / m_count) / std::sqrt(m_sumB / m_count) * 100.0;
}

} // namespace Vtl15
