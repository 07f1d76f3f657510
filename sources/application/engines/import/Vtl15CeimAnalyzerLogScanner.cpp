/*
 * Reads an analyzer's log line by line and gathers two things: time zone records, each tied to the
 * measuring point active at that line, and clock resyncs packed as fixed-size records. scan fills
 * both and replaces the results of an earlier scan; timeZoneOf then picks the zone for a point.
 * timeShiftRanges works only on the bytes passed to it and turns resync records, in the layout
 * that resyncRecord writes, into the time ranges the clock jumps affected.
 */
#include "Vtl15CeimAnalyzerLogScanner.h"

#include "TimeTicks.h"
#include "TimeZoneRecord.h"
#include "Vtl15CmtDateTime.h"
#include "Vtl15CmtDateTimeRange.h"

#include <QtCore/QIODevice>
#include <QtCore/QRegularExpression>
#include <QtCore/QtDebug>
#include <QtCore/QtEndian>

namespace Vtl15 {

namespace {

// Added modulo 2^32, so that a signed shift is stored as an unsigned number: 0 becomes 2147483648
// and -250 becomes 2147483398. timeShiftRanges subtracts the same constant.
constexpr quint32 kShiftBias = 0x80000000u;
// The zones an analyzer can be set to: UTC-12:00 to UTC+14:00.
constexpr qint64 kWestmostZoneMinutes = -12 * 60;
constexpr qint64 kEastmostZoneMinutes = 14 * 60;

// The time of captures 1 to 7 (year, month, day, hour, minute, second, optional milliseconds),
// taken as UTC.
Vtl15CmtDateTime lineTime(const QRegularExpressionMatch& match)
{
    // A line without milliseconds leaves capture 7 empty, which converts to 0.
    Vtl15CmtDateTime time;
    time.setDateTime(quint16(match.captured(1).toUInt()), quint8(match.captured(2).toUInt()),
                     quint8(match.captured(3).toUInt()), quint8(match.captured(4).toUInt()),
                     quint8(match.captured(5).toUInt()), quint8(match.captured(6).toUInt()),
                     quint16(match.captured(7).toUInt()));
    return time;
}

// Layout: the time in nanoseconds in bytes 0 to 7, the biased shift in bytes 8 to 11, both
// little-endian. timeShiftRanges reads these offsets, so the two must change together.
QByteArray resyncRecord(Vtl15CmtDateTime time, qint32 shift)
{
    QByteArray record(Vtl15CeimAnalyzerLogScanner::kResyncRecordBytes, '\0');
    uchar* bytes = reinterpret_cast<uchar*>(record.data());
    qToLittleEndian<quint64>(time.nanoseconds(), bytes);
    qToLittleEndian<quint32>(quint32(shift) + kShiftBias, bytes + 8);
    return record;
}

} // namespace

bool Vtl15CeimAnalyzerLogScanner::scan(QIODevice& device)
{
    static const QRegularExpression start(QStringLiteral(
        "^M01[1-4] [0-9]{4}-[0-9]{2}-[0-9]{2} [0-9]{2}:[0-9]{2}:[0-9]{2}\\.?([0-9]{3})? "
        "Measurements started by user, POINT ([1-4])"));
    static const QRegularExpression erased(QStringLiteral(
        "^I15[1-4] [0-9]{4}-[0-9]{2}-[0-9]{2} [0-9]{2}:[0-9]{2}:[0-9]{2}\\.?([0-9]{3})? "
        "Info: Measurement data erased, POINT ([1-4])"));
    static const QRegularExpression zone(QStringLiteral(
        "^I300 ([0-9]{4})-([0-9]{2})-([0-9]{2}) ([0-9]{2}):([0-9]{2}):([0-9]{2})\\.?([0-9]{3})? "
        "Info: UTC([+-][0-9]+)min, DST (on|off)"));
    static const QRegularExpression resync(QStringLiteral(
        "^I310 ([0-9]{4})-([0-9]{2})-([0-9]{2}) ([0-9]{2}):([0-9]{2}):([0-9]{2})\\.?([0-9]{3})? "
        "Info: GPS-RTC Resync ([+-][0-9]+)"));

    // Cleared before opening, so a failed open leaves no results of an earlier scan behind. The
    // device is opened and closed here and should be passed in closed.
    m_timeZones.clear();
    m_resyncs.clear();
    if (!device.open(QIODevice::ReadOnly))
        return false;
    // Carries over from line to line: a zone line belongs to the point of the last start line
    // above it, or to kNoPoint before the first one. POINT 1 to 4 is held as 0 to 3.
    quint8 point = kNoPoint;
    bool zonesIgnored = false;
    while (!device.atEnd()) {
        QByteArray raw = device.readLine();
        const int nul = raw.indexOf('\0');
        if (nul >= 0)
            raw.truncate(nul);
        const QString line = QString::fromLatin1(raw);
        // Only noted here and applied after the loop, so zone lines before and after this one are
        // dropped alike. Resyncs are kept.
        if (line.contains(QLatin1String("OQT-R18")) && line.contains(QLatin1String("I010")))
            zonesIgnored = true;
        QRegularExpressionMatch match = start.match(line);
        if (match.hasMatch()) {
            point = quint8(match.captured(2).toUInt() - 1);
            continue;
        }
        match = erased.match(line);
        if (match.hasMatch()) {
            const quint8 gone = quint8(match.captured(2).toUInt() - 1);
            // Runs backwards because remove(i) moves the later entries down; going forwards would
            // skip the one after each removal. Resyncs and the current point are left as they are.
            for (int i = m_timeZones.size() - 1; i >= 0; --i) {
                if (m_timeZones.at(i).first == gone)
                    m_timeZones.remove(i);
            }
            continue;
        }
        match = zone.match(line);
        if (match.hasMatch()) {
            // A damaged line may name any number: one outside the zones is no zone (and would
            // not fit the record's 16 bits).
            bool isNumber = false;
            const qint64 minutes = match.captured(8).toLongLong(&isNumber);
            if (!isNumber || minutes < kWestmostZoneMinutes || minutes > kEastmostZoneMinutes) {
                qWarning().noquote() << "time zone offset out of range:" << match.captured(8);
                continue;
            }
            const TimeZoneRecord record(lineTime(match), int(minutes),
                                        match.captured(9) == QLatin1String("on"));
            m_timeZones.append(qMakePair(point, record.toStored()));
            continue;
        }
        match = resync.match(line);
        if (match.hasMatch())
            m_resyncs += resyncRecord(lineTime(match), qint32(match.captured(8).toInt()));
    }
    device.close();
    if (zonesIgnored)
        m_timeZones.clear();
    return true;
}

QByteArray Vtl15CeimAnalyzerLogScanner::timeZoneOf(quint8 point) const
{
    // With several zones for one point, the earliest in the log wins.
    for (const TimeZone& entry : m_timeZones) {
        if (entry.first == point)
            return entry.second;
    }
    // A point without a zone of its own gets the first zone found for any point; the result is
    // empty only when there is none at all.
    return m_timeZones.isEmpty() ? QByteArray() : m_timeZones.first().second;
}

Vtl15CmtDateTimeRangeSet
Vtl15CeimAnalyzerLogScanner::timeShiftRanges(const QByteArray& resyncRecords)
{
    Vtl15CmtDateTimeRangeSet set;
    const uchar* bytes = reinterpret_cast<const uchar*>(resyncRecords.constData());
    // Bytes at the end that do not fill a whole record are ignored.
    for (int at = 0; at + kResyncRecordBytes <= resyncRecords.size(); at += kResyncRecordBytes) {
        const quint64 t = qFromLittleEndian<quint64>(bytes + at);
        // Widened to 64 bits before the sign is changed below, as the smallest 32-bit value has no
        // positive counterpart in 32 bits.
        const qint64 shift =
            qint64(qint32(qFromLittleEndian<quint32>(bytes + at + 8) - kShiftBias));
        // At 100 us per tick, a shift of +50 gives the range from t - 5 ms to t, and -50 the range
        // from t to t + 5 ms. A forward jump larger than t starts at 0 instead of wrapping.
        const quint64 jumpNs = ticksToNanoseconds(quint64(shift < 0 ? -shift : shift));
        // The range between t and t - s, whichever way the clock was moved.
        const quint64 other = shift >= 0 ? (jumpNs > t ? 0 : t - jumpNs) : t + jumpNs;
        set.add(Vtl15CmtDateTimeRange(Vtl15CmtDateTime(qMin(t, other)),
                                      Vtl15CmtDateTime(qMax(t, other))));
    }
    return set;
}

} // namespace Vtl15
