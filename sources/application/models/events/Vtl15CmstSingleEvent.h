#pragma once

#include "Vtl15CmstEventId.h"

#include "Vtl15CmtDateTime.h"
#include "Vtl15CmtDateTimeSpan.h"

#include <QtCore/QMetaType>
#include <QtCore/QVector>

class QDebug;

namespace Vtl15 {

// A recorded event with full time stamps: its identifier joined with the calendar days of its
// begin and end. The element of the event lists; a begin or end of 0 means unset.
class Vtl15CmstSingleEvent final
{
public:
    static constexpr quint64 kDayNs = 86400ull * 1000 * 1000 * 1000;
    // The two halves of a transient's second value count in units of 10 ns.
    static constexpr quint64 kTransientOffsetUnitNs = 10;

    Vtl15CmstSingleEvent() = default;
    // Only the days of beginDay and endDay count; the identifier's times of day are added.
    Vtl15CmstSingleEvent(const Vtl15CmstEventId& eventId, const Vtl15CmtDateTime& beginDay,
                         const Vtl15CmtDateTime& endDay);

    bool operator==(const Vtl15CmstSingleEvent& other) const;
    bool operator!=(const Vtl15CmstSingleEvent& other) const { return !(*this == other); }

    const Vtl15CmstEventId& eventId() const { return m_eventId; }
    Vtl15CmtDateTime begin() const { return m_begin; }
    Vtl15CmtDateTime end() const { return m_end; }

    // End minus begin when the begin is set and lies before the end, else 0.
    Vtl15CmtDateTimeSpan duration() const;
    // Set and not open.
    bool hasBegin() const;
    bool hasEnd() const;

    // The first value; no value for an RVC event.
    float extremeValue() const;
    // The second value; no value for RVC and transient events.
    float averageValue() const;
    // The two RVC quantities; no value for every other event.
    float rvcFirstValue() const;
    float rvcSecondValue() const;

private:
    Vtl15CmstEventId m_eventId;
    Vtl15CmtDateTime m_begin;
    Vtl15CmtDateTime m_end;
};

// Macro type, value-type hash, begin, end and the identifier's log text.
QDebug operator<<(QDebug debug, const Vtl15CmstSingleEvent& event);

} // namespace Vtl15

Q_DECLARE_METATYPE(Vtl15::Vtl15CmstSingleEvent)
