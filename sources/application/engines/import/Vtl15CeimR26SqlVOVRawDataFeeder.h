#pragma once

#include "Vtl15CmtDateTimeRange.h"
#include "Vtl15IeimRawDataFeeder.h"

#include <QtSql/QSqlDatabase>
#include <QtSql/QSqlQuery>

#include <array>

namespace Vtl15 {

class Vtl15ImimFeedReport;

// Feeds the events of an earlier-generation analysis file (table "vov" of its SQLite database) as
// 26-byte version-1 event records, day by day over the recorded range, so the event import reads
// them like an R26 card's VOV files: an event is fed once for every day it touches, with the span
// kind and the ticks of that day. The queries are fixed texts with bound values. A row whose
// group, channel or type does not fit a byte is fed as 0xFF there, which the import refuses and
// reports. Importer thread only (the connection's thread).
class Vtl15CeimR26SqlVOVRawDataFeeder final : public Vtl15IeimRawDataFeeder
{
public:
    static constexpr int kRecordBytes = 26;

    // database: an open connection (not owned, used by this thread only); range: the recording's
    // range, whose days are fed; report may be null.
    Vtl15CeimR26SqlVOVRawDataFeeder(const QSqlDatabase& database,
                                    const Vtl15CmtDateTimeRange& range,
                                    Vtl15ImimFeedReport* report);

    // One record per call, whatever n asks for (a step back has nothing to go back to).
    Status next(quint32 n) override;
    void stepBack(quint32 n) override;
    const uchar* current() const override;
    Vtl15CmtDateTime currentDay() const override;
    QStringList list() const override { return QStringList(); }
    // 26 bytes per row of "vov"; 0 when the table is missing or cannot be read (warned then).
    quint64 size() const override;

    // The record of one event over the day starting at dayStartUs (microseconds since 1970).
    static std::array<uchar, kRecordBytes> record(quint8 group, quint8 channel, quint8 type,
                                                  quint64 startUs, quint64 endUs,
                                                  quint64 dayStartUs, float triggeredAt,
                                                  float value, float average);

private:
    // Steps to the next day that holds a row; false after the last day.
    bool nextDay();

    QSqlDatabase m_database;
    QSqlQuery m_query;
    Vtl15ImimFeedReport* m_report = nullptr;
    quint64 m_dayUs = 0;
    // The first day not fed: the recording's end, or the day after its last event when that is
    // earlier (a saturated range end would otherwise run through centuries of empty days).
    quint64 m_endUs = 0;
    // Whether the table could be read at all.
    bool m_readable = true;
    bool m_started = false;
    bool m_hasRow = false;
    std::array<uchar, kRecordBytes> m_record{};
};

} // namespace Vtl15
