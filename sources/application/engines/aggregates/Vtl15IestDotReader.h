#pragma once

#include "TimeTicks.h"
#include "Vtl15CmtDateTime.h"
#include "Vtl15CmtDateTimeRange.h"

#include <QtCore/QVector>

namespace Vtl15 {

// Reads the time stamps that mark stored data on a history band: for a range and the number of
// pixels it spans, about one time stamp per pixel, read from the grain indexes of the data. Each
// call stands alone; one thread at a time.
class Vtl15IestDotReader
{
public:
    // Time stamps of the indexes count this many nanoseconds.
    static constexpr quint64 kTickNs = kNanosecondsPerTick;
    // The pixel count that asks for every stored time stamp.
    static constexpr quint32 kAllPixels = ~quint32(0);

    virtual ~Vtl15IestDotReader() = default;

    // Ascending (or, for the explicit reader, index-ordered) time stamps; empty when nothing is
    // stored in the range. A pixel count of 0 counts as 1.
    virtual QVector<Vtl15CmtDateTime> dots(const Vtl15CmtDateTimeRange& range,
                                           quint32 pixelCount) = 0;

    // The finest grain level shown: floor(log2(ticks per pixel)), 0 below two ticks per pixel.
    static int level(const Vtl15CmtDateTimeRange& range, quint32 pixelCount);
    // The range bounds in index ticks (truncating).
    static quint64 tickOf(Vtl15CmtDateTime t) { return ticksOf(t); }
    static Vtl15CmtDateTime dateTimeOfTick(quint64 tick)
    {
        return Vtl15CmtDateTime::fromNanoseconds(ticksToNanoseconds(tick));
    }
};

} // namespace Vtl15
