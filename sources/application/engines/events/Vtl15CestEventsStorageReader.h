#pragma once

#include "Vtl15CmgValueMacroType.h"
#include "Vtl15CmstSingleEvent.h"
#include "Vtl15CmtDateTimeRange.h"
#include "Vtl15Status.h"

#include <QtCore/QByteArray>
#include <QtCore/QSet>
#include <QtCore/QVector>

#include <functional>

namespace Vtl15 {

class EventVisitor;

class Vtl15IeaArchiver;

// Reads the event entries of an archive ("E/M1" day table, "E/D1" records) back as events: the
// records of a day, each record converted into a Vtl15CmstSingleEvent (a begin record followed
// through its link to the day after), and the events of a set of measures that overlap or begin in
// a range. Entries are checked when opened (day offsets ascending, on record boundaries and inside
// "E/D1"), and every link is checked before it is followed, so a damaged archive gives a status
// or fewer events, never a read outside an entry. One thread.
class Vtl15CestEventsStorageReader
{
public:
    Vtl15CestEventsStorageReader(const Vtl15IeaArchiver& archive,
                                 const Vtl15CmtDateTimeRange& recording);
    virtual ~Vtl15CestEventsStorageReader();

    // The recording range of the archive's events, from its "metaConfig" entry: the entry's
    // status when it cannot be read, Status_ReadError ("invalid archive version") when it is not
    // of the archive version the event entries belong to; range is left as it was on failure.
    static Status recordingRange(const Vtl15IeaArchiver& archive, Vtl15CmtDateTimeRange& range);

    // Status_NoResources without the entries, Status_ReadError for a damaged day table.
    Status open();
    bool isOpen() const { return m_open; }

    int dayCount() const { return m_dayCount; }
    // Whole days from the recording's first day to t's day (negative before it).
    qint64 dayIndex(Vtl15CmtDateTime t) const;
    // t's tick within its UTC day (100 us units).
    static quint32 tickOfDay(Vtl15CmtDateTime t);
    // The records of day d in stored order; empty outside the recording.
    QVector<Vtl15CmstEventId> recordsOfDay(int d) const;
    // Number of events of the measure that begin on day d, as counted by the writer (0 when the
    // measure index or the day is out of range).
    quint32 beginCount(int d, int measure) const;

    // The event of a record of day d. Status_ArgumentInvalid for a begin record whose link leads
    // outside the next day's records, Status_ReadError when the linked record is not a
    // continuation or end of a chain.
    Status convert(int d, const Vtl15CmstEventId& record, Vtl15CmstSingleEvent& event) const;

    // Events of the measures overlapping the range, and those beginning in it, in event order;
    // empty while not open.
    QVector<Vtl15CmstSingleEvent> overlapping(const QSet<Vtl15CmgValueMacroType>& measures,
                                              const Vtl15CmtDateTimeRange& range) const;
    QVector<Vtl15CmstSingleEvent> beginningIn(const QSet<Vtl15CmgValueMacroType>& measures,
                                              const Vtl15CmtDateTimeRange& range) const;

    // Hands the visitor the events of the measures that the overlap query takes up (records
    // without an end or ending at or after the range's begin on its first day, begins on the
    // later days), in stored order, until it accepts one; the visitor's flags. Nothing is visited
    // while not open or when a record cannot be converted.
    quint16 visit(const QSet<Vtl15CmgValueMacroType>& measures, const Vtl15CmtDateTimeRange& range,
                  EventVisitor& visitor) const;

private:
    QVector<Vtl15CmstSingleEvent> collect(const QSet<Vtl15CmgValueMacroType>& measures,
                                          const Vtl15CmtDateTimeRange& range,
                                          bool beginsOnly) const;
    // Walks the days of the range; consumer true stops the walk. The status of the conversions.
    Status walk(const QSet<Vtl15CmgValueMacroType>& measures, const Vtl15CmtDateTimeRange& range,
                bool beginsOnly,
                const std::function<bool(const Vtl15CmstSingleEvent&)>& consumer) const;
    quint64 dayEnd(int d) const;
    quint64 dayBegin(int d) const { return d == 0 ? 0 : dayEnd(d - 1); }
    Vtl15CmstEventId recordAt(quint64 offset) const;
    Vtl15CmtDateTime dayStart(qint64 d) const;

    const Vtl15IeaArchiver& m_archive;
    Vtl15CmtDateTimeRange m_recording;
    quint64 m_firstDayNs = 0;
    int m_dayCount = 0;
    int m_entryBytes = 0;
    bool m_open = false;
    QByteArray m_dayTable;
    QByteArray m_records;
};

} // namespace Vtl15
