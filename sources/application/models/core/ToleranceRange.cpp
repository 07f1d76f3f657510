/*
 * Stores the two bounds as given; neither the constructor nor setBounds() orders or limits them.
 */
#include "ToleranceRange.h"

namespace CommonRepresentations {

ToleranceRange::ToleranceRange(double lower, double upper)
    : m_lower(lower)
    , m_upper(upper)
{
}

void ToleranceRange::setBounds(const QPair<double, double>& bounds)
{
    m_lower = bounds.first;
    m_upper = bounds.second;
}

} // namespace CommonRepresentations
