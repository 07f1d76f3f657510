#pragma once

#include "Vtl15CmstSingleEvent.h"
#include "Vtl15CmtDateTimeRange.h"

#include <QtCore/QVector>

#include <map>
#include <tuple>

namespace Vtl15 {

// The last step of the event list queries: which converted events enter the result, in event
// order (begin, then measure type, value byte and channel), each once. Events that agree in all
// of these but end differently are distinct events and are both kept; of events that agree in
// their end too, the first one met is kept.
class EventRangeCollector
{
public:
    enum Filter {
        // Events overlapping the range (both ends belong to it).
        Filter_Overlap,
        // Events beginning in the range.
        Filter_Begin,
        // Every event offered (the range is not looked at).
        Filter_All
    };

    EventRangeCollector(Filter filter, const Vtl15CmtDateTimeRange& range);

    // True when the event passed the filter (whether new or not).
    bool offer(const Vtl15CmstSingleEvent& event);
    QVector<Vtl15CmstSingleEvent> events() const;

private:
    using Key = std::tuple<quint64, quint8, quint8, quint8, quint64>;

    Filter m_filter;
    quint64 m_begin = 0;
    quint64 m_end = 0;
    std::map<Key, Vtl15CmstSingleEvent> m_events;
};

} // namespace Vtl15
