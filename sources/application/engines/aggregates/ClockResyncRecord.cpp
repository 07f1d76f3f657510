/*
 * Converts clock corrections between a biased stored shift and the time range each one affects.
 * The shift is kept unsigned with a bias added, so a value above the bias is a positive shift and
 * one below it a negative shift.
 */
#include "ClockResyncRecord.h"

#include "TimeTicks.h"

#include <QtCore/QDebug>
#include <QtCore/QtEndian>

#include <limits>

namespace Vtl15 {

namespace {

constexpr quint64 kBiasNs = ticksToNanoseconds(ClockResyncRecord::kShiftBias);

} // namespace

ClockResyncRecord::ClockResyncRecord(Vtl15CmtDateTime dateTime, quint32 storedShift)
    : m_dateTime(dateTime)
    , m_storedShift(storedShift)
{
}

ClockResyncRecord ClockResyncRecord::fromShift(Vtl15CmtDateTime dateTime, qint32 shiftTicks)
{
    // Widened before the bias is added, so a shift of -3 is stored as the bias less 3.
    return ClockResyncRecord(dateTime, quint32(qint64(shiftTicks) + kShiftBias));
}

QByteArray ClockResyncRecord::toStored() const
{
    QByteArray bytes(kStoredBytes, '\0');
    auto* data = reinterpret_cast<uchar*>(bytes.data());
    qToLittleEndian(m_dateTime.nanoseconds(), data);
    qToLittleEndian(m_storedShift, data + 8);
    return bytes;
}

Vtl15CmtDateTimeRange ClockResyncRecord::resyncRange() const
{
    const quint64 t = m_dateTime.nanoseconds();
    // Saturates instead of wrapping for times near the end of the 64-bit range.
    const quint64 s = t > std::numeric_limits<quint64>::max() - kBiasNs
        ? std::numeric_limits<quint64>::max()
        : t + kBiasNs;
    const quint64 shifted = ticksToNanoseconds(m_storedShift);
    const quint64 x = s >= shifted ? s - shifted : 0;
    quint64 from = t;
    quint64 to = x;
    // The bias cancels out: a shift of +3 ticks gives the range from t - 3 to t, and -3 gives t to
    // t + 3.
    if (m_storedShift > kShiftBias) {
        from = x;
        to = t;
    }
    // Saturation above can leave x before t, in which case the range collapses to a single
    // instant.
    if (from > to) {
        qWarning() << " rFrom:" << from << ">"
                   << " rTo:" << to;
        from = to;
    }
    return Vtl15CmtDateTimeRange(Vtl15CmtDateTime(from), Vtl15CmtDateTime(to));
}

QVector<Vtl15CmtDateTimeRange> ClockResyncRecord::rangesOf(const QByteArray& entry)
{
    QVector<Vtl15CmtDateTimeRange> ranges;
    // A partial record rejects the whole entry, giving the same empty list as an empty entry.
    if (entry.size() % kStoredBytes != 0)
        return ranges;
    const auto* data = reinterpret_cast<const uchar*>(entry.constData());
    for (int at = 0; at < entry.size(); at += kStoredBytes) {
        const ClockResyncRecord record(Vtl15CmtDateTime(qFromLittleEndian<quint64>(data + at)),
                                       qFromLittleEndian<quint32>(data + at + 8));
        ranges.append(record.resyncRange());
    }
    return ranges;
}

} // namespace Vtl15
