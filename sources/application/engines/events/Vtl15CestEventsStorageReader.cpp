/*
 * Answers event queries from two archive entries that attach loads into memory: fixed-size records
 * grouped by day, and a day table that says where each day's records end and how many events of
 * each measure begin there. List queries go through scanDay, which picks raw records by a test and
 * has convert turn them into events. An event lasting several days has a record on each of them,
 * so range queries take running events on their first day only and begins on later days. Before a
 * successful attach they find nothing.
 */
#include "Vtl15CestEventsStorageReader.h"

#include "EventRangeCollector.h"
#include "EventRecordFields.h"
#include "EventVisitor.h"
#include "Vtl15CestEventsStorageWriter.h"
#include "Vtl15CestMetaConfigReader.h"
#include "Vtl15IeaArchiver.h"

#include <QtCore/QDebug>
#include <QtCore/QtEndian>

#include <algorithm>
#include <cstring>

namespace Vtl15 {

namespace {

// The first-day rule of the list queries: records running into the day always, records ending
// on it from the tick on.
bool takenOnFirstDay(EventStatus status, const Vtl15CmstEventId& record, quint32 fromTick)
{
    // A begin record passes without a look at its endField, which holds a link to a record of the
    // next day or kNoTime, not a tick that could be compared with fromTick.
    return !(status & EventStatus_End) || record.endField() >= fromTick;
}

// The later-day rule: the records that hold a begin.
bool takenOnLaterDay(EventStatus status)
{
    return (status & EventStatus_Begin) != 0;
}

} // namespace

Vtl15CestEventsStorageReader::Vtl15CestEventsStorageReader(const Vtl15IeaArchiver& archive,
                                                           const Vtl15CmtDateTimeRange& recording)
    : Vtl15CestEventsStorageReader(archive, {}, recording)
{
}

// Reads nothing yet. The archive is kept by reference and read in attach, so it must outlive that
// call. Day indices in this class count from the midnight stored in m_firstDayNs.
Vtl15CestEventsStorageReader::Vtl15CestEventsStorageReader(
    const Vtl15IeaArchiver& archive, const QVector<Vtl15CmgValueMacroType>& keys,
    const Vtl15CmtDateTimeRange& recording, int passivePowerMethod)
    : m_archive(archive)
    , m_keys(keys)
    , m_recording(recording)
    , m_passivePowerMethod(passivePowerMethod)
    , m_firstDayNs(eventDayStartNs(recording.begin().nanoseconds()))
{
}

Vtl15CestEventsStorageReader::~Vtl15CestEventsStorageReader()
{
    if (m_open)
        detach();
}

// The keys, the recording and the archive reference stay, so attach can load the entries again
// afterwards.
Status Vtl15CestEventsStorageReader::detach()
{
    if (!m_open)
        return Status_RemoveError;
    m_open = false;
    m_dayTable.clear();
    m_records.clear();
    m_dayCount = 0;
    m_entryBytes = 0;
    return Status_Ok;
}

// m_open is set only after the last check, so a table that fails one stays invisible to the
// queries.
Status Vtl15CestEventsStorageReader::attach()
{
    if (m_open)
        return Status_Ok;
    const QString tableName = QLatin1String(Vtl15CestEventsStorageWriter::kDayTableEntry);
    const QString recordsName = QLatin1String(Vtl15CestEventsStorageWriter::kRecordsEntry);
    if (!m_archive.entryNames().contains(tableName)
        || !m_archive.entryNames().contains(recordsName))
        return Status_NoResources;
    m_dayTable = m_archive.readEntry(tableName);
    m_records = m_archive.readEntry(recordsName);

    // Both end days count: a recording from 22:00 on day 0 to 01:00 on day 2 covers 3 days.
    const quint64 days =
        (eventDayStartNs(m_recording.end().nanoseconds()) - m_firstDayNs) / kEventDayNs + 1;
    const quint64 tableBytes = quint64(m_dayTable.size());
    // A day's entry is an 8-byte end offset followed by 4-byte counters. With 3 days and 2 keys
    // the table must have 3 * (8 + 4 * 2) = 48 bytes. Without a key list, whatever whole number of
    // counters is accepted.
    if (days > quint64(INT_MAX) || tableBytes % days != 0 || tableBytes / days < 8
        || (tableBytes / days - 8) % 4 != 0
        || (!m_keys.isEmpty() && tableBytes / days != 8 + 4 * quint64(m_keys.size()))) {
        qWarning() << "Invalid event day table. status:" << Status_ReadError;
        return Status_ReadError;
    }
    m_dayCount = int(days);
    m_entryBytes = int(tableBytes / days);
    quint64 previous = 0;
    // dayEnd steps by m_entryBytes, so that has to be set before this loop. Equal neighbouring
    // offsets are valid and mean a day without records.
    for (int d = 0; d < m_dayCount; ++d) {
        const quint64 end = dayEnd(d);
        if (end < previous || end % kEventRecordBytes != 0 || end > quint64(m_records.size())) {
            qWarning() << "Invalid event day table. status:" << Status_ReadError;
            return Status_ReadError;
        }
        previous = end;
    }
    m_open = true;
    return Status_Ok;
}

quint64 Vtl15CestEventsStorageReader::dayEnd(int d) const
{
    // The offset is the position just past day d's last record. d is not checked here and must lie
    // in 0 to m_dayCount - 1; widening it to 64 bits keeps the product from overflowing int.
    return qFromLittleEndian<quint64>(m_dayTable.constData() + qint64(d) * m_entryBytes);
}

Vtl15CmstEventId Vtl15CestEventsStorageReader::recordAt(quint64 offset) const
{
    Vtl15CmstEventId record;
    // Copied byte by byte because the entry's bytes need not be aligned for the record type. The
    // offset must lie between dayBegin and dayEnd of a day, which attach has checked against the
    // entry's size.
    std::memcpy(&record, m_records.constData() + offset, kEventRecordBytes);
    return record;
}

Vtl15CmtDateTime Vtl15CestEventsStorageReader::dayStart(qint64 d) const
{
    return Vtl15CmtDateTime(m_firstDayNs + quint64(d) * kEventDayNs);
}

qint64 Vtl15CestEventsStorageReader::dayIndex(Vtl15CmtDateTime t) const
{
    // Signed arithmetic, so that a time on the day before the recording's first day gives -1 and
    // not a huge number.
    const qint64 day = qint64(eventDayStartNs(t.nanoseconds()));
    return (day - qint64(m_firstDayNs)) / qint64(kEventDayNs);
}

quint32 Vtl15CestEventsStorageReader::tickOfDay(Vtl15CmtDateTime t)
{
    // Rounds down to a whole tick, so times within the same 100 us are equal to the record tests.
    // One second after midnight gives 10000.
    return quint32((t.nanoseconds() % kEventDayNs) / kEventTickNs);
}

QVector<Vtl15CmstEventId> Vtl15CestEventsStorageReader::recordsOfDay(int d) const
{
    QVector<Vtl15CmstEventId> result;
    if (!m_open || d < 0 || d >= m_dayCount)
        return result;
    for (quint64 at = dayBegin(d); at < dayEnd(d); at += kEventRecordBytes)
        result.append(recordAt(at));
    return result;
}

quint32 Vtl15CestEventsStorageReader::beginCount(int d, int measure) const
{
    // With entries of 16 bytes the counters 0 and 1 exist; measure 2 gives 8 + 4 * 2 = 16 and is
    // refused.
    if (!m_open || d < 0 || d >= m_dayCount || measure < 0 || 8 + 4 * measure >= m_entryBytes)
        return 0;
    return qFromLittleEndian<quint32>(m_dayTable.constData() + qint64(d) * m_entryBytes + 8
                                      + 4 * measure);
}

// Works on the layout that the writer's closeChain leaves. A begin record has its tick in
// beginField and, in endField, the position of its follower among the next day's records. The
// follower has the chain's first and last day in beginField and the end tick in endField. Example:
// a begin on day 3 with link 7 leads to record 7 of day 4; if that holds 3 * 65536 + 6, the event
// ends on day 6. On failure event is left as it was.
Status Vtl15CestEventsStorageReader::convert(int d, const Vtl15CmstEventId& record,
                                             Vtl15CmstSingleEvent& event) const
{
    const Vtl15CmtDateTime day = dayStart(d);
    switch (eventStatusOf(record)) {
    case EventStatus_End:
    case EventStatus_WholeEvent: event = Vtl15CmstSingleEvent(record, day, day); return Status_Ok;
    case EventStatus_Continuation: {
        // The low 16 bits are the chain's last day: 131077 is 2 * 65536 + 5, a chain from day 2 to
        // day 5. With the last day and the end tick known, the continuation is handed out as an
        // end record dated to that day; otherwise it stays a continuation of its own day.
        const quint32 lastDay = record.beginField() & 0xFFFF;
        if (lastDay == kEventNoDay || record.endField() == Vtl15CmstEventId::kNoTime) {
            event = Vtl15CmstSingleEvent(record, day, day);
            return Status_Ok;
        }
        const Vtl15CmstEventId end = eventRecordWith(record, EventStatus_End, false, false,
                                                     record.beginField(), record.endField());
        event = Vtl15CmstSingleEvent(end, day, dayStart(lastDay));
        return Status_Ok;
    }
    case EventStatus_Begin: break;
    }
    // Has to come before the link check, because kNoTime is no record position. The event gets
    // tick 0 of the following day as its end and is marked open there; this works on the last day
    // too, as no record of the next day is needed.
    if (record.endField() == Vtl15CmstEventId::kNoTime) {
        // A chain that was never closed lasts to the end of its day.
        const Vtl15CmstEventId whole =
            eventRecordWith(record, EventStatus_WholeEvent, false, true, record.beginField(), 0);
        event = Vtl15CmstSingleEvent(whole, day, dayStart(d + 1));
        return Status_Ok;
    }
    // The link counts records from the start of the next day: if that day has 5, links 0 to 4 are
    // valid. The day is tested first, since dayEnd would otherwise read past the table.
    if (d + 1 >= m_dayCount
        || record.endField() >= (dayEnd(d + 1) - dayBegin(d + 1)) / kEventRecordBytes) {
        qWarning() << "Event link outside the next day. status:" << Status_ArgumentInvalid;
        return Status_ArgumentInvalid;
    }
    // One step is enough however long the chain is, because each record after the first holds the
    // last day and the end tick of the whole chain.
    const Vtl15CmstEventId next =
        recordAt(dayBegin(d + 1) + quint64(record.endField()) * kEventRecordBytes);
    const quint32 lastDay = next.beginField() & 0xFFFF;
    if (eventStatusOf(next) & EventStatus_Begin) {
        qWarning() << "status don't match. status:" << Status_ReadError;
        return Status_ReadError;
    }
    // The marker is not a day index, and dayStart would make a false date of it.
    if (lastDay == kEventNoDay) {
        qWarning() << "Event chain without its end day. status:" << Status_ReadError;
        return Status_ReadError;
    }
    // The begin side comes from the begin record, the end side and the remaining fields from the
    // linked one.
    const Vtl15CmstEventId whole =
        eventRecordWith(next, EventStatus_WholeEvent, record.isBeginOpen(), next.isEndOpen(),
                        record.beginField(), next.endField());
    event = Vtl15CmstSingleEvent(whole, day, dayStart(lastDay));
    return Status_Ok;
}

Vtl15IestEventsReader::Events
Vtl15CestEventsStorageReader::events(const Vtl15CmtDateTimeRange& range, const Filter& filter) const
{
    return collect(filter, range, false);
}

Vtl15IestEventsReader::Events
Vtl15CestEventsStorageReader::eventsBeginningIn(const Vtl15CmtDateTimeRange& range,
                                                const Filter& filter) const
{
    return collect(filter, range, true);
}

// Needs no reader, so it can supply the recording that the constructors ask for.
Status Vtl15CestEventsStorageReader::recordingRange(const Vtl15IeaArchiver& archive,
                                                    Vtl15CmtDateTimeRange& range)
{
    Vtl15CestMetaConfigReader metaConfig(archive);
    const Status attached = metaConfig.attach();
    if (attached != Status_Ok)
        return attached;
    if (!metaConfig.isVersion6()) {
        qWarning() << "invalid archive version. status:" << Status_ReadError;
        return Status_ReadError;
    }
    range = metaConfig.readRange();
    return Status_Ok;
}

// walk does not compare begins with the end of the range, so the collector gets the range as well
// to sort out events starting too late on the last day. The status of walk is dropped: if a record
// cannot be converted, the events found before it are returned.
Vtl15IestEventsReader::Events
Vtl15CestEventsStorageReader::collect(const Filter& measures, const Vtl15CmtDateTimeRange& range,
                                      bool beginsOnly) const
{
    EventRangeCollector collector(beginsOnly ? EventRangeCollector::Filter_Begin
                                             : EventRangeCollector::Filter_Overlap,
                                  range);
    walk(measures, range, beginsOnly, [&collector](const Vtl15CmstSingleEvent& event) {
        collector.offer(event);
        return false;
    });
    return collector.events();
}

quint16 Vtl15CestEventsStorageReader::visit(const Filter& measures,
                                            const Vtl15CmtDateTimeRange& range,
                                            EventVisitor& visitor) const
{
    walk(measures, range, false,
         [&visitor](const Vtl15CmstSingleEvent& event) { return visitor.accept(event); });
    return visitor.flags();
}

// A stop by the consumer gives Status_Ok just like a finished walk, so callers that need to tell
// them apart must note it in the consumer.
Status Vtl15CestEventsStorageReader::walk(const Filter& measures,
                                          const Vtl15CmtDateTimeRange& range, bool beginsOnly,
                                          const Consumer& consumer) const
{
    if (!m_open)
        return Status_Ok;
    const Vtl15CmtDateTimeRange visited = Vtl15CmtDateTimeRange::intersection(range, m_recording);
    if (!visited.end().isValid())
        return Status_Ok;
    // Clamped to the days of the table, so the loop below stays inside it. The range may start
    // before the recording or end after it.
    const qint64 firstDay = std::max<qint64>(0, dayIndex(visited.begin()));
    const qint64 lastDay = std::min<qint64>(m_dayCount - 1, dayIndex(visited.end()));
    // On the first day an event may have begun earlier; its records without an end, or ending
    // at or after B, are taken. Later days contribute only the records that hold a begin. When B
    // lies before the recording, every record of the first day ends after B.
    const quint32 thresholdTick =
        dayIndex(range.begin()) == firstDay ? tickOfDay(range.begin()) : 0;
    for (qint64 d = firstDay; d <= lastDay; ++d) {
        // With beginsOnly the first day follows the later-day rule as well, which leaves out
        // events that run in from the day before.
        const bool first = !beginsOnly && d == firstDay;
        bool stopped = false;
        const Status status = scanDay(
            int(d), &measures,
            [first, thresholdTick](EventStatus kind, const Vtl15CmstEventId& record) {
                return first ? takenOnFirstDay(kind, record, thresholdTick) : takenOnLaterDay(kind);
            },
            consumer, &stopped);
        if (status != Status_Ok || stopped)
            return status;
    }
    return Status_Ok;
}

// The test and the filter see the raw record before it is converted. Links are therefore followed
// only for wanted records, and a bad link in an unwanted one does not end the scan. A failed
// conversion does end it, after the earlier events have reached the consumer.
Status Vtl15CestEventsStorageReader::scanDay(int d, const Filter* filter, const RecordTest& test,
                                             const Consumer& consumer, bool* stopped) const
{
    if (d < 0 || d >= m_dayCount)
        return Status_Ok;
    for (quint64 at = dayBegin(d); at < dayEnd(d); at += kEventRecordBytes) {
        const Vtl15CmstEventId record = recordAt(at);
        if (!test(eventStatusOf(record), record)
            || (filter && !filter->contains(macroTypeOf(record))))
            continue;
        Vtl15CmstSingleEvent event;
        const Status converted = convert(d, record, event);
        if (converted != Status_Ok)
            return converted;
        if (consumer(event)) {
            if (stopped)
                *stopped = true;
            return Status_Ok;
        }
    }
    return Status_Ok;
}

// Counts raw records without converting them, so links play no part in the result.
qint64 Vtl15CestEventsStorageReader::countDay(int d, const Filter& filter,
                                              const RecordTest& test) const
{
    qint64 n = 0;
    if (d < 0 || d >= m_dayCount)
        return n;
    for (quint64 at = dayBegin(d); at < dayEnd(d); at += kEventRecordBytes) {
        const Vtl15CmstEventId record = recordAt(at);
        if (test(eventStatusOf(record), record) && filter.contains(macroTypeOf(record)))
            ++n;
    }
    return n;
}

// With keys A, B, C and a filter of A and C the result is 0, 2. Filter members outside the key
// list add nothing, and without a key list the result is empty.
QVector<int> Vtl15CestEventsStorageReader::countersOf(const Filter& filter) const
{
    QVector<int> counters;
    for (int k = 0; k < m_keys.size(); ++k) {
        if (filter.contains(m_keys[k]))
            counters.append(k);
    }
    return counters;
}

// Both ways give the same number, because the writer raises a counter for each stored record that
// holds a begin, which is what the test looks for.
qint64 Vtl15CestEventsStorageReader::beginsOnDay(int d, const Filter& filter,
                                                 const QVector<int>& counters) const
{
    if (m_keys.isEmpty())
        return countDay(d, filter, [](EventStatus kind, const Vtl15CmstEventId&) {
            return takenOnLaterDay(kind);
        });
    qint64 n = 0;
    for (int k : counters)
        n += beginCount(d, k);
    return n;
}

Vtl15IestEventsReader::Events Vtl15CestEventsStorageReader::sortedDay(int d, const Filter* filter,
                                                                      const RecordTest& test) const
{
    EventRangeCollector collector(EventRangeCollector::Filter_All, Vtl15CmtDateTimeRange());
    scanDay(d, filter, test, [&collector](const Vtl15CmstSingleEvent& event) {
        collector.offer(event);
        return false;
    });
    return collector.events();
}

// Empty when the reader was made without a key list, even if the archive holds events.
Vtl15IestEventsReader::Filter Vtl15CestEventsStorageReader::macroTypes() const
{
    return Filter(m_keys.cbegin(), m_keys.cend());
}

// Adds up three parts so that each event counts once. For a range from day 1 to day 4, day 1 gives
// the records still running at the start tick or later, day 4 the begins up to the end tick, and
// days 2 and 3 their begin counters. An event lasting from day 1 to day 4 is counted on day 1
// alone.
qint64 Vtl15CestEventsStorageReader::count(const Vtl15CmtDateTimeRange& range,
                                           const Filter& filter) const
{
    if (!m_open || range.end() < m_recording.begin() || range.begin() > m_recording.end())
        return 0;
    // The part of the range inside the recording, so that a range reaching beyond it counts
    // no day twice.
    const Vtl15CmtDateTime from = std::max(range.begin(), m_recording.begin());
    const Vtl15CmtDateTime to = std::min(range.end(), m_recording.end());
    const qint64 firstDay = std::max<qint64>(0, dayIndex(from));
    const qint64 lastDay = std::min<qint64>(m_dayCount - 1, dayIndex(to));
    if (firstDay > lastDay)
        return 0;
    const quint32 s = tickOfDay(from);
    const quint32 e = lastDay == dayIndex(to) ? tickOfDay(to) : kEventLastTickOfDay;
    const auto within = [s](quint32 end) { return end >= s; };
    // Both limits fall on the same records here. With s = 100 and e = 200, a whole event from 50
    // to 150 counts and one from 201 to 300 does not. A begin record runs past midnight and an end
    // record started earlier, so each needs only one of the two tests.
    if (firstDay == lastDay)
        return countDay(int(firstDay), filter,
                        [s, e, within](EventStatus kind, const Vtl15CmstEventId& record) {
                            switch (kind) {
                            case EventStatus_Continuation: return true;
                            case EventStatus_Begin: return record.beginField() <= e;
                            case EventStatus_End: return within(record.endField());
                            case EventStatus_WholeEvent:
                                return within(record.endField()) && record.beginField() <= e;
                            }
                            return false;
                        });
    qint64 n =
        countDay(int(firstDay), filter, [within](EventStatus kind, const Vtl15CmstEventId& record) {
            return !(kind & EventStatus_End) || within(record.endField());
        });
    // Records without a begin are left out, as their events were counted on the day they began or
    // on the first day.
    n += countDay(int(lastDay), filter, [e](EventStatus kind, const Vtl15CmstEventId& record) {
        return takenOnLaterDay(kind) && record.beginField() <= e;
    });
    const QVector<int> counters = countersOf(filter);
    for (qint64 d = firstDay + 1; d < lastDay; ++d)
        n += beginsOnDay(int(d), filter, counters);
    return n;
}

// The position is the number of events before t's day plus the place within that day's sorted
// events: 12 events before and third place on the day give 14. The event found is the first of
// measure m that begins at t or later on that day, while the position counts all measures of the
// filter.
qint64 Vtl15CestEventsStorageReader::indexOf(const Vtl15CmtDateTimeRange& range,
                                             const Filter& filter, Vtl15CmtDateTime t,
                                             const Vtl15CmgValueMacroType& m) const
{
    if (!m_open || t < range.begin() || t > range.end())
        return -1;
    const qint64 d = dayIndex(t);
    if (d < 0 || d >= m_dayCount)
        return -1;
    // Events before t's day, up to the last instant before its midnight, so that an event
    // beginning at midnight is counted once, on its own day.
    const Vtl15CmtDateTime midnight = dayStart(d);
    const qint64 before = range.begin() < midnight
        ? count(Vtl15CmtDateTimeRange(range.begin(), Vtl15CmtDateTime(midnight.nanoseconds() - 1)),
                filter)
        : 0;
    EventRangeCollector collector(EventRangeCollector::Filter_Overlap, range);
    scanDay(
        int(d), &filter,
        [](EventStatus kind, const Vtl15CmstEventId&) { return takenOnLaterDay(kind); },
        [&collector](const Vtl15CmstSingleEvent& event) {
            collector.offer(event);
            return false;
        });
    const Events day = collector.events();
    for (int i = 0; i < day.size(); ++i) {
        if (day[i].begin() >= t && macroTypeOf(day[i].eventId()) == m)
            return before + i;
    }
    return -1;
}

quint16 Vtl15CestEventsStorageReader::presenceFlags(const Vtl15CmtDateTimeRange& range,
                                                    const Filter& filter) const
{
    quint16 flags = 0;
    const bool checkShort = checksShortEvents(filter);
    // The walk ends once addPresence returns true, and the flags gathered by then are the answer.
    walk(filter, range, false, [&](const Vtl15CmstSingleEvent& event) {
        return addPresence(event, range, checkShort, flags);
    });
    return flags;
}

// Positions count from 0 over the events from start on, and last is included. The first loop finds
// the day from counts alone, the second reads days until the page is full. Example: 4 events on
// the start day, 10 on the next, first 6, last 8: 4 are passed, skip is 2, and events 2, 3 and 4
// of the second day are returned.
Vtl15IestEventsReader::Events Vtl15CestEventsStorageReader::page(Vtl15CmtDateTime start,
                                                                 qint64 first, qint64 last,
                                                                 const Filter& filter) const
{
    Events result;
    if (!m_open || start > m_recording.end() || last < first || first < 0)
        return result;
    const qint64 startDay = std::max<qint64>(0, dayIndex(start));
    if (startDay >= m_dayCount)
        return result;
    // Before the first day every record of day 0 is after the start.
    const quint32 fromTick = dayIndex(start) < 0 ? 0 : tickOfDay(start);
    const RecordTest firstDayRule = [fromTick](EventStatus kind, const Vtl15CmstEventId& record) {
        return takenOnFirstDay(kind, record, fromTick);
    };
    const RecordTest laterDayRule = [](EventStatus kind, const Vtl15CmstEventId&) {
        return takenOnLaterDay(kind);
    };
    const QVector<int> counters = countersOf(filter);

    // The day that holds position first, found from the counters.
    qint64 passed = 0;
    qint64 day = startDay;
    for (; day < m_dayCount; ++day) {
        const qint64 n = day == startDay ? countDay(int(day), filter, firstDayRule)
                                         : beginsOnDay(int(day), filter, counters);
        // Strictly greater: with 4 events on the day, position 4 is the first one of the next day.
        // If first lies past the last event, day reaches m_dayCount and the page stays empty.
        if (passed + n > first)
            break;
        passed += n;
    }
    const qint64 wanted = last - first + 1;
    qint64 skip = first - passed;
    for (; day < m_dayCount && result.size() < wanted; ++day) {
        // The start day is exempt, since its counters leave out events running in from earlier
        // days. Without a key list the check would itself read the records and save nothing.
        if (day != startDay && !m_keys.isEmpty() && beginsOnDay(int(day), filter, counters) == 0)
            continue;
        const Events dayEvents =
            sortedDay(int(day), &filter, day == startDay ? firstDayRule : laterDayRule);
        // The sorted day can hold fewer events than were counted, for instance when a conversion
        // failed, so skip is limited to its size. It applies only to the first day read.
        const int from = int(std::min<qint64>(skip, dayEvents.size()));
        skip = 0;
        for (int i = from; i < dayEvents.size() && result.size() < wanted; ++i)
            result.append(dayEvents[i]);
    }
    return result;
}

// The begin is exclusive and the end inclusive: an event from tick 100 to 200 is found for ticks
// 101 to 200. The null filter takes in all measures.
Vtl15IestEventsReader::Events Vtl15CestEventsStorageReader::eventsAt(Vtl15CmtDateTime t) const
{
    if (!m_open || t > m_recording.end() || dayIndex(t) < 0)
        return Events();
    const quint32 s = tickOfDay(t);
    return sortedDay(int(dayIndex(t)), nullptr,
                     [s](EventStatus kind, const Vtl15CmstEventId& record) {
                         switch (kind) {
                         case EventStatus_Continuation: return true;
                         case EventStatus_Begin: return record.beginField() < s;
                         case EventStatus_End: return record.endField() >= s;
                         case EventStatus_WholeEvent:
                             return record.beginField() < s && record.endField() >= s;
                         }
                         return false;
                     });
}

Vtl15CmstSingleEvent
Vtl15CestEventsStorageReader::completeEvent(const Vtl15CmstSingleEvent& event) const
{
    const EventStatus status = eventStatusOf(event.eventId());
    if (status == EventStatus_WholeEvent)
        return event;
    if (status == EventStatus_Begin) {
        // The readers hand out a begin record only as a whole event.
        qWarning() << "unexpected Begin. status:" << Status_ArgumentInvalid;
        return event;
    }
    if (!m_open)
        return event;
    // The high 16 bits of an end record's beginField are the day its chain began: 131077 gives day
    // 2. The begin tick is not in the record, so that day has to be searched.
    const int beginDay = int(event.eventId().beginField() >> 16);
    const Vtl15CmgValueType valueType = event.eventId().valueType();
    Vtl15CmstSingleEvent found;
    bool complete = false;
    const Filter filter{macroTypeOf(event.eventId())};
    // Tick 0 lets every record of the day through. scanDay hands out a begin record as a whole
    // event with its real end, so it can be matched by measure, value type and end time. A begin
    // day outside the table yields no candidate, and the event is returned unchanged.
    scanDay(
        beginDay, &filter,
        [](EventStatus kind, const Vtl15CmstEventId& record) {
            return takenOnFirstDay(kind, record, 0);
        },
        [&](const Vtl15CmstSingleEvent& candidate) {
            complete = (eventStatusOf(candidate.eventId()) & EventStatus_End)
                && candidate.eventId().valueType() == valueType && candidate.end() == event.end();
            if (complete)
                found = candidate;
            return complete;
        });
    if (!complete) {
        qWarning() << "Should sometinhg be there. status:" << Status_ReadError;
        return event;
    }
    return found;
}

} // namespace Vtl15
