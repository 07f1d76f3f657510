#pragma once

#include "Vtl15CmstEventId.h"

namespace Vtl15 {

// How far a stored event record reaches within its day.
enum EventStatus : quint8 {
    EventStatus_Continuation = 0,
    EventStatus_Begin = 1,
    EventStatus_End = 2,
    EventStatus_WholeEvent = 3
};

// Ticks of the event records: 100 us since the start of the record's UTC day.
constexpr quint32 kEventTicksPerDay = 864000000u;
constexpr quint32 kEventLastTickOfDay = kEventTicksPerDay - 1;
constexpr quint64 kEventDayNs = 86400ull * 1000 * 1000 * 1000;
constexpr quint64 kEventTickNs = 100000;
// Bytes of one stored event record.
constexpr int kEventRecordBytes = 20;
// Low half of a chain reference that names no last day.
constexpr quint32 kEventNoDay = 0xFFFF;

inline EventStatus eventStatusOf(const Vtl15CmstEventId& record)
{
    return EventStatus(record.flags() & Vtl15CmstEventId::kTimeBits);
}

// The record with new status, missing bits and integers; tag, measure, channel, value byte and
// both floats kept.
inline Vtl15CmstEventId eventRecordWith(const Vtl15CmstEventId& record, quint8 status,
                                        bool beginMissing, bool endMissing, quint32 first,
                                        quint32 second)
{
    return Vtl15CmstEventId(record.tag(), quint8(record.measureType()), record.channel(), status,
                            beginMissing ? 1 : 0, endMissing ? 1 : 0, record.selector(), first,
                            second, record.firstValue(), record.secondValue());
}

// Start of the UTC day of t.
inline quint64 eventDayStartNs(quint64 t)
{
    return t - t % kEventDayNs;
}

} // namespace Vtl15
