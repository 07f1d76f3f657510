/*
 * Answers the convenience queries through the virtual macroTypes(), page() and events() of the
 * concrete reader, and holds the helpers of a presence scan. checksShortEvents() decides from the
 * filter whether short events matter; addPresence() takes that answer with one event, collects
 * flags and tells when the scan can stop. The channel set is the only state kept here.
 */
#include "Vtl15IestEventsReader.h"

#include <QtCore/QDebug>

#include <algorithm>

namespace Vtl15 {

namespace {

constexpr quint8 kRapidVoltageChange = 37;
constexpr quint8 kVoltage = 0;
constexpr quint8 kTransient = 35;
// Voltage events lasting at most this long set the short-event flag.
constexpr quint64 kShortEventNs = 100ull * 1000 * 1000 * 1000;

} // namespace

Vtl15IestEventsReader::~Vtl15IestEventsReader() = default;

bool Vtl15IestEventsReader::hasMeasureType37() const
{
    const Filter types = macroTypes();
    return std::any_of(types.cbegin(), types.cend(), [](const Vtl15CmgValueMacroType& type) {
        return quint8(type.measureType()) == kRapidVoltageChange;
    });
}

Vtl15IestEventsReader::Events
Vtl15IestEventsReader::firstEvents(Vtl15CmtDateTime start, qint64 count, const Filter& filter) const
{
    if (count <= 0)
        return Events();
    return page(start, 0, count - 1, filter);
}

Vtl15IestEventsReader::Events
Vtl15IestEventsReader::allEvents(const Vtl15CmtDateTimeRange& range) const
{
    return events(range, macroTypes());
}

QSet<quint8> Vtl15IestEventsReader::channels() const
{
    // A separate flag marks the set as computed, so that an empty set is kept too; macro types
    // that appear after the first call are not picked up.
    if (!m_channelsKnown) {
        const Filter types = macroTypes();
        for (const Vtl15CmgValueMacroType& type : types)
            m_channels.insert(quint8(type.channel()));
        m_channelsKnown = true;
    }
    return m_channels;
}

bool Vtl15IestEventsReader::checksShortEvents(const Filter& filter)
{
    static const quint8 kVoltageValues[] = {1, 17, 2, 18, 3, 19};
    static const quint8 kTransientValues[] = {2, 4};
    // One key of channels 3 to 10 is enough. With keys of channels 0 to 2 only, the answer is
    // false and addPresence() stops at the first event inside the range.
    for (quint8 channel = 3; channel <= 10; ++channel) {
        for (quint8 value : kVoltageValues) {
            if (filter.contains(Vtl15CmgValueMacroType(kVoltage, channel, value)))
                return true;
        }
        for (quint8 value : kTransientValues) {
            if (filter.contains(Vtl15CmgValueMacroType(kTransient, channel, value)))
                return true;
        }
    }
    return false;
}

bool Vtl15IestEventsReader::addPresence(const Vtl15CmstSingleEvent& event,
                                        const Vtl15CmtDateTimeRange& range, bool checkShort,
                                        quint16& flags)
{
    // Both comparisons are strict: an event that begins exactly at the range's begin adds no flag
    // and the scan goes on.
    if (!event.hasBegin() || !event.hasEnd() || !(range.begin() < event.begin())
        || !(event.end() < range.end()))
        return false;
    flags |= kEventInsideFlag;
    if (!checkShort)
        return true;
    if (event.end() < event.begin())
        qWarning() << " rFrom:" << event.begin() << ">"
                   << " rTo:" << event.end();
    // A voltage event of 150 s leaves only kEventInsideFlag set and returns false, so that a later
    // event of at most 100 s can still add the second flag.
    if (quint8(event.eventId().measureType()) == kVoltage
        && event.duration().nanoseconds() <= kShortEventNs) {
        flags |= kShortVoltageEventFlag;
        return true;
    }
    return false;
}

Vtl15CmgValueMacroType Vtl15IestEventsReader::macroTypeOf(const Vtl15CmstEventId& eventId)
{
    return Vtl15CmgValueMacroType(quint8(eventId.measureType()), eventId.channel(),
                                  eventId.selector());
}

} // namespace Vtl15
