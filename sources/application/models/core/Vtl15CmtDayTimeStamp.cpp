/*
 * Converts between instants and the biased 32-bit stamps by integer division into 100 us units;
 * parts of a unit are dropped.
 */
#include "Vtl15CmtDayTimeStamp.h"

#include <limits>

namespace Vtl15 {

// The bias is added in 64 bits before narrowing, so a time before the day start lands below 2^31:
// one second before gives 2^31 - 10000. Only offsets within about 2.48 days fit.
Vtl15CmtDayTimeStamp::Vtl15CmtDayTimeStamp(Vtl15CmtDateTime day, Vtl15CmtDateTime t)
    : m_raw(quint32(t.nanoseconds() / kNanosecondsPerUnit
                    - dayStartOf(day).nanoseconds() / kNanosecondsPerUnit + kBias))
{
}

quint32 Vtl15CmtDayTimeStamp::shiftedByDays(qint32 days) const
{
    // Unsigned wrap-around makes negative days work: -1 takes 864000000 units off.
    return quint32(days) * kUnitsPerDay + m_raw;
}

Vtl15CmtDateTime Vtl15CmtDayTimeStamp::dateTime(Vtl15CmtDateTime dayStart) const
{
    const quint64 offset = quint64(m_raw) * kNanosecondsPerUnit;
    const quint64 start = dayStart.nanoseconds();
    const quint64 sum = start > std::numeric_limits<quint64>::max() - offset
        ? std::numeric_limits<quint64>::max()
        : start + offset;
    // Taken off last, so a negative offset never underflows on the way.
    const quint64 bias = quint64(kBias) * kNanosecondsPerUnit;
    return sum < bias ? Vtl15CmtDateTime() : Vtl15CmtDateTime(sum - bias);
}

Vtl15CmtDateTime Vtl15CmtDayTimeStamp::dayStartOf(Vtl15CmtDateTime t)
{
    return Vtl15CmtDateTime(t.nanoseconds() / kNanosecondsPerDay * kNanosecondsPerDay);
}

QDebug operator<<(QDebug debug, Vtl15CmtDayTimeStamp stamp)
{
    debug.nospace();
    if (!stamp.isValid())
        debug << "ts--invalid--";
    else
        debug << "ts" << stamp.raw();
    return debug;
}

} // namespace Vtl15
