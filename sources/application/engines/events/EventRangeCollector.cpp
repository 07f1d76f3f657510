/*
 * Keeps the offered events that pass a time filter in a map whose key gives both the order of the
 * result and the removal of duplicates.
 */
#include "EventRangeCollector.h"

namespace Vtl15 {

EventRangeCollector::EventRangeCollector(Filter filter, const Vtl15CmtDateTimeRange& range)
    : m_filter(filter)
    , m_begin(range.begin().nanoseconds())
    , m_end(range.end().nanoseconds())
{
}

bool EventRangeCollector::offer(const Vtl15CmstSingleEvent& event)
{
    const quint64 b = event.begin().nanoseconds();
    const quint64 e = event.end().nanoseconds();
    // With a range of 100 to 200, an event from 50 to 100 passes Filter_Overlap but not
    // Filter_Begin.
    const bool kept = m_filter == Filter_All
        || (m_filter == Filter_Overlap ? (b <= m_end && e >= m_begin)
                                       : (m_begin <= b && b <= m_end));
    if (!kept)
        return false;
    const Vtl15CmstEventId& id = event.eventId();
    // emplace leaves an existing entry alone, so the first event with a key stays.
    m_events.emplace(Key(b, quint8(id.measureType()), id.selector(), id.channel(), e), event);
    return true;
}

QVector<Vtl15CmstSingleEvent> EventRangeCollector::events() const
{
    QVector<Vtl15CmstSingleEvent> result;
    result.reserve(int(m_events.size()));
    for (const auto& entry : m_events)
        result.append(entry.second);
    return result;
}

} // namespace Vtl15
