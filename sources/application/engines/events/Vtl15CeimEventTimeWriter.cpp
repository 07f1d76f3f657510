#include "Vtl15CeimEventTimeWriter.h"

#include "ArchiveEntryNames.h"
#include "BirchEntryWriters.h"
#include "CebGrainWriter.h"
#include "IedDataStorage.h"
#include "TimeTicks.h"
#include "Vtl15CeaArchiverTRVAR20.h"
#include "Vtl15CmgValueMacroType.h"

#include <QtCore/QDebug>

#include <algorithm>
#include <condition_variable>
#include <cstring>
#include <functional>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace Vtl15 {

namespace {

quint64 keyOf(Vtl15CmtDateTime t)
{
    return ticksOf(t);
}

} // namespace

Vtl15CeimEventTimeWriter::Vtl15CeimEventTimeWriter(Vtl15CeaArchiverTRVAR20& archive,
                                                   Vtl15CmtDateTime firstDay, quint64 mostKeptKeys,
                                                   quint64 mostBufferedEntryBytes)
    : m_archive(archive)
    , m_firstDay(firstDay)
    , m_mostKeptKeys(mostKeptKeys)
    , m_mostBufferedEntryBytes(mostBufferedEntryBytes)
{
}

void Vtl15CeimEventTimeWriter::startKeeping()
{
    m_keeping = true;
    m_withoutWaveform.statistics.keepKeys();
    m_withWaveform.statistics.keepKeys();
    m_ends.statistics.keepKeys();
}

template <typename Visit>
Status Vtl15CeimEventTimeWriter::forEachIndex(Visit visit)
{
    for (auto& type : m_types) {
        const Status status = visit(type.second);
        if (status != Status_Ok)
            return status;
    }
    Status status = visit(m_withoutWaveform);
    if (status == Status_Ok)
        status = visit(m_withWaveform);
    if (status == Status_Ok)
        status = visit(m_ends);
    return status;
}

void Vtl15CeimEventTimeWriter::stopKeeping()
{
    m_keeping = false;
    forEachIndex([](Index& index) {
        index.statistics.dropKeptKeys();
        return Status_Ok;
    });
}

Vtl15CeimEventTimeWriter::~Vtl15CeimEventTimeWriter() = default;

Vtl15CmtDateTime Vtl15CeimEventTimeWriter::noteTime(const EventWaveformNote& note) const
{
    return afterTicks(m_firstDay, note.tickKey);
}

Vtl15CeimEventTimeWriter::Index*
Vtl15CeimEventTimeWriter::findTypeIndex(const Vtl15CmgValueType& valueType, bool add)
{
    const Vtl15CmgValueMacroType macroType(valueType);
    const quint32 hashKey = macroType.hashKey();
    Index* index = nullptr;
    if (add) {
        if (m_macroTypes.find(hashKey) == m_macroTypes.end())
            m_macroTypes.emplace(hashKey, macroType);
        const auto type = m_types.find(hashKey);
        if (type != m_types.end()) {
            index = &type->second;
        } else {
            index = &m_types[hashKey];
            if (m_keeping)
                index->statistics.keepKeys();
        }
    } else {
        const auto type = m_types.find(hashKey);
        if (type == m_types.end())
            return nullptr;
        index = &type->second;
    }
    m_lastValueType = valueType;
    m_lastIndex = index;
    return index;
}

Status Vtl15CeimEventTimeWriter::count(const Vtl15CmgValueType& valueType, Vtl15CmtDateTime time,
                                       bool hasWaveform)
{
    if (m_counted)
        return Status_OperationInvalid;
    m_anyCounted = true;
    const quint64 key = keyOf(time);
    const Status added = typeIndex(valueType, true)->statistics.add(key);
    if (added != Status_Ok)
        return added;
    kept();
    kept();
    return (hasWaveform ? m_withWaveform : m_withoutWaveform).statistics.add(key);
}

Status Vtl15CeimEventTimeWriter::countEnd(Vtl15CmtDateTime time, bool hasWaveform)
{
    if (m_counted)
        return Status_OperationInvalid;
    m_anyCounted = true;
    if (!hasWaveform)
        return Status_Ok;
    kept();
    return m_ends.statistics.add(keyOf(time));
}

Status Vtl15CeimEventTimeWriter::restartCount()
{
    if (m_counted)
        return Status_OperationInvalid;
    m_types.clear();
    m_macroTypes.clear();
    m_withoutWaveform = Index();
    m_withWaveform = Index();
    m_ends = Index();
    m_lastIndex = nullptr;
    m_keptKeys = 0;
    m_keeping = false;
    m_anyCounted = false;
    return Status_Ok;
}

Status Vtl15CeimEventTimeWriter::finishCount()
{
    if (m_counted)
        return Status_OperationInvalid;
    m_counted = true;
    // Every index's levels with keys, in the order of the entries: the macro types by their key,
    // then the begins without and with a waveform and the ends; one change of the archive's index
    // for all of them, rather than one per entry.
    std::vector<GrainEntries> indexes;
    std::vector<Index*> planned;
    const auto plan = [&](Index& index, const LevelName& name) {
        const Status status = index.statistics.finish();
        if (status == Status_Ok) {
            indexes.push_back(GrainEntries{&index.statistics, name, &index.writer});
            planned.push_back(&index);
        }
        return status;
    };
    for (auto& type : m_types) {
        const Vtl15CmgValueMacroType macroType = m_macroTypes.at(type.first);
        const Status status = plan(type.second, [macroType](int level) {
            return eventTypeGrainEntryName(macroType, level);
        });
        if (status != Status_Ok)
            return status;
    }
    Status status = plan(m_withoutWaveform, eventGrainNeEntryName);
    if (status == Status_Ok)
        status = plan(m_withWaveform, eventGrainBeEntryName);
    if (status == Status_Ok)
        status = plan(m_ends, eventGrainEeEntryName);
    // Kept times are written at once, each entry built in memory first; counted ones are appended
    // later, straight into the entries.
    const GrainEntryThrough inMemory = [this, &planned](std::size_t index, int,
                                                        const IedDataStoragePtr& entry) {
        // A large entry is written through the archive's own buffers, a window at a time.
        if (entry->size() > m_mostBufferedEntryBytes)
            return IedDataStoragePtr();
        const auto buffer = QSharedPointer<EventIndexBuffer>::create(entry->size());
        planned[index]->buffered.emplace_back(buffer, entry);
        planned[index]->bufferedBytes += entry->size();
        return buffer.staticCast<IedDataStorage>();
    };
    if (status == Status_Ok)
        status = m_keeping ? createGrainEntryWritersThrough(m_archive, indexes, inMemory)
                           : createGrainEntryWriters(m_archive, indexes);
    if (status != Status_Ok)
        return status;
    status = forEachIndex([](Index& index) { return index.writer->begin(); });
    if (status != Status_Ok || !m_keeping)
        return status;
    // Every time was kept: the indexes are written now, and their times given up.
    status = writeKept();
    m_written = status == Status_Ok;
    return status;
}

Status Vtl15CeimEventTimeWriter::writeKept()
{
    // Each index goes to entries of its own, built in memory: the indexes are built on a few
    // threads beside this one, shared out by their times, the largest first, each to the thread
    // with the fewest (the index of the begins without a waveform alone mostly holds as many as
    // all the others, which are many small ones where each macro type's events lie apart), and
    // each builder ends the writers of its indexes. This thread writes the built entries into
    // the archive as they come, so that the writes of the archive file, which take turns, never
    // wait for one another, and the small indexes are written while the large one is built.
    std::vector<Index*> all;
    forEachIndex([&all](Index& index) {
        all.push_back(&index);
        return Status_Ok;
    });
    std::vector<Status> statuses(all.size(), Status_Ok);
    std::vector<std::size_t> order(all.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&all](std::size_t a, std::size_t b) {
        return all[a]->statistics.keptKeyCount() > all[b]->statistics.keptKeyCount();
    });
    const std::size_t builders = std::max<std::size_t>(
        1,
        std::min<std::size_t>({kMostWritingThreads - 1, all.size(),
                               std::max(2u, std::thread::hardware_concurrency()) - 1}));
    std::vector<std::vector<std::size_t>> shares(builders);
    std::vector<quint64> times(builders, 0);
    for (const std::size_t i : order) {
        const std::size_t share =
            std::size_t(std::min_element(times.begin(), times.end()) - times.begin());
        shares[share].push_back(i);
        // An index costs its times and, for the entries it opens, a little more.
        times[share] += all[i]->statistics.keptKeyCount() + 1;
    }
    // The indexes built, in the order they were, for this thread to write, and the bytes of the
    // entries built in memory and not written yet: a builder beside waits before it builds more
    // than kMostBufferedBytes of them, unless none are.
    std::mutex mutex;
    std::condition_variable built;
    std::condition_variable room;
    // Room for every index, so that a builder never allocates to hand one over.
    std::vector<std::size_t> ready;
    ready.reserve(all.size());
    std::size_t nextReady = 0;
    quint64 inMemory = 0;
    const auto build = [&](const std::vector<std::size_t>& share, bool waits) {
        for (const std::size_t i : share) {
            Index& index = *all[i];
            {
                std::unique_lock<std::mutex> lock(mutex);
                while (waits && inMemory > 0 && inMemory + index.bufferedBytes > kMostBufferedBytes)
                    room.wait_for(lock, kBuildWait);
                inMemory += index.bufferedBytes;
            }
            Status status = Status_Ok;
            try {
                status = index.writer->addKeptStretches(index.statistics);
                if (status == Status_Ok)
                    status = index.writer->end();
            } catch (...) {
                status = Status_NoResources;
            }
            index.statistics.dropKeptKeys();
            {
                const std::lock_guard<std::mutex> lock(mutex);
                statuses[i] = status;
                ready.push_back(i);
            }
            built.notify_one();
        }
    };
    std::vector<std::thread> beside;
    beside.reserve(builders);
    std::vector<std::size_t> here;
    for (const std::vector<std::size_t>& share : shares) {
        try {
            beside.emplace_back(build, std::cref(share), true);
        } catch (const std::system_error&) {
            // Without another thread, this one builds that share, before it writes.
            here.insert(here.end(), share.begin(), share.end());
        }
    }
    build(here, false);
    for (std::size_t written = 0; written < all.size(); ++written) {
        std::size_t i = 0;
        {
            std::unique_lock<std::mutex> lock(mutex);
            while (nextReady == ready.size())
                built.wait_for(lock, kBuildWait);
            i = ready[nextReady++];
        }
        // Each built entry is written, and its memory given back, at once.
        Index& index = *all[i];
        for (std::size_t b = 0; statuses[i] == Status_Ok && b < index.buffered.size(); ++b)
            statuses[i] = index.buffered[b].first->writeTo(*index.buffered[b].second);
        index.buffered.clear();
        {
            const std::lock_guard<std::mutex> lock(mutex);
            inMemory -= index.bufferedBytes;
        }
        room.notify_all();
    }
    for (std::thread& thread : beside)
        thread.join();
    // The first failure in the order of the entries.
    for (const Status added : statuses) {
        if (added != Status_Ok)
            return added;
    }
    return Status_Ok;
}

Status Vtl15CeimEventTimeWriter::append(const Vtl15CmgValueType& valueType, Vtl15CmtDateTime time,
                                        bool hasWaveform)
{
    if (!m_counted || m_written)
        return Status_OperationInvalid;
    Index* type = typeIndex(valueType, false);
    if (!type || !type->writer) {
        qWarning() << "Unknown macro type!" << statusToString(Status_OperationError);
        return Status_OperationError;
    }
    const quint64 key = keyOf(time);
    const Status added = type->writer->add(key);
    if (added != Status_Ok)
        return added;
    Index& index = hasWaveform ? m_withWaveform : m_withoutWaveform;
    return index.writer ? index.writer->add(key) : Status_OperationInvalid;
}

Status Vtl15CeimEventTimeWriter::appendEnd(Vtl15CmtDateTime time, bool hasWaveform)
{
    if (!m_counted || m_written || !m_ends.writer)
        return Status_OperationInvalid;
    return hasWaveform ? m_ends.writer->add(keyOf(time)) : Status_Ok;
}

Status Vtl15CeimEventTimeWriter::finish()
{
    Status first = Status_Ok;
    const auto end = [&first](Index& index) {
        if (!index.writer)
            return;
        const Status ended = index.writer->end();
        if (first == Status_Ok)
            first = ended;
        index.writer.reset();
    };
    for (auto& type : m_types)
        end(type.second);
    end(m_withoutWaveform);
    end(m_withWaveform);
    end(m_ends);
    return first;
}

Status Vtl15CeimEventTimeWriter::beginNote(int pass, const EventWaveformNote& note)
{
    if (pass == 1 && !m_anyCounted && !m_counted)
        startKeeping();
    return pass == 1 ? count(note.valueType, noteTime(note), note.hasWaveform)
                     : append(note.valueType, noteTime(note), note.hasWaveform);
}

Status Vtl15CeimEventTimeWriter::endNote(int pass, const EventWaveformNote& note)
{
    if (pass == 1 && !m_anyCounted && !m_counted)
        startKeeping();
    return pass == 1 ? countEnd(noteTime(note), note.hasWaveform)
                     : appendEnd(noteTime(note), note.hasWaveform);
}

} // namespace Vtl15
