#pragma once

#include "EventChunkWriter.h"
#include "EventRecordFields.h"
#include "EventRecordSpill.h"
#include "IedDataStorage.h"
#include "Vtl15CmgValueMacroType.h"
#include "Vtl15CmstEventId.h"
#include "Vtl15CmtDateTimeRange.h"
#include "Vtl15Status.h"

#include <QtCore/QHash>
#include <QtCore/QVector>

#include <cstring>
#include <memory>
#include <unordered_map>
#include <vector>

namespace Vtl15 {

class Vtl15CeaArchiverTRVAR20;

// Writes a recording's event records into the archive: "E/D1", every 20-byte record ordered by
// day, and "E/M1", per day the end offset of its records in "E/D1" and one counter per event
// measure of the events beginning that day. Follows every open event across days, refuses
// records out of order or outside the recording (Status_Analysis_DataError), mends records whose
// begin was never stored and, when an event ends, rewrites its chain of records so that each
// knows where the event began and ended. While every record comes on a day no earlier than the
// one before and within the reserve of "E/D1", the order they come in is the order of "E/D1":
// they are written there straight away, a chunk at a time, each chunk on a thread of its own
// while the next one is filled. The first record out of that order
// moves those written into a temporary spill (the recent ones in memory), which from then on
// keeps every record in the order they came, with per day the runs of places that hold its
// records, until finish writes both entries, so records of earlier days never move bytes already
// written and millions of events do not all stay in memory. Importer thread only; the archive
// must outlive the writer.
class Vtl15CestEventsStorageWriter
{
public:
    static const char* const kRecordsEntry;  // "E/D1"
    static const char* const kDayTableEntry; // "E/M1"

    struct AddResult
    {
        Status status = Status_Ok;
        // The status the record (or, for an event split at midnight, its first record) was
        // stored with; valid when ok.
        quint8 storedStatus = 0;
        bool ok = false;
        // Refused as covering no part of the recording, before anything was stored.
        bool outside = false;
    };

    // measures: the recording's event measures (one counter each); expectedRecords sizes the
    // reserve of "E/D1"; recording: the recording's date-time range; memoryRecords: how many of
    // the most recent records the spill keeps in memory, and at most the records of one chunk
    // written straight into "E/D1".
    Vtl15CestEventsStorageWriter(Vtl15CeaArchiverTRVAR20& archive,
                                 const QVector<Vtl15CmgValueMacroType>& measures,
                                 quint64 expectedRecords, const Vtl15CmtDateTimeRange& recording,
                                 int memoryRecords = EventRecordSpill::kTailRecords);
    virtual ~Vtl15CestEventsStorageWriter();

    Vtl15CestEventsStorageWriter(const Vtl15CestEventsStorageWriter&) = delete;
    Vtl15CestEventsStorageWriter& operator=(const Vtl15CestEventsStorageWriter&) = delete;

    // Adds both entries. Status_OperationInvalid when open already or after finish; the
    // archive's statuses pass through; Status_NoResources when the spill cannot be made.
    Status open();
    // One record of the analyzer's stream; day is the start of the record's UTC day. A record
    // that covers no part of the recording is refused with outside set. Inline, for every
    // record asks: the common record, a whole event within its day of the key before it with no
    // event of the key open, stored straight into the current chunk, is stored here as the
    // general way would store it.
    AddResult addEvent(Vtl15CmtDateTime day, const Vtl15CmstEventId& record)
    {
        const quint64 dayNs = eventDayStartNs(day.nanoseconds());
        OpenKey* const open = m_lastOpen;
        if (m_open && eventStatusOf(record) == EventStatus_WholeEvent
            && record.endField() < kEventTicksPerDay && open && keyOf(record) == m_lastKey
            && open->chain.isEmpty() && open->measure >= 0 && dayNs >= m_firstDayNs) {
            const quint64 dayIndex = (dayNs - m_firstDayNs) / kEventDayNs;
            const quint64 from = dayNs + quint64(record.beginField()) * kEventTickNs;
            const quint64 to = dayNs + quint64(record.endField()) * kEventTickNs;
            if (dayIndex < m_days.size() && int(dayIndex) >= m_lastDay && to >= from
                && from <= m_recordingEndNs && to >= m_recordingBeginNs
                && from >= open->coveredUntilNs && m_straight && !m_straightFailed && m_chunk
                && m_straightCount != m_chunkFirst + m_chunkRecords) {
                const int d = int(dayIndex);
                ++m_counters[quint64(d) * quint64(m_measures.size()) + quint64(open->measure)];
                std::memcpy(m_chunk + (m_straightCount - m_chunkFirst) * kEventRecordBytes, &record,
                            kEventRecordBytes);
                const quint64 place = m_straightCount++;
                m_lastDay = d;
                Day& records = m_days[std::size_t(d)];
                if (records.runs.empty()
                    || records.runs.back().place + (records.count - records.runs.back().firstIndex)
                        != place)
                    records.runs.push_back(Run{place, records.count});
                ++records.count;
                ++m_recordCount;
                open->coveredUntilNs = to;
                return AddResult{Status_Ok, quint8(EventStatus_WholeEvent), true};
            }
        }
        return addEventAny(day, record);
    }
    // Closes every open event and writes both entries, "E/D1" cut to the bytes used.
    // Status_RemoveError when not open.
    Status finish();

    // True when the part of the day the record covers overlaps the recording.
    bool coversRecording(Vtl15CmtDateTime day, const Vtl15CmstEventId& record) const
    {
        quint64 from = 0;
        quint64 to = 0;
        return coveredRange(eventDayStartNs(day.nanoseconds()), record, from, to);
    }

    bool isOpen() const { return m_open; }
    // Bytes of one day-table entry.
    int dayEntryBytes() const { return 8 + 4 * m_measures.size(); }
    int dayCount() const { return int(m_days.size()); }
    quint64 recordCount() const { return m_recordCount; }

private:
    struct RecordRef
    {
        int day = 0;
        int index = 0;
    };

    // Records of a day from index firstIndex on, at consecutive places of the spill from place
    // on, up to the next run's first index or the day's count.
    struct Run
    {
        quint64 place = 0;
        quint32 firstIndex = 0;
    };

    struct Day
    {
        std::vector<Run> runs;
        quint32 count = 0;
    };

    // The measure of a key not looked up yet.
    static constexpr int kMeasureUnknown = -2;
    // A key of no measure of the recording.
    static constexpr int kNoMeasure = -1;

    struct OpenKey
    {
        QVector<RecordRef> chain;
        quint64 coveredUntilNs = 0;
        // The key's place in m_measures, looked up once.
        int measure = kMeasureUnknown;
    };

    AddResult addEventAny(Vtl15CmtDateTime day, const Vtl15CmstEventId& record);
    // covered: the record's coverage of the recording was found already.
    // The record is taken by reference: it was mostly just built, and a copy would read it
    // whole before its bytes are written.
    AddResult addRecord(quint64 dayNs, const Vtl15CmstEventId& record, bool covered);
    // Stores a record of day d, its status found, under its key's open state.
    AddResult storeRecord(int d, quint64 dayNs, OpenKey& open, EventStatus status,
                          const Vtl15CmstEventId& record);
    // The part of the day the record covers, [from, to], and whether it meets the recording;
    // inline, for every event asks.
    bool coveredRange(quint64 dayNs, const Vtl15CmstEventId& record, quint64& from,
                      quint64& to) const
    {
        const EventStatus status = eventStatusOf(record);
        from = (status & EventStatus_Begin) ? dayNs + quint64(record.beginField()) * kEventTickNs
                                            : dayNs;
        to = (status & EventStatus_End) ? dayNs + quint64(record.endField()) * kEventTickNs
                                        : dayNs + kEventDayNs;
        if (to < from)
            from = reversedRange(from, to);
        return from <= m_recordingEndNs && to >= m_recordingBeginNs;
    }
    // Warns of a range that ends before it begins; its end, where it is taken to begin.
    static quint64 reversedRange(quint64 from, quint64 to);
    Status closeChain(const QVector<RecordRef>& chain);
    Status closeAll();
    Status writeEntries();
    Status writeDayTable();
    quint64 placeOf(const RecordRef& ref) const;
    bool readRecord(const RecordRef& ref, Vtl15CmstEventId& record);
    bool writeRecord(const RecordRef& ref, const Vtl15CmstEventId& record);
    // Keeps a record of day d at the next place: straight in "E/D1" while that holds, else in
    // the spill. The common case inline: the next place of the current chunk of "E/D1".
    bool keep(int d, const Vtl15CmstEventId& record, quint64& place)
    {
        if (m_straight && !m_straightFailed && d >= m_lastDay && m_chunk
            && m_straightCount != m_chunkFirst + m_chunkRecords) {
            std::memcpy(m_chunk + (m_straightCount - m_chunkFirst) * kEventRecordBytes, &record,
                        kEventRecordBytes);
            place = m_straightCount++;
            m_lastDay = d;
            return true;
        }
        return keepAny(d, record, place);
    }
    bool keepAny(int d, const Vtl15CmstEventId& record, quint64& place);
    // The next place in "E/D1"; false when the reserve is used up or a chunk cannot be had.
    bool appendStraight(const Vtl15CmstEventId& record, quint64& place);
    // Moves the records written straight into the spill, at the same places.
    bool leaveStraight();
    // Writes the current chunk back.
    bool releaseChunk();
    bool readStraight(quint64 place, Vtl15CmstEventId& record);
    bool writeStraight(quint64 place, const Vtl15CmstEventId& record);
    static quint32 keyOf(const Vtl15CmstEventId& record)
    {
        return (quint32(record.measureType()) << 16) | (quint32(record.channel()) << 8)
            | record.selector();
    }
    // The open state of a key; records of one key mostly follow each other, so the last one is
    // asked first, inline.
    OpenKey& openKey(quint32 key)
    {
        if (m_lastOpen && key == m_lastKey)
            return *m_lastOpen;
        return findOpenKey(key);
    }
    OpenKey& findOpenKey(quint32 key);

    Vtl15CeaArchiverTRVAR20& m_archive;
    QVector<Vtl15CmgValueMacroType> m_measures;
    // Macro type key (hashKey) to its first place in m_measures.
    QHash<quint32, int> m_measureIndex;
    quint64 m_reservedBytes = 0;
    Vtl15CmtDateTimeRange m_recording;
    quint64 m_recordingBeginNs = 0;
    quint64 m_recordingEndNs = 0;
    quint64 m_firstDayNs = 0;
    bool m_open = false;
    bool m_finished = false;
    IedDataStoragePtr m_records;
    IedDataStoragePtr m_dayTable;
    std::vector<Day> m_days;
    EventRecordSpill m_spill;
    // Records go straight into "E/D1" (place = record index there), through a buffer of the
    // chunk of m_chunkRecords places from m_chunkFirst, handed to m_chunks to write when full;
    // m_lastDay is the day of the last one. Records of earlier chunks are read and rewritten in
    // "E/D1" once m_chunks has written every chunk.
    bool m_straight = true;
    bool m_straightFailed = false;
    int m_lastDay = 0;
    quint64 m_straightCount = 0;
    uchar* m_chunk = nullptr;
    quint64 m_chunkFirst = 0;
    quint64 m_chunkRecords = 0;
    quint64 m_mostChunkRecords = 0;
    // Places of the reserve of "E/D1".
    quint64 m_reservedRecords = 0;
    // Declared after m_records, so that it is gone before the entry is.
    std::unique_ptr<EventChunkWriter> m_chunks;
    // Per day and measure the number of events beginning that day.
    std::vector<quint32> m_counters;
    // Node-based, so that m_lastOpen stays valid while keys are added.
    std::unordered_map<quint32, OpenKey> m_openKeys;
    quint32 m_lastKey = 0;
    OpenKey* m_lastOpen = nullptr;
    quint64 m_recordCount = 0;
};

} // namespace Vtl15
