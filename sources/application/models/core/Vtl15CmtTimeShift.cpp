/*
 * Applies a stored shift to a date-time, with one branch per sign because the nanosecond counts
 * are unsigned.
 */
#include "Vtl15CmtTimeShift.h"

#include "TimeTicks.h"

#include <limits>

namespace Vtl15 {

Vtl15CmtDateTime operator+(Vtl15CmtDateTime t, Vtl15CmtTimeShift shift)
{
    const quint64 at = t.nanoseconds();
    // The invalid shift is not tested here; it counts as 2^31 - 1 ticks forward.
    const qint64 ticks = shift.ticks();
    if (ticks >= 0) {
        const quint64 forward = ticksToNanoseconds(quint64(ticks));
        return Vtl15CmtDateTime(at >= std::numeric_limits<quint64>::max() - forward
                                    ? std::numeric_limits<quint64>::max()
                                    : at + forward);
    }
    const quint64 back = ticksToNanoseconds(quint64(-ticks));
    return Vtl15CmtDateTime(back > at ? 0 : at - back);
}

} // namespace Vtl15
