/*
 * Answers event queries by scanning the marked list from start to end on every call. listed()
 * supplies the events, and matches() with a time test selects them. Counting, searching, paging,
 * presence flags and visiting all build on events(), so a change to its selection or order reaches
 * each of them.
 */
#include "Vtl15CestEventsMarkedReader.h"

#include "EventVisitor.h"
#include "Vtl15CmstEventsMarkers.h"

#include <QtCore/QDebug>

#include <algorithm>

namespace Vtl15 {

Vtl15CestEventsMarkedReader::Vtl15CestEventsMarkedReader(
    QSharedPointer<const Vtl15CmstEventsMarkers> markers, const Vtl15CmtDateTimeRange& range,
    int passivePowerMethod)
    : m_markers(std::move(markers))
    , m_range(range)
    , m_passivePowerMethod(passivePowerMethod)
{
}

Vtl15IestEventsReader::Events Vtl15CestEventsMarkedReader::listed() const
{
    // The one place that tests for missing markers; the queries above it simply see an empty list.
    return m_markers ? m_markers->events() : Events();
}

bool Vtl15CestEventsMarkedReader::matches(const Filter& filter, const Vtl15CmstSingleEvent& event)
{
    // The first test finds the type on the event's own channel, the second the quantity on any
    // channel; an event passing both is still listed once.
    return filter.contains(macroTypeOf(event.eventId()))
        || filter.contains(Vtl15CmgValueMacroType::fromValueType(event.eventId().valueType()));
}

Vtl15IestEventsReader::Filter Vtl15CestEventsMarkedReader::macroTypes() const
{
    Filter types;
    for (const Vtl15CmstSingleEvent& event : listed())
        types.insert(macroTypeOf(event.eventId()));
    return types;
}

Vtl15IestEventsReader::Events
Vtl15CestEventsMarkedReader::events(const Vtl15CmtDateTimeRange& range, const Filter& filter) const
{
    Events result;
    for (const Vtl15CmstSingleEvent& event : listed()) {
        // An overlap test with both ends inclusive: for a range from 10 to 20, an event from 5 to
        // 10 is listed and one from 5 to 9 is not.
        if (matches(filter, event) && event.begin() <= range.end() && event.end() >= range.begin())
            result.append(event);
    }
    return result;
}

qint64 Vtl15CestEventsMarkedReader::count(const Vtl15CmtDateTimeRange& range,
                                          const Filter& filter) const
{
    return events(range, filter).size();
}

qint64 Vtl15CestEventsMarkedReader::indexOf(const Vtl15CmtDateTimeRange& range,
                                            const Filter& filter, Vtl15CmtDateTime t,
                                            const Vtl15CmgValueMacroType& m) const
{
    // The result is a position in this filtered list, not in the marker list. As the list is not
    // sorted by time, the hit is the first in list order and not necessarily the earliest after t.
    const Events found = events(range, filter);
    for (int i = 0; i < found.size(); ++i) {
        if (found[i].begin() >= t && macroTypeOf(found[i].eventId()) == m)
            return i;
    }
    return -1;
}

quint16 Vtl15CestEventsMarkedReader::presenceFlags(const Vtl15CmtDateTimeRange& range,
                                                   const Filter& filter) const
{
    quint16 flags = 0;
    const bool checkShort = checksShortEvents(filter);
    for (const Vtl15CmstSingleEvent& event : events(range, filter)) {
        // Flags collect over the events until addPresence() returns true, which ends the scan
        // early.
        if (addPresence(event, range, checkShort, flags))
            break;
    }
    return flags;
}

Vtl15IestEventsReader::Events Vtl15CestEventsMarkedReader::page(Vtl15CmtDateTime start,
                                                                qint64 first, qint64 last,
                                                                const Filter& filter) const
{
    const Vtl15CmtDateTime limit = Vtl15CmtDateTime::maximum();
    // Keeps the range built below from having its begin after its end.
    if (start > limit) {
        qWarning() << " rFrom:" << start << ">"
                   << " rTo:" << limit;
        start = limit;
    }
    if (last < first || first < 0)
        return Events();
    const Events found = events(Vtl15CmtDateTimeRange(start, limit), filter);
    if (first >= found.size())
        return Events();
    // Positions first to last are inclusive, and the count is cut at the list's end: with 10
    // events, first 8 and last 12, the smaller of 5 and 2 gives 2 events. The tests above ensure
    // that first lies inside the list.
    return found.mid(int(first), int(std::min<qint64>(last - first + 1, found.size() - first)));
}

Vtl15IestEventsReader::Events
Vtl15CestEventsMarkedReader::eventsBeginningIn(const Vtl15CmtDateTimeRange& range,
                                               const Filter& filter) const
{
    Events result;
    for (const Vtl15CmstSingleEvent& event : listed()) {
        // Only the begin has to lie in the range, so an event that began earlier and reaches into
        // it is left out here, though events() lists it.
        if (matches(filter, event) && range.begin() <= event.begin()
            && event.begin() <= range.end())
            result.append(event);
    }
    return result;
}

Vtl15IestEventsReader::Events Vtl15CestEventsMarkedReader::eventsAt(Vtl15CmtDateTime t) const
{
    Events result;
    for (const Vtl15CmstSingleEvent& event : listed()) {
        // No filter applies: every marked event whose span holds t is returned, including one that
        // begins or ends exactly at t.
        if (event.begin() <= t && t <= event.end())
            result.append(event);
    }
    return result;
}

quint16 Vtl15CestEventsMarkedReader::visit(const Filter& measures,
                                           const Vtl15CmtDateTimeRange& range,
                                           EventVisitor& visitor) const
{
    for (const Vtl15CmstSingleEvent& event : events(range, measures)) {
        if (visitor.accept(event))
            break;
    }
    return visitor.flags();
}

} // namespace Vtl15
