#pragma once

#include "Vtl15CmtDateTime.h"

#include <QtCore/QtGlobal>

namespace Vtl15 {

// The time unit of the analyzers' records and of the archive's time keys: 100 us. Every decoder
// and index counts its ticks through these, so that the unit is written once.
constexpr quint64 kNanosecondsPerTick = 100000;

// The nanoseconds of a count of ticks.
constexpr quint64 ticksToNanoseconds(quint64 ticks)
{
    return ticks * kNanosecondsPerTick;
}

// The whole ticks in a count of nanoseconds (the rest is dropped).
constexpr quint64 nanosecondsToTicks(quint64 nanoseconds)
{
    return nanoseconds / kNanosecondsPerTick;
}

// The whole ticks of t since 1970-01-01 UTC.
inline quint64 ticksOf(Vtl15CmtDateTime t)
{
    return nanosecondsToTicks(t.nanoseconds());
}

// The instant that many ticks after start.
inline Vtl15CmtDateTime afterTicks(Vtl15CmtDateTime start, quint64 ticks)
{
    return Vtl15CmtDateTime(start.nanoseconds() + ticksToNanoseconds(ticks));
}

} // namespace Vtl15
