/*
 * Builds closed time ranges and answers questions about their middle, overlap and containment. The
 * constructor puts the two ends in order, and the overlap tests rely on that order.
 */
#include "Vtl15CmtDateTimeRange.h"

#include <QtCore/QDebug>

#include <algorithm>

namespace Vtl15 {

Vtl15CmtDateTimeRange::Vtl15CmtDateTimeRange(Vtl15CmtDateTime begin, Vtl15CmtDateTime end)
    : m_begin(begin)
    , m_end(end)
{
    if (end < begin) {
        qWarning() << " rFrom:" << begin << ">"
                   << " rTo:" << end;
        m_begin = end;
    }
}

Vtl15CmtDateTime Vtl15CmtDateTimeRange::center() const
{
    const quint64 begin = m_begin.nanoseconds();
    // Halved in double precision and truncated, as every caller of the time line expects.
    const quint64 half = quint64(double(span().nanoseconds()) / 2.0);
    if (half > Vtl15CmtDateTimeSpan::kSaturatedNs - begin)
        return Vtl15CmtDateTime(Vtl15CmtDateTimeSpan::kSaturatedNs);
    return Vtl15CmtDateTime(begin + half);
}

bool Vtl15CmtDateTimeRange::intersects(const Vtl15CmtDateTimeRange& other) const
{
    // Three tests suffice: if neither end of the other range lies in this one, an overlap is only
    // possible with this range wholly inside the other.
    return containsInstant(other.m_begin) || containsInstant(other.m_end)
        || other.containsInstant(m_end);
}

bool Vtl15CmtDateTimeRange::contains(const Vtl15CmtDateTimeRange& other) const
{
    return containsInstant(other.m_begin) && containsInstant(other.m_end);
}

Vtl15CmtDateTimeRange Vtl15CmtDateTimeRange::intersection(const Vtl15CmtDateTimeRange& a,
                                                          const Vtl15CmtDateTimeRange& b)
{
    const Vtl15CmtDateTime begin = std::max(a.m_begin, b.m_begin);
    const Vtl15CmtDateTime end = std::min(a.m_end, b.m_end);
    // Tested before constructing, since the constructor would log a warning and return a single
    // instant. Ranges that share one instant still give that instant.
    if (end < begin)
        return Vtl15CmtDateTimeRange();
    return Vtl15CmtDateTimeRange(begin, end);
}

QDebug operator<<(QDebug debug, const Vtl15CmtDateTimeRange& range)
{
    QDebugStateSaver saver(debug);
    debug.nospace().noquote() << "[" << range.begin().toLogString() << " - "
                              << range.end().toLogString() << "]";
    return debug;
}

} // namespace Vtl15
