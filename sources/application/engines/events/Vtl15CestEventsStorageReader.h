#pragma once

#include "EventRecordFields.h"
#include "Vtl15IestEventsReader.h"

#include <QtCore/QByteArray>
#include <QtCore/QSet>
#include <QtCore/QVector>

#include <functional>

namespace Vtl15 {

class EventVisitor;

class Vtl15IeaArchiver;

// Reads the event entries of an archive ("E/M1" day table, "E/D1" records) back as events: the
// records of a day, each record converted into a Vtl15CmstSingleEvent (a begin record followed
// through its link to the day after), and the queries of the events reader over them. Inner days
// of a count or a page are taken from the day table's counters of the key list the events were
// written with, without reading their records. Entries are checked when attached (day offsets
// ascending, on record boundaries and inside "E/D1", one counter per key), and every link is
// checked before it is followed, so a damaged archive gives a status and a warning or fewer
// events, never a read outside an entry. One thread.
class Vtl15CestEventsStorageReader final : public Vtl15IestEventsReader
{
public:
    // Without a key list the day table's counters are not used: counts read every day's records.
    Vtl15CestEventsStorageReader(const Vtl15IeaArchiver& archive,
                                 const Vtl15CmtDateTimeRange& recording);
    // keys: the recording's event measures in the order of the day table's counters.
    Vtl15CestEventsStorageReader(const Vtl15IeaArchiver& archive,
                                 const QVector<Vtl15CmgValueMacroType>& keys,
                                 const Vtl15CmtDateTimeRange& recording,
                                 int passivePowerMethod = 0);
    ~Vtl15CestEventsStorageReader() override;

    // The recording range of the archive's events, from its "metaConfig" entry: the entry's
    // status when it cannot be read, Status_ReadError ("invalid archive version") when it is not
    // of the archive version the event entries belong to; range is left as it was on failure.
    static Status recordingRange(const Vtl15IeaArchiver& archive, Vtl15CmtDateTimeRange& range);

    // Status_Ok when attached already; Status_NoResources without the entries,
    // Status_ReadError for a damaged day table.
    Status attach() override;
    // Status_RemoveError when not attached.
    Status detach() override;
    bool isOpen() const { return m_open; }

    Filter macroTypes() const override;
    qint64 count(const Vtl15CmtDateTimeRange& range, const Filter& filter) const override;
    qint64 indexOf(const Vtl15CmtDateTimeRange& range, const Filter& filter, Vtl15CmtDateTime t,
                   const Vtl15CmgValueMacroType& m) const override;
    // Events of the filter overlapping the range.
    Events events(const Vtl15CmtDateTimeRange& range, const Filter& filter) const override;
    quint16 presenceFlags(const Vtl15CmtDateTimeRange& range, const Filter& filter) const override;
    Events page(Vtl15CmtDateTime start, qint64 first, qint64 last,
                const Filter& filter) const override;
    // Events of the filter beginning in the part of the range inside the recording.
    Events eventsBeginningIn(const Vtl15CmtDateTimeRange& range,
                             const Filter& filter) const override;
    // Nothing before the recording's first day.
    Events eventsAt(Vtl15CmtDateTime t) const override;
    Vtl15CmstSingleEvent completeEvent(const Vtl15CmstSingleEvent& event) const override;
    Vtl15CmtDateTimeRange range() const override { return m_recording; }
    int passivePowerMethod() const override { return m_passivePowerMethod; }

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

    // Hands the visitor the events of the measures that the overlap query takes up (records
    // without an end or ending at or after the range's begin on its first day, begins on the
    // later days), in stored order, until it accepts one; the visitor's flags. Nothing is visited
    // while not open or when a record cannot be converted.
    quint16 visit(const Filter& measures, const Vtl15CmtDateTimeRange& range,
                  EventVisitor& visitor) const;

private:
    using Consumer = std::function<bool(const Vtl15CmstSingleEvent&)>;
    using RecordTest = std::function<bool(EventStatus, const Vtl15CmstEventId&)>;

    Events collect(const Filter& measures, const Vtl15CmtDateTimeRange& range,
                   bool beginsOnly) const;
    // Walks the days of the range; consumer true stops the walk. The status of the conversions.
    Status walk(const Filter& measures, const Vtl15CmtDateTimeRange& range, bool beginsOnly,
                const Consumer& consumer) const;
    // The records of day d that pass the test and match the filter (every record without one),
    // converted; consumer true stops the scan (stopped is set). The status of the conversions.
    Status scanDay(int d, const Filter* filter, const RecordTest& test, const Consumer& consumer,
                   bool* stopped = nullptr) const;
    // Records of day d that pass the test and match the filter.
    qint64 countDay(int d, const Filter& filter, const RecordTest& test) const;
    // Events of the filter beginning on day d: the counters of the filter's keys, or the records
    // without a key list.
    qint64 beginsOnDay(int d, const Filter& filter, const QVector<int>& counters) const;
    // Counter positions of the filter's keys in the key list.
    QVector<int> countersOf(const Filter& filter) const;
    // The day's events that the test takes, sorted and each once.
    Events sortedDay(int d, const Filter* filter, const RecordTest& test) const;
    quint64 dayEnd(int d) const;
    quint64 dayBegin(int d) const { return d == 0 ? 0 : dayEnd(d - 1); }
    Vtl15CmstEventId recordAt(quint64 offset) const;
    Vtl15CmtDateTime dayStart(qint64 d) const;

    const Vtl15IeaArchiver& m_archive;
    QVector<Vtl15CmgValueMacroType> m_keys;
    Vtl15CmtDateTimeRange m_recording;
    int m_passivePowerMethod = 0;
    quint64 m_firstDayNs = 0;
    int m_dayCount = 0;
    int m_entryBytes = 0;
    bool m_open = false;
    QByteArray m_dayTable;
    QByteArray m_records;
};

} // namespace Vtl15
