#pragma once

#include "TimeTicks.h"
#include "Vtl15CmtDateTime.h"

#include <QtCore/QDebug>
#include <QtCore/QtGlobal>

namespace Vtl15 {

// A time as a signed offset in 100 us units from 00:00:00 UTC of a reference day, stored biased by
// 2^31 so that stored values order as the offsets do; all ones is the invalid stamp. The stored
// form of PQA headers, oscillogram records and log records. A plain value.
class Vtl15CmtDayTimeStamp
{
public:
    static constexpr quint32 kBias = 0x80000000u;
    static constexpr quint32 kInvalidRaw = 0xFFFFFFFFu;
    static constexpr quint32 kUnitsPerDay = 864000000u;
    static constexpr quint32 kUnitsPerSecond = 10000u;
    static constexpr quint64 kNanosecondsPerUnit = kNanosecondsPerTick;
    static constexpr quint64 kNanosecondsPerDay = 86400000000000ull;

    constexpr explicit Vtl15CmtDayTimeStamp(quint32 raw = kInvalidRaw)
        : m_raw(raw)
    {
    }
    // The stamp of t relative to the start of the UTC day in which day lies.
    Vtl15CmtDayTimeStamp(Vtl15CmtDateTime day, Vtl15CmtDateTime t);

    constexpr quint32 raw() const { return m_raw; }
    constexpr bool isValid() const { return m_raw != kInvalidRaw; }
    // The stored form of the same instant relative to a reference day that many days earlier.
    quint32 shiftedByDays(qint32 days) const;
    // The stored form of a signed offset; applied to a stored form it gives the offset back.
    static constexpr quint32 biased(quint32 value) { return value + kBias; }

    // The instant for the start of its reference day: the invalid date-time when it would lie
    // before the epoch. The invalid stamp is not tested.
    Vtl15CmtDateTime dateTime(Vtl15CmtDateTime dayStart) const;
    // The start of the UTC day in which t lies.
    static Vtl15CmtDateTime dayStartOf(Vtl15CmtDateTime t);

    constexpr bool operator==(Vtl15CmtDayTimeStamp other) const { return m_raw == other.m_raw; }
    constexpr bool operator!=(Vtl15CmtDayTimeStamp other) const { return m_raw != other.m_raw; }

private:
    quint32 m_raw = kInvalidRaw;
};

// "ts--invalid--" or "ts<raw>", without a following space (the stream stays in no-space mode).
QDebug operator<<(QDebug debug, Vtl15CmtDayTimeStamp stamp);

} // namespace Vtl15
