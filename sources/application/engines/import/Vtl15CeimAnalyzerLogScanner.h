#pragma once

#include "Vtl15CmtDateTimeRangeSet.h"

#include <QtCore/QByteArray>
#include <QtCore/QPair>
#include <QtCore/QVector>

class QIODevice;

namespace Vtl15 {

// Reads an analyzer's text log for the time zone in force per measurement point ("I300" lines,
// 10-byte records: the line's time, then the UTC offset in minutes times 2 plus 1 with daylight
// saving) and for every resynchronisation of its clock ("I310" lines, 12-byte records: the line's
// time, then the signed shift in 100 us ticks plus 2^31). A start line ("M01p") directs the
// following time-zone lines to its point, an erasure line ("I15p") drops the point's earlier
// ones; an R18 log (a line holding "OQT-R18" and "I010") keeps no time zone. A time-zone line
// whose offset lies outside UTC-12:00 to UTC+14:00 is warned about and passed over. One thread.
class Vtl15CeimAnalyzerLogScanner
{
public:
    static constexpr int kTimeZoneRecordBytes = 10;
    static constexpr int kResyncRecordBytes = 12;
    // The point byte of time-zone lines before any start line.
    static constexpr quint8 kNoPoint = 255;

    using TimeZone = QPair<quint8, QByteArray>;

    // Scans the whole device (opened read-only here and closed again); the results of an earlier
    // scan are replaced. False when the device cannot be opened (the results are then empty).
    bool scan(QIODevice& device);

    // The time-zone records in log order with their 0-based point.
    const QVector<TimeZone>& timeZones() const { return m_timeZones; }
    // The clock-resynchronisation records, back to back in log order.
    const QByteArray& resyncRecords() const { return m_resyncs; }

    // The first record of the point; else the first record of the log; else empty.
    QByteArray timeZoneOf(quint8 point) const;

    // The clock jumps of resynchronisation records (as stored in "ths"): for each record at t
    // with a shift of s ticks the range between t and t - s. Bytes after the last whole record
    // are ignored.
    static Vtl15CmtDateTimeRangeSet timeShiftRanges(const QByteArray& resyncRecords);

private:
    QVector<TimeZone> m_timeZones;
    QByteArray m_resyncs;
};

} // namespace Vtl15
