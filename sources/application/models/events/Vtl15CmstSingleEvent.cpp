/*
 * Joins an event identifier, which knows only times of day, with calendar days to get full time
 * stamps. The constructor does this once, and the other methods read the stored result. The value
 * getters decide by measure type which meaning the identifier's two floats have and return the
 * no-value float for the others.
 */
#include "Vtl15CmstSingleEvent.h"

#include "Vtl15CegValueTypeNamer.h"
#include "Vtl15CmgValueMacroType.h"
#include "Vtl15NumericUtilities.h"

#include <QtCore/QDebug>

#include <cstring>

namespace Vtl15 {

namespace {

// Cuts the time of day off by the remainder of a whole day; an instant that is already a day's
// start stays as it is.
Vtl15CmtDateTime startOfDay(const Vtl15CmtDateTime& day)
{
    return Vtl15CmtDateTime(day.nanoseconds() - day.nanoseconds() % Vtl15CmstSingleEvent::kDayNs);
}

// A field of 36000 is 3.6 s; the product is formed in 64 bits, where the largest 32-bit field
// still fits.
Vtl15CmtDateTimeSpan timeOfDay(quint32 field)
{
    return Vtl15CmtDateTimeSpan(quint64(field) * Vtl15CmstEventId::kTimeUnitNs);
}

} // namespace

Vtl15CmstSingleEvent::Vtl15CmstSingleEvent(const Vtl15CmstEventId& eventId,
                                           const Vtl15CmtDateTime& beginDay,
                                           const Vtl15CmtDateTime& endDay)
    : m_eventId(eventId)
{
    // Without its presence bit a field is not a time of day, so the stamp stays unset here.
    if (eventId.hasBeginTime())
        m_begin = startOfDay(beginDay) + timeOfDay(eventId.beginField());
    if (eventId.hasEndTime())
        m_end = startOfDay(endDay) + timeOfDay(eventId.endField());
    if (eventId.measureType() == MTVoltageTransient) {
        // A transient's second value holds the sub-unit offsets of its begin and end.
        const float second = eventId.secondValue();
        quint32 offsets = 0;
        // Copies the bits of the float, since a conversion would change them. The low half belongs
        // to the begin, the high half to the end: 0x00030002 adds 20 ns and 30 ns.
        std::memcpy(&offsets, &second, sizeof offsets);
        m_begin += Vtl15CmtDateTimeSpan(quint64(offsets & 0xFFFF) * kTransientOffsetUnitNs);
        m_end += Vtl15CmtDateTimeSpan(quint64(offsets >> 16) * kTransientOffsetUnitNs);
    }
}

// The stamps are compared too, because events on different days can have equal identifiers.
bool Vtl15CmstSingleEvent::operator==(const Vtl15CmstSingleEvent& other) const
{
    return m_eventId == other.m_eventId && m_begin == other.m_begin && m_end == other.m_end;
}

// The open flags play no part. An unset end is not later than a valid begin and so gives 0, as do
// equal stamps.
Vtl15CmtDateTimeSpan Vtl15CmstSingleEvent::duration() const
{
    if (m_begin.isValid() && m_begin < m_end)
        return m_end - m_begin;
    return Vtl15CmtDateTimeSpan();
}

// Stricter than the identifier's hasBeginTime(): an open begin gives false although begin() may
// still return a stamp.
bool Vtl15CmstSingleEvent::hasBegin() const
{
    return !m_eventId.isBeginOpen() && m_begin.isValid();
}

bool Vtl15CmstSingleEvent::hasEnd() const
{
    return !m_eventId.isEndOpen() && m_end.isValid();
}

float Vtl15CmstSingleEvent::extremeValue() const
{
    return m_eventId.measureType() == MTRVC ? invalidFloat() : m_eventId.firstValue();
}

// A transient's second value is excluded because its bits are the time offsets used by the
// constructor, not a measured quantity.
float Vtl15CmstSingleEvent::averageValue() const
{
    const MeasureType type = m_eventId.measureType();
    return (type == MTRVC || type == MTVoltageTransient) ? invalidFloat() : m_eventId.secondValue();
}

float Vtl15CmstSingleEvent::rvcFirstValue() const
{
    return m_eventId.measureType() == MTRVC ? m_eventId.firstValue() : invalidFloat();
}

float Vtl15CmstSingleEvent::rvcSecondValue() const
{
    return m_eventId.measureType() == MTRVC ? m_eventId.secondValue() : invalidFloat();
}

QDebug operator<<(QDebug debug, const Vtl15CmstSingleEvent& event)
{
    const Vtl15CmstEventId& id = event.eventId();
    debug << Vtl15CmgValueMacroType(id.measureType(), id.channel(), id.selector());
    debug << id.valueType().hash() << event.begin() << event.end() << id;
    return debug;
}

} // namespace Vtl15
