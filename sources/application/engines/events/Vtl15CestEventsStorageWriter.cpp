/*
 * Stores event records by day, links the records of events that cross midnight, and writes them
 * with a day table of end offsets and begin counters. The order of calls is open, addEventAny for
 * each record, then finish. While days arrive in ascending order, records can go straight into the
 * reserved entry through chunks; otherwise they move to a spill and finish lays them out by day.
 * The open chain of each key ties the calls together: it remembers which records belong to one
 * event until closeChain can rewrite them with their links.
 */
#include "Vtl15CestEventsStorageWriter.h"

#include "EventsLogging.h"
#include "Vtl15CeaArchiverTRVAR20.h"

#include <QtCore/QDebug>
#include <QtCore/QtEndian>

#include <algorithm>
#include <cstring>

namespace Vtl15 {

const char* const Vtl15CestEventsStorageWriter::kRecordsEntry = "E/D1";
const char* const Vtl15CestEventsStorageWriter::kDayTableEntry = "E/M1";

namespace {

// Largest chunk of an entry written through one buffer.
constexpr quint64 kWriteChunkBytes = quint64(4) << 20;
// Largest chunk of records written straight into "E/D1": small enough that the few buffers the
// chunks take turns in stay at hand in the caches.
constexpr quint64 kStraightChunkBytes = quint64(1) << 20;

Vtl15CmtDateTime logTime(quint64 ns)
{
    return Vtl15CmtDateTime(ns);
}

quint64 tickNs(quint32 tick)
{
    return quint64(tick) * kEventTickNs;
}

} // namespace

// The archive is not touched before open. expectedRecords only sets the reserve, and finish fits
// the entry to the real number. A chunk holds at least one record, even if memoryRecords is 0 or
// negative.
Vtl15CestEventsStorageWriter::Vtl15CestEventsStorageWriter(
    Vtl15CeaArchiverTRVAR20& archive, const QVector<Vtl15CmgValueMacroType>& measures,
    quint64 expectedRecords, const Vtl15CmtDateTimeRange& recording, int memoryRecords)
    : m_archive(archive)
    , m_measures(measures)
    , m_reservedBytes(expectedRecords * kEventRecordBytes)
    , m_recording(recording)
    , m_recordingBeginNs(recording.begin().nanoseconds())
    , m_recordingEndNs(recording.end().nanoseconds())
    , m_firstDayNs(eventDayStartNs(recording.begin().nanoseconds()))
    , m_spill(memoryRecords)
    , m_mostChunkRecords(std::min<quint64>(kStraightChunkBytes / kEventRecordBytes,
                                           quint64(std::max(1, memoryRecords))))
{
    const quint64 lastDayNs = eventDayStartNs(recording.end().nanoseconds());
    const quint64 days = (lastDayNs - m_firstDayNs) / kEventDayNs + 1;
    m_days.resize(days);
    // One row of counters for each day: with 3 measures, measure 1 of day 2 is at 2 * 3 + 1 = 7.
    m_counters.assign(days * quint64(m_measures.size()), 0);
    // The first place of each measure, found by the key that tells macro types apart.
    for (int i = m_measures.size() - 1; i >= 0; --i)
        m_measureIndex.insert(m_measures.at(i).hashKey(), i);
}

// Only hands on a chunk still held and waits for the pending ones. Chains are not closed and no
// day table is written here; that takes finish, after which nothing is left to do.
Vtl15CestEventsStorageWriter::~Vtl15CestEventsStorageWriter()
{
    if ((m_chunk && !releaseChunk()) || (m_chunks && !m_chunks->drain()))
        qWarning() << "Unable to write event records. status:" << Status_WriteError;
}

Status Vtl15CestEventsStorageWriter::open()
{
    // A writer serves once: after finish it cannot be opened again.
    if (m_open || m_finished)
        return Status_OperationInvalid;
    if (!m_spill.open()) {
        qWarning() << "Unable to open the event record spill. status:" << Status_NoResources;
        return Status_NoResources;
    }
    const qint64 tableBytes = qint64(m_days.size()) * dayEntryBytes();
    // The order of the two entries matters: writeEntries resizes the records with
    // resizeLastEntryStorage, so they have to be added last.
    Status status = m_archive.addEntry(QLatin1String(kDayTableEntry), tableBytes, true);
    if (status == Status_Ok)
        status = m_archive.entry(QLatin1String(kDayTableEntry), m_dayTable);
    if (status == Status_Ok)
        status = m_archive.addEntry(QLatin1String(kRecordsEntry), qint64(m_reservedBytes), true);
    if (status == Status_Ok)
        status = m_archive.entry(QLatin1String(kRecordsEntry), m_records);
    if (status == Status_Ok && !m_records)
        status = Status_NoResources;
    if (status != Status_Ok) {
        qWarning() << "Unable to add the event entries. status:" << status;
        m_dayTable.clear();
        m_records.clear();
        return status;
    }
    m_reservedRecords = m_records->size() / kEventRecordBytes;
    m_chunks =
        std::make_unique<EventChunkWriter>(m_records, m_mostChunkRecords * kEventRecordBytes);
    m_chunks->start();
    m_open = true;
    return Status_Ok;
}

quint64 Vtl15CestEventsStorageWriter::reversedRange(quint64 from, quint64 to)
{
    qWarning() << " rFrom:" << logTime(from) << ">"
               << " rTo:" << logTime(to);
    return to;
}

// Creates an empty entry for a new key and remembers it for the next call. The container must keep
// its elements in place when others are added, and whoever clears it must reset m_lastOpen, as
// closeAll does.
Vtl15CestEventsStorageWriter::OpenKey& Vtl15CestEventsStorageWriter::findOpenKey(quint32 key)
{
    m_lastOpen = &m_openKeys[key];
    m_lastKey = key;
    return *m_lastOpen;
}

Vtl15CestEventsStorageWriter::AddResult
Vtl15CestEventsStorageWriter::addEventAny(Vtl15CmtDateTime day, const Vtl15CmstEventId& record)
{
    if (!m_open)
        return AddResult{Status_OperationInvalid, 0, false};
    const quint64 dayNs = eventDayStartNs(day.nanoseconds());
    quint64 from = 0;
    quint64 to = 0;
    if (!coveredRange(dayNs, record, from, to))
        return AddResult{Status_Analysis_DataError, 0, false, true};
    const EventStatus status = eventStatusOf(record);
    // kNoTime is not a tick, so it has to be ruled out before the field is compared with the
    // length of a day.
    if (status == EventStatus_WholeEvent && record.endField() == Vtl15CmstEventId::kNoTime) {
        qWarning() << "Invalid end time";
        return AddResult{Status_Analysis_DataError, 0, false};
    }
    if (status == EventStatus_WholeEvent && record.endField() >= kEventTicksPerDay) {
        // The event ends after midnight: a begin record for this day, an end record for the next.
        const Vtl15CmstEventId begin = eventRecordWith(
            record, EventStatus_Begin, false, true, record.beginField(), Vtl15CmstEventId::kNoTime);
        const Vtl15CmstEventId end =
            eventRecordWith(record, EventStatus_End, true, false, Vtl15CmstEventId::kNoTime,
                            record.endField() - kEventTicksPerDay);
        // The two halves differ from the record checked above, so addRecord is told to check each
        // one itself. An end field of kEventTicksPerDay + 500 becomes a begin on this day and an
        // end at tick 500 of the next.
        const AddResult first = addRecord(dayNs, begin, false);
        if (!first.ok)
            return first;
        // If the second half is refused, for example because the next day lies past the recording,
        // the begin stays stored and its open chain is closed later.
        const AddResult second = addRecord(dayNs + kEventDayNs, end, false);
        if (!second.ok)
            return second;
        return first;
    }
    return addRecord(dayNs, record, true);
}

Vtl15CestEventsStorageWriter::AddResult
Vtl15CestEventsStorageWriter::addRecord(quint64 dayNs, const Vtl15CmstEventId& record, bool covered)
{
    const AddResult refused{Status_Analysis_DataError, 0, false};
    quint64 from = 0;
    quint64 to = 0;
    if (!covered && !coveredRange(dayNs, record, from, to))
        return refused;
    // The lower bound is tested first because the subtraction is unsigned and would wrap for an
    // earlier day.
    if (dayNs < m_firstDayNs || (dayNs - m_firstDayNs) / kEventDayNs >= m_days.size())
        return refused;
    const int d = int((dayNs - m_firstDayNs) / kEventDayNs);

    const quint32 key = keyOf(record);
    OpenKey& open = openKey(key);
    // A begin on day 2 covers the time up to the midnight that starts day 3. A record on day 3
    // continues the chain; one on day 4 leaves a hole, and the chain is closed with what it has.
    if (!open.chain.isEmpty() && open.coveredUntilNs < dayNs) {
        qWarning() << "Unfinished but hole";
        const Status status = closeChain(open.chain);
        open.chain.clear();
        if (status != Status_Ok)
            return AddResult{status, 0, false};
    }

    EventStatus status = eventStatusOf(record);
    const bool hasBegin = (status & EventStatus_Begin) != 0;
    // A record without a begin covers its day from midnight. Records of one key must come in order
    // of time: one that starts before the end of the covered time is refused, while one starting
    // exactly there is accepted.
    const quint64 start = hasBegin ? dayNs + tickNs(record.beginField()) : dayNs;
    if (start < open.coveredUntilNs)
        return refused;

    // An end at tick 300 becomes a whole event from 0 to 300 with its begin marked open, and a
    // continuation becomes a begin. This keeps the rule that a chain starts with a begin record,
    // which closeChain insists on.
    if (!hasBegin && open.chain.isEmpty()) {
        // Its begin was never stored: the event begins at the start of this day.
        status = status == EventStatus_End ? EventStatus_WholeEvent : EventStatus_Begin;
        return storeRecord(
            d, dayNs, open, status,
            eventRecordWith(record, status, true, record.isEndOpen(), 0, record.endField()));
    }
    return storeRecord(d, dayNs, open, status, record);
}

Vtl15CestEventsStorageWriter::AddResult
Vtl15CestEventsStorageWriter::storeRecord(int d, quint64 dayNs, OpenKey& open, EventStatus status,
                                          const Vtl15CmstEventId& record)
{
    const AddResult refused{Status_Analysis_DataError, 0, false};
    if (status & EventStatus_Begin) {
        // Looked up once for each key and then remembered. Records without a begin need no lookup,
        // since they get here only behind a begin that passed it. A measure missing from the list
        // has no counter, so its events are refused.
        if (open.measure == kMeasureUnknown) {
            const auto measure =
                m_measureIndex.constFind(Vtl15CmgValueMacroType(quint8(record.measureType()),
                                                                record.channel(), record.selector())
                                             .hashKey());
            open.measure = measure == m_measureIndex.constEnd() ? kNoMeasure : measure.value();
        }
        if (open.measure == kNoMeasure)
            return refused;
        ++m_counters[quint64(d) * quint64(m_measures.size()) + quint64(open.measure)];
    }

    // A run is a stretch of the day's records lying at consecutive places. If day 2 gets places 10
    // and 11, day 3 gets 12 and day 2 then gets 13, day 2 has the runs (place 10, index 0) and
    // (place 13, index 2).
    Day& records = m_days[std::size_t(d)];
    const RecordRef ref{d, int(records.count)};
    quint64 place = 0;
    if (!keep(d, record, place)) {
        qWarning() << "Unable to keep an event record. status:" << Status_WriteError;
        return AddResult{Status_WriteError, 0, false};
    }
    // A new run unless the record follows the day's last one in the spill.
    if (records.runs.empty()
        || records.runs.back().place + (records.count - records.runs.back().firstIndex) != place)
        records.runs.push_back(Run{place, records.count});
    ++records.count;
    ++m_recordCount;

    switch (status) {
    case EventStatus_End: {
        // The end joins the chain before it is closed, because closeChain takes the end tick from
        // the chain's last record.
        open.chain.append(ref);
        const Status closed = closeChain(open.chain);
        open.chain.clear();
        open.coveredUntilNs = dayNs + tickNs(record.endField());
        if (closed != Status_Ok)
            return AddResult{closed, 0, false};
        break;
    }
    case EventStatus_WholeEvent:
        // The new event does not belong to the open chain, so that one is closed without an end
        // record of its own.
        if (!open.chain.isEmpty()) {
            qWarning() << "Unfinished but next is EventStatus_WholeEvent";
            const Status closed = closeChain(open.chain);
            open.chain.clear();
            if (closed != Status_Ok)
                return AddResult{closed, 0, false};
        }
        open.coveredUntilNs = dayNs + tickNs(record.endField());
        break;
    case EventStatus_Continuation:
        open.chain.append(ref);
        // An event that goes on past midnight covers its whole day, so the next record of this key
        // may start on the following day at the earliest.
        open.coveredUntilNs = dayNs + kEventDayNs;
        break;
    case EventStatus_Begin:
        if (!open.chain.isEmpty()) {
            qWarning() << "Unfinished but next is EventStatus_Begin";
            const Status closed = closeChain(open.chain);
            open.chain.clear();
            if (closed != Status_Ok)
                return AddResult{closed, 0, false};
        }
        open.chain = {ref};
        open.coveredUntilNs = dayNs + kEventDayNs;
        break;
    }
    // The status as stored, which can differ from the one passed in: a continuation without a
    // chain is reported as a begin.
    return AddResult{Status_Ok, quint8(status), true};
}

// Finds the last run that starts at or before the index. With the runs (place 10, index 0) and
// (place 13, index 2), index 3 falls into the second and gives place 13 + 1 = 14. A day's first
// run starts at index 0, so a stored record always has a run before the search result.
quint64 Vtl15CestEventsStorageWriter::placeOf(const RecordRef& ref) const
{
    const std::vector<Run>& runs = m_days[std::size_t(ref.day)].runs;
    const auto after =
        std::upper_bound(runs.cbegin(), runs.cend(), quint32(ref.index),
                         [](quint32 index, const Run& run) { return index < run.firstIndex; });
    const Run& run = *(after - 1);
    return run.place + (quint32(ref.index) - run.firstIndex);
}

bool Vtl15CestEventsStorageWriter::readRecord(const RecordRef& ref, Vtl15CmstEventId& record)
{
    return m_straight ? readStraight(placeOf(ref), record) : m_spill.read(placeOf(ref), record);
}

bool Vtl15CestEventsStorageWriter::writeRecord(const RecordRef& ref, const Vtl15CmstEventId& record)
{
    return m_straight ? writeStraight(placeOf(ref), record) : m_spill.write(placeOf(ref), record);
}

bool Vtl15CestEventsStorageWriter::keepAny(int d, const Vtl15CmstEventId& record, quint64& place)
{
    // A failure is final: after it no further record is taken.
    if (m_straightFailed)
        return false;
    if (m_straight) {
        // The entry must end up in day order, so only a day not before the last one can go
        // straight. After days 0, 0, 1 another record of day 0 moves everything to the spill, and
        // so does a full reserve.
        if (d >= m_lastDay && appendStraight(record, place)) {
            m_lastDay = d;
            return true;
        }
        if (m_straightFailed || !leaveStraight()) {
            // The places of the records kept so far are no longer known to hold them.
            m_straightFailed = true;
            return false;
        }
    }
    return m_spill.append(record, place);
}

bool Vtl15CestEventsStorageWriter::appendStraight(const Vtl15CmstEventId& record, quint64& place)
{
    if (!m_chunk || m_straightCount == m_chunkFirst + m_chunkRecords) {
        if (m_chunk && !releaseChunk()) {
            m_straightFailed = true;
            return false;
        }
        // Not a failure: m_straightFailed stays unset, and keepAny changes over to the spill. The
        // same holds when no chunk is given although the chunk writer has not failed.
        if (m_straightCount >= m_reservedRecords)
            return false;
        const quint64 records = std::min(m_mostChunkRecords, m_reservedRecords - m_straightCount);
        // The chunks filled before are written meanwhile.
        m_chunk = m_chunks->take();
        if (!m_chunk) {
            m_straightFailed = m_chunks->failed();
            return false;
        }
        m_chunkFirst = m_straightCount;
        m_chunkRecords = records;
    }
    // The slot counts from the chunk's first record: with m_chunkFirst 1000 and 1003 records kept,
    // the new one goes into slot 3.
    std::memcpy(m_chunk + (m_straightCount - m_chunkFirst) * kEventRecordBytes, &record,
                kEventRecordBytes);
    place = m_straightCount++;
    return true;
}

bool Vtl15CestEventsStorageWriter::releaseChunk()
{
    // The members are reset before the chunk is handed over, so even a failed call leaves no chunk
    // behind that could be filled or handed over twice. Without a chunk the call succeeds.
    uchar* chunk = m_chunk;
    const quint64 first = m_chunkFirst;
    m_chunk = nullptr;
    m_chunkFirst = 0;
    m_chunkRecords = 0;
    // Only the records kept: the rest of the reserve stays zero.
    return !chunk
        || m_chunks->hand(chunk, first * kEventRecordBytes,
                          std::size_t(m_straightCount - first) * kEventRecordBytes);
}

bool Vtl15CestEventsStorageWriter::leaveStraight()
{
    m_straight = false;
    // All chunks have to be in the entry before it is read back below.
    if (!releaseChunk() || !m_chunks->drain())
        return false;
    for (quint64 at = 0; at < m_straightCount;) {
        const quint64 records = std::min(m_mostChunkRecords, m_straightCount - at);
        const uchar* bytes =
            m_records->mapRead(at * kEventRecordBytes, records * kEventRecordBytes);
        if (!bytes)
            return false;
        bool kept = true;
        for (quint64 i = 0; kept && i < records; ++i) {
            Vtl15CmstEventId record;
            std::memcpy(&record, bytes + i * kEventRecordBytes, kEventRecordBytes);
            quint64 place = 0;
            // Each record must get the same place in the spill as it had in the entry, because the
            // runs in m_days and the open chains refer to these places and are not changed.
            kept = m_spill.append(record, place) && place == at + i;
        }
        // The mapping is given back even if a record could not be kept.
        if (m_records->unmapRead(bytes) != Status_Ok || !kept)
            return false;
        at += records;
    }
    return true;
}

bool Vtl15CestEventsStorageWriter::readStraight(quint64 place, Vtl15CmstEventId& record)
{
    if (place >= m_straightCount)
        return false;
    // Records of the current chunk exist only in this buffer so far and cannot be read from the
    // entry.
    if (m_chunk && place >= m_chunkFirst) {
        std::memcpy(&record, m_chunk + (place - m_chunkFirst) * kEventRecordBytes,
                    kEventRecordBytes);
        return true;
    }
    // An earlier chunk: once it is written.
    if (!m_chunks->drain())
        return false;
    const uchar* bytes = m_records->mapRead(place * kEventRecordBytes, kEventRecordBytes);
    if (!bytes)
        return false;
    std::memcpy(&record, bytes, kEventRecordBytes);
    return m_records->unmapRead(bytes) == Status_Ok;
}

bool Vtl15CestEventsStorageWriter::writeStraight(quint64 place, const Vtl15CmstEventId& record)
{
    if (place >= m_straightCount)
        return false;
    if (m_chunk && place >= m_chunkFirst) {
        std::memcpy(m_chunk + (place - m_chunkFirst) * kEventRecordBytes, &record,
                    kEventRecordBytes);
        return true;
    }
    // An earlier chunk may still be waiting to be written and would then overwrite the change, so
    // it has to be in the entry first.
    if (!m_chunks->drain())
        return false;
    uchar* bytes = m_records->mapWrite(place * kEventRecordBytes, kEventRecordBytes);
    if (!bytes)
        return false;
    std::memcpy(bytes, &record, kEventRecordBytes);
    return m_records->unmapWrite(bytes) == Status_Ok;
}

// Rewrites the records of a chain so that the event can be found from each of them. For a chain on
// days 2, 3 and 4, the first becomes a begin with a link to the second, and the others get 2 *
// 65536 + 4 = 131076 as reference and the end tick. The remaining fields of all of them come from
// the last record.
Status Vtl15CestEventsStorageWriter::closeChain(const QVector<RecordRef>& chain)
{
    if (chain.isEmpty()) {
        qWarning() << "Shouldn't be called";
        return Status_Ok;
    }
    Vtl15CmstEventId first;
    Vtl15CmstEventId last;
    if (!readRecord(chain.first(), first) || !readRecord(chain.last(), last)) {
        qWarning() << "Unable to read an event record back. status:" << Status_ReadError;
        return Status_ReadError;
    }
    if (eventStatusOf(first) != EventStatus_Begin) {
        // Chains are opened by begin records only; anything else is a fault of this writer.
        qWarning() << "Event chain does not start with a begin. status:"
                   << Status_Analysis_DataError;
        return Status_Analysis_DataError;
    }
    const int day0 = chain.first().day;
    const int dayK = chain.last().day;
    // Taken before the first write, since the rewriting below replaces these marks in the stored
    // records.
    const bool beginMissing = first.isBeginOpen();
    const bool endMissing = last.isEndOpen();

    // A chain of one record has nothing to link to: it becomes a whole event, and this value
    // serves as its end, the last tick of its day.
    quint32 link = kEventLastTickOfDay;
    if (chain.size() > 1) {
        // Position of the second record within the records after day0's.
        const RecordRef second = chain.at(1);
        // addRecord closes a chain at a hole, so the second record lies on the day after day0 and
        // the loop adds nothing. The link is then the plain index within that day, as the reader's
        // convert expects.
        quint64 position = quint64(second.index);
        for (int d = day0 + 1; d < second.day; ++d)
            position += m_days[std::size_t(d)].count;
        link = quint32(position);
    }
    bool written = writeRecord(
        chain.first(),
        eventRecordWith(last, chain.size() > 1 ? EventStatus_Begin : EventStatus_WholeEvent,
                        beginMissing, endMissing, first.beginField(), link));

    // The first day goes into the high and the last day into the low 16 bits, so both indices must
    // stay below 65536.
    const quint32 reference = quint32(day0) * 65536u + quint32(dayK);
    const quint32 endTick =
        eventStatusOf(last) == EventStatus_End ? last.endField() : kEventLastTickOfDay;
    // The last record becomes an end even if it was stored as a continuation; the chain then ends
    // with that day's last tick. The loop stops at the first failed write.
    for (int i = 1; written && i < chain.size(); ++i) {
        const quint8 status = i + 1 == chain.size() ? EventStatus_End : EventStatus_Continuation;
        written = writeRecord(
            chain.at(i),
            eventRecordWith(last, status, beginMissing, endMissing, reference, endTick));
    }
    if (!written) {
        qWarning() << "Unable to rewrite an event record. status:" << Status_WriteError;
        return Status_WriteError;
    }
    return Status_Ok;
}

// Goes on after a failure, so the other chains still get their links, and returns the first
// failing status.
Status Vtl15CestEventsStorageWriter::closeAll()
{
    Status result = Status_Ok;
    for (auto& key : m_openKeys) {
        if (key.second.chain.isEmpty())
            continue;
        const Status status = closeChain(key.second.chain);
        if (result == Status_Ok)
            result = status;
    }
    m_openKeys.clear();
    // Points into the container just cleared.
    m_lastOpen = nullptr;
    return result;
}

Status Vtl15CestEventsStorageWriter::finish()
{
    if (!m_open)
        return Status_RemoveError;
    // The entries are written even if a chain could not be closed, but the status of the chains
    // takes precedence.
    Status status = closeAll();
    const Status written = writeEntries();
    if (status == Status_Ok)
        status = written;
    // The chunk writer was built on the records entry, so it goes before that handle is released.
    m_chunks.reset();
    m_records.clear();
    m_dayTable.clear();
    m_open = false;
    m_finished = true;
    return status;
}

Status Vtl15CestEventsStorageWriter::writeEntries()
{
    const quint64 used = m_recordCount * kEventRecordBytes;
    // The last chunk has to be in the entry before its size is changed.
    if (m_straight && (!releaseChunk() || !m_chunks->drain()))
        return Status_WriteError;
    if (used != m_records->size()) {
        // The entry can shrink or grow here: the spill may have taken more records than were
        // reserved.
        const Status status = m_archive.resizeLastEntryStorage(m_records, qint64(used));
        if (status != Status_Ok) {
            qWarning() << "Unable to resize the event records. status:" << status;
            return status;
        }
    }
    // Records written straight are in place already; the reserve left over is cut off above.
    if (m_straight)
        return writeDayTable();

    // Records, day after day and run after run, through buffers of at most kWriteChunkBytes.
    quint64 offset = 0;
    // day, run and inRun keep their values from one buffer to the next, because a run can be
    // split. If a buffer holds 100 records and the run has 130, the next buffer starts with inRun
    // at 100 and takes the other 30.
    std::size_t day = 0;
    std::size_t run = 0;
    quint64 inRun = 0;
    while (offset < used) {
        const quint64 chunk =
            std::min(kWriteChunkBytes / kEventRecordBytes * kEventRecordBytes, used - offset);
        uchar* buffer = m_records->mapWrite(offset, chunk);
        if (!buffer)
            return Status_NoResources;
        quint64 at = 0;
        while (at < chunk) {
            // Days without records have no runs and are passed over here. The day counts add up to
            // m_recordCount, so the buffer is full before day can leave the table.
            const Day& current = m_days[day];
            if (run >= current.runs.size()) {
                ++day;
                run = 0;
                inRun = 0;
                continue;
            }
            // A run reaches to the first index of the next one, and the last run to the day's
            // record count.
            const quint32 runEnd =
                run + 1 < current.runs.size() ? current.runs[run + 1].firstIndex : current.count;
            const quint64 runLength = runEnd - current.runs[run].firstIndex;
            if (inRun == runLength) {
                ++run;
                inRun = 0;
                continue;
            }
            const quint64 n = std::min(runLength - inRun, (chunk - at) / kEventRecordBytes);
            if (!m_spill.copyOut(current.runs[run].place + inRun, n, buffer + at)) {
                m_records->unmapWrite(buffer);
                qWarning() << "Unable to read the event records back. status:" << Status_ReadError;
                return Status_ReadError;
            }
            at += n * kEventRecordBytes;
            inRun += n;
        }
        const Status status = m_records->unmapWrite(buffer);
        if (status != Status_Ok)
            return status;
        offset += chunk;
    }
    return writeDayTable();
}

// Writes the layout that the reader's attach checks, one entry per day in ascending order. The
// table size is zero only when there are no days.
Status Vtl15CestEventsStorageWriter::writeDayTable()
{
    const int entryBytes = dayEntryBytes();
    const quint64 tableBytes = quint64(m_days.size()) * quint64(entryBytes);
    if (tableBytes == 0)
        return Status_Ok;
    uchar* table = m_dayTable->mapWrite(0, tableBytes);
    if (!table)
        return Status_NoResources;
    quint64 endOffset = 0;
    const int measures = m_measures.size();
    for (std::size_t d = 0; d < m_days.size(); ++d) {
        uchar* entry = table + d * quint64(entryBytes);
        // The offsets add up over the days: with 2, 0 and 3 records the entries hold 2, 2 and 5
        // times kEventRecordBytes, so an empty day repeats the offset before it.
        endOffset += quint64(m_days[d].count) * kEventRecordBytes;
        qToLittleEndian<quint64>(endOffset, entry);
        for (int m = 0; m < measures; ++m)
            qToLittleEndian<quint32>(m_counters[d * quint64(measures) + quint64(m)],
                                     entry + 8 + 4 * m);
    }
    return m_dayTable->unmapWrite(table);
}

} // namespace Vtl15
