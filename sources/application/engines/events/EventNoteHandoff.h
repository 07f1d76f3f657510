#pragma once

#include "CedWorkerThread.h"
#include "Vtl15IeimEventWaveformLinks.h"

#if defined(__SSE2__) && defined(__x86_64__)
#include <emmintrin.h>
#endif

#include <atomic>
#include <cstddef>
#include <cstring>
#include <deque>
#include <functional>
#include <utility>
#include <vector>

namespace Vtl15 {

// Carries the notes of an event import, in the order they are put, to a consumer on a thread of
// its own, block by block through a queue of a few blocks, so that keeping and counting the notes
// runs beside the storing of the events. The producer waits while the queue is full. The
// consumer's first failure ends the consuming (failed() from then on; later notes are dropped)
// and is the result of finish(). Where no thread can be had, each block is consumed on the
// producer's thread as it fills. One producer thread; whatever the consumer touches belongs to
// its thread until finish() returns. No exception leaves the consumer's thread.
class EventNoteHandoff
{
public:
    enum class Kind : quint8 {
        Begin,
        End
    };
    struct Item
    {
        EventWaveformNote note;
        Kind kind = Kind::Begin;
    };
    // Takes one item; a status other than Status_Ok ends the consuming.
    using Consume = std::function<Status(const Item& item)>;

    // Items of a block, and blocks queued at most: some 1.5 MiB between the threads.
    static constexpr std::size_t kBlockItems = 8192;
    static constexpr std::size_t kQueuedBlocks = 6;

    explicit EventNoteHandoff(Consume consume);
    // Finishes.
    ~EventNoteHandoff();

    EventNoteHandoff(const EventNoteHandoff&) = delete;
    EventNoteHandoff& operator=(const EventNoteHandoff&) = delete;

    // Starts the consumer's thread; without one, blocks are consumed by put() as they fill.
    void start();
    // The block goes to the consumer's thread, whose caches mostly hold it from its last time
    // round: see writeItem.
    void put(Kind kind, quint64 tickKey, const Vtl15CmgValueType& valueType, bool hasWaveform)
    {
        writeItem(m_filling.data() + m_filled, kind, tickKey, valueType, hasWaveform);
        if (++m_filled == kBlockItems)
            handOver();
    }
    // The consumer failed: nothing more is consumed.
    bool failed() const { return m_failed.load(std::memory_order_relaxed); }
    // Hands over what is left and waits until every note is consumed; the consumer's first
    // failure, else Status_Ok. Nothing may be put after.
    Status finish();

private:
    void handOver();
    // Consumes count items of a block unless consuming has ended.
    void consume(const std::vector<Item>& block, std::size_t count);
    void run();

    // Items are four little-endian words: the tick key, the value type's first eight bytes, its
    // last byte and the flag, the kind.
    static constexpr bool kWordItems = sizeof(Item) == 32 && sizeof(Vtl15CmgValueType) == 9
        && offsetof(Item, note) == 0 && offsetof(EventWaveformNote, valueType) == 8
        && offsetof(EventWaveformNote, hasWaveform) == 17 && offsetof(Item, kind) == 24;

    // Where it can, writes the item past this thread's caches, so that putting it never waits
    // for a line the consumer read, word by word from the values: an item built aside would be
    // read back whole before its bytes are written. The block is fenced before it is handed
    // over.
    static void writeItem(Item* to, Kind kind, quint64 tickKey, const Vtl15CmgValueType& valueType,
                          bool hasWaveform)
    {
#if defined(__SSE2__) && defined(__x86_64__)
        if constexpr (kWordItems) {
            quint64 type = 0;
            uchar last = 0;
            std::memcpy(&type, &valueType, sizeof type);
            std::memcpy(&last, reinterpret_cast<const uchar*>(&valueType) + sizeof type, 1);
            long long* const target = reinterpret_cast<long long*>(to);
            _mm_stream_si64(target, static_cast<long long>(tickKey));
            _mm_stream_si64(target + 1, static_cast<long long>(type));
            _mm_stream_si64(target + 2,
                            static_cast<long long>(quint64(last) | (quint64(hasWaveform) << 8)));
            _mm_stream_si64(target + 3, static_cast<long long>(quint8(kind)));
            return;
        }
#endif
        to->note.tickKey = tickKey;
        to->note.valueType = valueType;
        to->note.hasWaveform = hasWaveform;
        to->kind = kind;
    }

    // Each thread's part on cache lines of its own, so that putting a note never touches a line
    // the consumer reads, nor the reverse.
    // Producer only.
    // kBlockItems long, m_filled of them put.
    alignas(64) std::vector<Item> m_filling;
    std::size_t m_filled = 0;
    bool m_finished = false;
    // The consumer's: m_status is read once finish() joined it.
    alignas(64) Consume m_consume;
    Status m_status = Status_Ok;
    alignas(64) std::atomic<bool> m_failed{false};
    // Guarded by the worker's mutex.
    // The blocks handed over, with the items put in each.
    alignas(64) std::deque<std::pair<std::vector<Item>, std::size_t>> m_full;
    std::vector<std::vector<Item>> m_free;
    // Last: it joins its thread before the queue goes.
    CedWorkerThread m_worker;
};

} // namespace Vtl15
