#include "Vtl15CmtDateTimeRangeSet.h"

#include <algorithm>

namespace Vtl15 {

void Vtl15CmtDateTimeRangeSet::add(const Vtl15CmtDateTimeRange& range)
{
    const Vtl15CmtDateTime from = range.begin();
    const Vtl15CmtDateTime to = range.end();
    // Ranges added in time order: one that begins behind the last range, or where it ends,
    // goes at the end without a search.
    if (!(to < from) && (m_boundaries.isEmpty() || m_boundaries.constLast() < from)) {
        m_boundaries.append(from);
        m_boundaries.append(to);
        return;
    }
    if (!(to < from) && m_boundaries.constLast() == from) {
        m_boundaries.last() = to;
        return;
    }
    const auto first = std::lower_bound(m_boundaries.begin(), m_boundaries.end(), from);
    const auto last = std::upper_bound(m_boundaries.begin(), m_boundaries.end(), to);
    const int firstPosition = int(first - m_boundaries.begin());
    const int lastPosition = int(last - m_boundaries.begin());
    // An even position is outside every range: that end of the new range becomes a boundary.
    const bool fromOutside = firstPosition % 2 == 0;
    const bool toOutside = lastPosition % 2 == 0;
    m_boundaries.erase(first, last);
    int insertAt = firstPosition;
    if (fromOutside)
        m_boundaries.insert(insertAt++, from);
    if (toOutside)
        m_boundaries.insert(insertAt, to);
}

bool Vtl15CmtDateTimeRangeSet::contains(Vtl15CmtDateTime instant) const
{
    const auto found = std::lower_bound(m_boundaries.begin(), m_boundaries.end(), instant);
    return (found - m_boundaries.begin()) % 2 == 1;
}

bool Vtl15CmtDateTimeRangeSet::intersects(const Vtl15CmtDateTimeRange& range) const
{
    const auto begin = std::lower_bound(m_boundaries.begin(), m_boundaries.end(), range.begin());
    if ((begin - m_boundaries.begin()) % 2 == 1)
        return true;
    const auto end = std::lower_bound(begin, m_boundaries.end(), range.end());
    return begin != end;
}

QList<Vtl15CmtDateTimeRange> Vtl15CmtDateTimeRangeSet::ranges() const
{
    QList<Vtl15CmtDateTimeRange> result;
    for (int i = 0; i + 1 < m_boundaries.size(); i += 2)
        result.append(Vtl15CmtDateTimeRange(m_boundaries.at(i), m_boundaries.at(i + 1)));
    return result;
}

} // namespace Vtl15
