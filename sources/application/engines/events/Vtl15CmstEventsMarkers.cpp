/*
 * Keeps events in list order and emits signalDataChanged after every edit call, even one that
 * changes nothing; isMarked searches that list by value type and time.
 */
#include "Vtl15CmstEventsMarkers.h"

namespace Vtl15 {

void Vtl15CmstEventsMarkers::addEvent(const Vtl15CmstSingleEvent& event)
{
    if (!m_events.contains(event))
        m_events.append(event);
    emit signalDataChanged();
}

void Vtl15CmstEventsMarkers::insertEvent(const Vtl15CmstSingleEvent& before,
                                         const Vtl15CmstSingleEvent& event)
{
    const int at = m_events.indexOf(before);
    if (at < 0) {
        // addEvent appends and emits the signal itself, so returning here avoids a second one.
        addEvent(event);
        return;
    }
    m_events.insert(at, event);
    emit signalDataChanged();
}

void Vtl15CmstEventsMarkers::removeEvent(const Vtl15CmstSingleEvent& event)
{
    // Only the first match is removed.
    const int at = m_events.indexOf(event);
    if (at >= 0)
        m_events.remove(at);
    emit signalDataChanged();
}

void Vtl15CmstEventsMarkers::setEvents(const QVector<Vtl15CmstSingleEvent>& events)
{
    if (!m_events.isSharedWith(events))
        m_events = events;
    emit signalDataChanged();
}

bool Vtl15CmstEventsMarkers::isMarked(const Vtl15CmstSingleEvent& event) const
{
    const Vtl15CmgValueType valueType = event.eventId().valueType();
    for (const Vtl15CmstSingleEvent& listed : m_events) {
        // Only the end of the event counts, bounds included: a listed 10 to 20 marks 5 to 15 but
        // not 15 to 25.
        if (listed.eventId().valueType() == valueType && listed.begin() <= event.end()
            && listed.end() >= event.end())
            return true;
    }
    return false;
}

} // namespace Vtl15
