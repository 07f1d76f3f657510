/*
 * Measures how long an aggregate record lasts, either from its predecessor's time or, for a record
 * without one, from its averaging code. Both ways end in ticksOf, which caps the result at 32
 * bits.
 */
#include "R26AggregateSpan.h"

#include "TimeTicks.h"
#include "Vtl15AveragingSpan.h"

#include <QtCore/QtDebug>

#include <limits>

namespace Vtl15 {

namespace {

constexpr quint8 kFirstDefaultAveraging = 3;
constexpr quint8 kLastDefaultAveraging = 17;

quint32 ticksOf(quint64 nanoseconds)
{
    // Five days are 4,320,000,000 ticks, above the 4,294,967,295 that fit, so they come out as
    // that maximum.
    const quint64 ticks = nanosecondsToTicks(nanoseconds);
    return ticks > std::numeric_limits<quint32>::max() ? std::numeric_limits<quint32>::max()
                                                       : quint32(ticks);
}

} // namespace

quint32 r26AggregateSpanTicks(Vtl15CmtDateTime time, bool hasPrevious, Vtl15CmtDateTime previous,
                              quint8 averaging)
{
    if (!hasPrevious) {
        if (averaging < kFirstDefaultAveraging || averaging > kLastDefaultAveraging) {
            qWarning() << "Unhandled value" << int(averaging);
            return 0;
        }
        // The nominal frequency matters only for the period codes, which are refused above.
        return ticksOf(averagingSpan(0, Averaging(averaging)).nanoseconds());
    }
    // Checked before subtracting, since the unsigned difference would wrap to a huge span.
    if (!(previous < time)) {
        qWarning() << "invalid times" << previous.nanoseconds() << time.nanoseconds();
        return 0;
    }
    return ticksOf(time.nanoseconds() - previous.nanoseconds());
}

} // namespace Vtl15
