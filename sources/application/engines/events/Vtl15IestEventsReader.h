#pragma once

#include "Vtl15CmgValueMacroType.h"
#include "Vtl15CmstSingleEvent.h"
#include "Vtl15CmtDateTimeRange.h"
#include "Vtl15Status.h"

#include <QtCore/QSet>
#include <QtCore/QVector>

namespace Vtl15 {

// The events of a recording as the events table, the event plots and the navigation of the
// analysis ask for them: how many events of chosen macro types fall in a range, which they are,
// which one stands at a position of the sorted list, which are in progress at an instant. A
// filter is a set of macro types; an event matches when the macro type of its measure type,
// channel and value byte is in the set. Lists are sorted by begin (events without begin first),
// then measure type, value byte and channel, each event once. A detached reader answers with
// empty lists, 0 and -1. Used by one thread at a time.
class Vtl15IestEventsReader
{
public:
    using Filter = QSet<Vtl15CmgValueMacroType>;
    using Events = QVector<Vtl15CmstSingleEvent>;

    // Low byte of presenceFlags(): a matching event with known begin and end lies strictly inside
    // the range; high byte: such a voltage event lasts at most 100 s.
    static constexpr quint16 kEventInsideFlag = 0x0001;
    static constexpr quint16 kShortVoltageEventFlag = 0x0100;

    virtual ~Vtl15IestEventsReader();

    virtual Status attach() = 0;
    virtual Status detach() = 0;
    // The macro types the reader can deliver.
    virtual Filter macroTypes() const = 0;
    // Matching events that intersect the range.
    virtual qint64 count(const Vtl15CmtDateTimeRange& range, const Filter& filter) const = 0;
    // Position, in the sorted list of the range's matching events, of the first event of macro
    // type m that begins at or after t; -1 when there is none.
    virtual qint64 indexOf(const Vtl15CmtDateTimeRange& range, const Filter& filter,
                           Vtl15CmtDateTime t, const Vtl15CmgValueMacroType& m) const = 0;
    virtual Events events(const Vtl15CmtDateTimeRange& range, const Filter& filter) const = 0;
    virtual quint16 presenceFlags(const Vtl15CmtDateTimeRange& range,
                                  const Filter& filter) const = 0;
    // The matching events from start on, positions first to last inclusive.
    virtual Events page(Vtl15CmtDateTime start, qint64 first, qint64 last,
                        const Filter& filter) const = 0;
    virtual Events eventsBeginningIn(const Vtl15CmtDateTimeRange& range,
                                     const Filter& filter) const = 0;
    // Events of every type in progress at t (begun before t, not ended before t).
    virtual Events eventsAt(Vtl15CmtDateTime t) const = 0;
    // The event with its begin, for an event handed out without one; the event itself when it
    // has its begin or the begin cannot be found.
    virtual Vtl15CmstSingleEvent completeEvent(const Vtl15CmstSingleEvent& event) const = 0;
    virtual Vtl15CmtDateTimeRange range() const = 0;
    // The recording's reactive-power calculation method.
    virtual int passivePowerMethod() const = 0;
    // True when a macro type of macroTypes() is a rapid voltage change (measure type 37).
    virtual bool hasMeasureType37() const;

    // page(start, 0, count - 1, filter); empty for count 0.
    Events firstEvents(Vtl15CmtDateTime start, qint64 count, const Filter& filter) const;
    // events() of every macro type the reader delivers.
    Events allEvents(const Vtl15CmtDateTimeRange& range) const;
    // The channels of macroTypes(), computed on first use and kept.
    QSet<quint8> channels() const;

    // The macro type a filter compares an event with.
    static Vtl15CmgValueMacroType macroTypeOf(const Vtl15CmstEventId& eventId);

protected:
    // Whether the filter holds a voltage or transient key of a phase-to-phase or further channel,
    // whose short events presenceFlags() tells apart.
    static bool checksShortEvents(const Filter& filter);
    // One event of a presence scan: adds its flags; true when the scan can stop.
    static bool addPresence(const Vtl15CmstSingleEvent& event, const Vtl15CmtDateTimeRange& range,
                            bool checkShort, quint16& flags);

private:
    mutable QSet<quint8> m_channels;
    mutable bool m_channelsKnown = false;
};

} // namespace Vtl15
