/*
 * Turns the rows of the event table into fixed 26-byte records, one day at a time. The constructor
 * settles the first day and the end and prepares one query with a day's bounds as its parameters;
 * nextDay() runs it for day after day until one has a row, and next() walks the rows and packs
 * each with record(). The query and m_dayUs move together, since the ticks in a record count from
 * the start of that day. After a failed setup m_endUs is 0, which ends the feed at the first call.
 */
#include "Vtl15CeimR26SqlVOVRawDataFeeder.h"

#include "Vtl15CmimSqlImportContex.h"
#include "Vtl15ImimFeedReport.h"
#include "Vtl15Status.h"

#include <QtCore/QDebug>
#include <QtCore/QVariant>
#include <QtCore/QtEndian>
#include <QtSql/QSqlError>

#include <algorithm>
#include <cstring>
#include <limits>

namespace Vtl15 {

namespace {

// The ull suffix makes the whole product 64 bits wide; 86400000000 does not fit into 32.
constexpr quint64 kDayUs = 86400ull * 1000 * 1000;
constexpr quint64 kTickUs = 100;
constexpr quint64 kNanosecondsPerMicrosecond = 1000;
// No real tick can take this value: a day has 864000000 ticks of 100 microseconds.
constexpr quint32 kNoTick = 0xFFFFFFFFu;
constexpr quint8 kSpanStartsInDay = 0;
constexpr quint8 kSpanThroughDay = 1;
constexpr quint8 kSpanEndsInDay = 2;

quint8 byteOf(const QVariant& value)
{
    bool ok = false;
    const qulonglong number = value.toULongLong(&ok);
    // Limited and not cut off, since a plain cast would turn 256 into 0 and hide that the number
    // did not fit.
    return ok ? quint8(std::min<qulonglong>(number, 0xFF)) : 0;
}

quint64 microsecondsOf(const QVariant& value)
{
    bool ok = false;
    const qulonglong number = value.toULongLong(&ok);
    return ok ? number : 0;
}

void putFloat(uchar* at, float value)
{
    // The bits are copied into an integer so that the byte order can be fixed whatever the host
    // uses.
    quint32 bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    qToLittleEndian<quint32>(bits, at);
}

// The SQLite integers are signed; a microsecond count beyond them is bound as the largest one.
qlonglong boundMicroseconds(quint64 us)
{
    return qlonglong(std::min<quint64>(us, quint64(std::numeric_limits<qlonglong>::max())));
}

} // namespace

Vtl15CeimR26SqlVOVRawDataFeeder::Vtl15CeimR26SqlVOVRawDataFeeder(const QSqlDatabase& database,
                                                                 const Vtl15CmtDateTimeRange& range,
                                                                 Vtl15ImimFeedReport* report)
    : m_database(database)
    , m_query(database)
    , m_report(report)
{
    const quint64 beginUs = range.begin().nanoseconds() / kNanosecondsPerMicrosecond;
    const quint64 firstDayUs = beginUs / kDayUs * kDayUs;
    // The feed begins one day before the day that holds the range's begin, or at 0 when there is
    // no such day. A begin at noon of day 100 gives day 99.
    m_dayUs = firstDayUs >= kDayUs ? firstDayUs - kDayUs : 0;
    m_endUs = range.end().nanoseconds() / kNanosecondsPerMicrosecond;
    QSqlQuery last(database);
    if (!last.exec(QStringLiteral("SELECT max(uiEndTime) FROM vov")) || !last.next()) {
        // A file without the table has no events; a table that cannot be read is told.
        if (Vtl15CmimSqlImportContex::hasTable(database, QStringLiteral("vov")))
            qWarning() << "Unable to read the events of the analysis file"
                       << last.lastError().text() << statusToString(Status_Analysis_DataError);
        m_endUs = 0;
        m_readable = false;
        return;
    }
    // An empty table still returns one row, with a null maximum; it counts as 0 and the feed ends
    // after day 0 at the latest. A last event that ends during day 10 gives the start of day 11.
    const quint64 afterLast = microsecondsOf(last.value(0)) / kDayUs * kDayUs + kDayUs;
    m_endUs = std::min(m_endUs, afterLast);
    m_query.setForwardOnly(true);
    // Both bounds are strict: an event that ends exactly at midnight belongs to the day it closes,
    // and one that starts at midnight to the day it opens. The grouping feeds rows that agree in
    // all five columns as one event.
    if (!m_query.prepare(QStringLiteral(
            "SELECT ucGroup, ucChannel, ucType, uiStartTime, uiEndTime, fTriggeredAt, fValue, "
            "fAvg FROM vov WHERE uiEndTime>(?) AND uiStartTime<(?) GROUP BY ucGroup, ucChannel "
            ",ucType, uiStartTime, uiEndTime ORDER BY uiEndTime"))) {
        qWarning() << "Unable to read the events of the analysis file" << m_query.lastError().text()
                   << statusToString(Status_Analysis_DataError);
        m_endUs = 0;
        m_readable = false;
    }
}

bool Vtl15CeimR26SqlVOVRawDataFeeder::nextDay()
{
    for (;;) {
        // The first call must look at the day set by the constructor, so the step forward is left
        // out once.
        if (m_started)
            m_dayUs += kDayUs;
        m_started = true;
        if (m_dayUs >= m_endUs)
            return false;
        m_query.bindValue(0, boundMicroseconds(m_dayUs));
        m_query.bindValue(1, boundMicroseconds(m_dayUs + kDayUs));
        if (!m_query.exec()) {
            qWarning() << "Unable to read the events of the analysis file"
                       << m_query.lastError().text() << statusToString(Status_Analysis_DataError);
            return false;
        }
        // The query now stands on the day's first row, so next() must read it before moving on. A
        // day without rows goes round the loop again.
        if (m_query.next())
            return true;
    }
}

Status Vtl15CeimR26SqlVOVRawDataFeeder::next(quint32 n)
{
    if (m_report && m_report->isEndOfFeedForced())
        return Status_Terminated;
    m_hasRow = m_hasRow && m_query.next();
    if (!m_hasRow) {
        m_hasRow = nextDay();
        if (!m_hasRow)
            return Status_EndOfFile;
    }
    m_record =
        record(byteOf(m_query.value(0)), byteOf(m_query.value(1)), byteOf(m_query.value(2)),
               microsecondsOf(m_query.value(3)), microsecondsOf(m_query.value(4)), m_dayUs,
               m_query.value(5).toFloat(), m_query.value(6).toFloat(), m_query.value(7).toFloat());
    if (m_report)
        m_report->reportProgress(n);
    return Status_Ok;
}

std::array<uchar, Vtl15CeimR26SqlVOVRawDataFeeder::kRecordBytes>
Vtl15CeimR26SqlVOVRawDataFeeder::record(quint8 group, quint8 channel, quint8 type, quint64 startUs,
                                        quint64 endUs, quint64 dayStartUs, float triggeredAt,
                                        float value, float average)
{
    std::array<uchar, kRecordBytes> out{};
    out[0] = 'E';
    out[1] = 'V';
    out[2] = group;
    out[3] = channel;
    out[4] = type;
    const quint64 dayEndUs = dayStartUs + kDayUs;
    const bool startsInDay = startUs >= dayStartUs;
    const bool endsAfterDay = endUs > dayEndUs;
    // An event from day 1, 22:00 to day 3, 01:00 gives three records: kind 0 with start tick
    // 792000000 and no end, kind 1 with neither, and kind 2 with no start and end tick 36000000.
    // An event within one day is kind 2 as well, but with its real start tick.
    out[5] = endsAfterDay ? (startsInDay ? kSpanStartsInDay : kSpanThroughDay) : kSpanEndsInDay;
    const quint32 start = startsInDay ? quint32((startUs - dayStartUs) / kTickUs) : kNoTick;
    // An end exactly at the next midnight still counts for this day and gives tick 864000000.
    const quint32 end =
        endsAfterDay ? kNoTick : (endUs < dayStartUs ? 0 : quint32((endUs - dayStartUs) / kTickUs));
    qToLittleEndian<quint32>(start, out.data() + 6);
    qToLittleEndian<quint32>(end, out.data() + 10);
    putFloat(out.data() + 14, triggeredAt);
    putFloat(out.data() + 18, value);
    putFloat(out.data() + 22, average);
    return out;
}

void Vtl15CeimR26SqlVOVRawDataFeeder::stepBack(quint32 n)
{
    Q_UNUSED(n)
}

const uchar* Vtl15CeimR26SqlVOVRawDataFeeder::current() const
{
    // The pointer leads into m_record, which the next successful next() overwrites.
    return m_hasRow ? m_record.data() : nullptr;
}

Vtl15CmtDateTime Vtl15CeimR26SqlVOVRawDataFeeder::currentDay() const
{
    return Vtl15CmtDateTime(m_dayUs * kNanosecondsPerMicrosecond);
}

quint64 Vtl15CeimR26SqlVOVRawDataFeeder::size() const
{
    // A feeder that found no readable table feeds nothing.
    if (!m_readable)
        return 0;
    // A query of its own, as m_query would lose its place among the day's rows. Each row counts
    // once, even if it is fed for several days: 10 rows give 260 bytes.
    QSqlQuery count(m_database);
    if (!count.exec(QStringLiteral("SELECT COUNT(rowid) FROM vov")) || !count.next())
        return 0;
    bool ok = false;
    const qulonglong rows = count.value(0).toULongLong(&ok);
    return ok ? quint64(rows) * kRecordBytes : 0;
}

} // namespace Vtl15
