#pragma once

#include "CebGrainStatistics.h"
#include "CebGrainWriter.h"
#include "EventIndexBuffer.h"
#include "IedDataStorage.h"
#include "Vtl15CmgValueMacroType.h"
#include "Vtl15CmgValueType.h"
#include "Vtl15CmtDateTime.h"
#include "Vtl15IeimEventWaveformLinks.h"

#include <chrono>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace Vtl15 {

class Vtl15CeaArchiverTRVAR20;

// Writes the time indexes of an import's events as grain levels: the begin times of each macro
// type ("E/B1/<key>_<level>"), the begin times of events with and without a stored waveform
// ("G/B1/be_<level>", "G/B1/ne_<level>") and the end times with a waveform ("G/B1/ee_<level>").
// Two passes over the same times in ascending order: count and countEnd, finishCount (which adds
// every entry with its final size), then append and appendEnd, then finish. As the event-file
// import's link writer it takes pass 1 as counting, its middle step as finishCount and pass 2 as
// appending; the counts may restart until finishCount. When the count starts with pass 1 of the
// links, the counted times are kept in memory (up to a most of them) and finishCount writes the
// indexes from them: the import then gives no second pass. Beyond that many they are given up,
// and the second pass appends them. One thread at a time: the import counts on a thread of its
// own, beside the storing, so the writer lies on cache lines of its own and shares none with its
// neighbours. The kept times are built into entries in memory (up to a size) on up to
// kMostWritingThreads - 1 threads, an index each at a time, and written whole by the thread that
// finishes the count.
// The archive must outlive the writer.
class alignas(64) Vtl15CeimEventTimeWriter final : public Vtl15IeimEventWaveformLinks
{
public:
    // Most times kept for finishCount to write, of all indexes together: 128 MiB of them.
    static constexpr quint64 kMostKeptKeys = quint64(32) << 20;
    // Most threads that write the kept times: builders of the indexes beside this one, which
    // writes what they built.
    static constexpr std::size_t kMostWritingThreads = 4;
    // Largest entry built in memory; larger ones are written through the archive's buffers.
    static constexpr quint64 kMostBufferedEntryBytes = quint64(4) << 20;
    // Most bytes of entries built in memory and not yet written, unless one index holds more.
    static constexpr quint64 kMostBufferedBytes = quint64(4) << 20;
    // Longest single wait for a built index, or for room to build one.
    static constexpr std::chrono::milliseconds kBuildWait{100};

    // firstDay: 00:00 of the recording's first day, from which the import's note ticks count.
    // mostKeptKeys: times kept for finishCount at most; mostBufferedEntryBytes: the largest
    // entry built in memory.
    Vtl15CeimEventTimeWriter(Vtl15CeaArchiverTRVAR20& archive, Vtl15CmtDateTime firstDay,
                             quint64 mostKeptKeys = kMostKeptKeys,
                             quint64 mostBufferedEntryBytes = kMostBufferedEntryBytes);
    ~Vtl15CeimEventTimeWriter() override;

    Status count(const Vtl15CmgValueType& valueType, Vtl15CmtDateTime time, bool hasWaveform);
    Status countEnd(Vtl15CmtDateTime time, bool hasWaveform);
    // Status_OperationInvalid when called twice; the archive's statuses pass through. Writes
    // the times kept, when every counted one was.
    Status finishCount();
    // Every counted time was written by finishCount: append takes none.
    bool isWritten() const { return m_written; }
    // Status_OperationError ("Unknown macro type!") for a macro type the count did not see;
    // Status_OperationInvalid before finishCount and once the times are written.
    Status append(const Vtl15CmgValueType& valueType, Vtl15CmtDateTime time, bool hasWaveform);
    Status appendEnd(Vtl15CmtDateTime time, bool hasWaveform);
    // Ends every writer, so the indexes are complete; the first failure is the result.
    Status finish();

    Status beginNote(int pass, const EventWaveformNote& note) override;
    Status endNote(int pass, const EventWaveformNote& note) override;
    Status middleStep() override { return finishCount(); }
    // Status_OperationInvalid after finishCount.
    Status restartCount() override;
    // Only ends with a waveform have an index.
    bool takesEndsWithoutWaveform() const override { return false; }
    bool needsSecondPass() const override { return !m_written; }

private:
    struct Index
    {
        CebGrainStatistics statistics;
        std::unique_ptr<CebGrainWriter> writer;
        // Where the kept times are written: each level's entry of at most
        // kMostBufferedEntryBytes built in memory, then written into the entry whole; their
        // bytes.
        std::vector<std::pair<QSharedPointer<EventIndexBuffer>, IedDataStoragePtr>> buffered;
        quint64 bufferedBytes = 0;
    };
    using LevelName = std::function<QString(int level)>;

    Vtl15CmtDateTime noteTime(const EventWaveformNote& note) const;
    // The index of the value type's macro type, added when add is set; null when there is none.
    // Notes of one value type mostly follow each other, so the last one found is asked first.
    Index* typeIndex(const Vtl15CmgValueType& valueType, bool add)
    {
        // Value types are packed bytes, and notes carry them as copied bytes.
        if (m_lastIndex && std::memcmp(&valueType, &m_lastValueType, sizeof valueType) == 0)
            return m_lastIndex;
        return findTypeIndex(valueType, add);
    }
    Index* findTypeIndex(const Vtl15CmgValueType& valueType, bool add);
    // Counts one more time kept, giving up every kept one beyond the most; inline, for every
    // counted time asks.
    void kept()
    {
        if (m_keeping && ++m_keptKeys > m_mostKeptKeys)
            stopKeeping();
    }
    // Gives up every kept time, and keeps none from now on.
    void stopKeeping();
    // Keeps the times counted from now on (before any is counted).
    void startKeeping();
    // Writes every index from its kept times, ends its writers, brings its entries' bytes built in
    // memory into them and gives the times up; the first failure in the order of the entries.
    Status writeKept();
    // Every index, in the order of its entries.
    template <typename Visit>
    Status forEachIndex(Visit visit);

    Vtl15CeaArchiverTRVAR20& m_archive;
    Vtl15CmtDateTime m_firstDay;
    // By the macro type's hash key, which also names its entries.
    std::map<quint32, Index> m_types;
    std::map<quint32, Vtl15CmgValueMacroType> m_macroTypes;
    Index m_withoutWaveform;
    Index m_withWaveform;
    Index m_ends;
    bool m_counted = false;
    quint64 m_mostKeptKeys = kMostKeptKeys;
    quint64 m_mostBufferedEntryBytes = kMostBufferedEntryBytes;
    quint64 m_keptKeys = 0;
    bool m_keeping = false;
    bool m_anyCounted = false;
    bool m_written = false;
    // The value type last looked up and its index (map nodes keep their place).
    Vtl15CmgValueType m_lastValueType;
    Index* m_lastIndex = nullptr;
};

} // namespace Vtl15
