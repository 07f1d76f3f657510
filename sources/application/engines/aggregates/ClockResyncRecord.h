#pragma once

#include "Vtl15CmtDateTime.h"
#include "Vtl15CmtDateTimeRange.h"

#include <QtCore/QByteArray>
#include <QtCore/QVector>

namespace Vtl15 {

// One record of the archive entry "ths": the time of an analyzer log line (8 bytes) and the clock
// shift d in 100 us units stored as d + 2^31 (unsigned 32 bits), little-endian.
class ClockResyncRecord
{
public:
    static constexpr int kStoredBytes = 12;
    static constexpr quint32 kShiftBias = 0x80000000u;

    ClockResyncRecord() = default;
    ClockResyncRecord(Vtl15CmtDateTime dateTime, quint32 storedShift);
    static ClockResyncRecord fromShift(Vtl15CmtDateTime dateTime, qint32 shiftTicks);

    Vtl15CmtDateTime dateTime() const { return m_dateTime; }
    quint32 storedShift() const { return m_storedShift; }
    QByteArray toStored() const;

    // The time the shift affects: [t - d, t] for a positive shift d, [t, t - d] otherwise, never
    // before the epoch.
    Vtl15CmtDateTimeRange resyncRange() const;
    // The ranges of every record of an entry; none when its size is not a multiple of 12.
    static QVector<Vtl15CmtDateTimeRange> rangesOf(const QByteArray& entry);

private:
    Vtl15CmtDateTime m_dateTime;
    quint32 m_storedShift = kShiftBias;
};

} // namespace Vtl15
