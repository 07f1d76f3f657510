#pragma once

#include "CedWorkerThread.h"
#include "IedDataStorage.h"
#include "Vtl15Status.h"

#include <atomic>
#include <cstddef>
#include <deque>
#include <memory>
#include <vector>

namespace Vtl15 {

// Writes chunks of an archive entry behind the one who fills them, on a thread of its own: the
// filler takes a buffer, fills it and hands it over with the place of its bytes in the entry, and
// goes on filling the next one while the handed ones are written. At most kQueuedChunks wait;
// handing over more waits for the writing. The first failing write fails every later handing over
// and drain(). Where no thread can be had, a chunk is written as it is handed over. One filler
// thread; the entry must not be used elsewhere until drain() returns. No exception leaves the
// writing thread.
class EventChunkWriter
{
public:
    static constexpr std::size_t kQueuedChunks = 2;

    // chunkBytes: the size of every buffer handed out.
    EventChunkWriter(IedDataStoragePtr entry, std::size_t chunkBytes);
    // Drains.
    ~EventChunkWriter();

    EventChunkWriter(const EventChunkWriter&) = delete;
    EventChunkWriter& operator=(const EventChunkWriter&) = delete;

    // Starts the writing thread.
    void start();
    // A buffer of chunkBytes to fill, waiting for one when all are handed over; null when no
    // memory is left or a write failed.
    uchar* take();
    // Hands the buffer over to write its first bytes at offset of the entry; false when a write
    // failed (the buffer is taken back all the same).
    bool hand(uchar* buffer, quint64 offset, std::size_t bytes);
    // Gives a buffer back unwritten.
    void giveBack(uchar* buffer);
    // Waits until every chunk handed over is written; false when a write failed.
    bool drain();
    bool failed() const { return m_failed.load(); }

private:
    struct Chunk
    {
        std::unique_ptr<uchar[]> buffer;
        quint64 offset = 0;
        std::size_t bytes = 0;
    };

    // Writes one chunk into the entry.
    bool write(const Chunk& chunk);
    void run();

    IedDataStoragePtr m_entry;
    std::size_t m_chunkBytes = 0;
    // Buffers handed out to the filler, by address.
    std::vector<std::unique_ptr<uchar[]>> m_out;
    std::atomic<bool> m_failed{false};
    // Guarded by the worker's mutex: the chunks to write, the one being written, the buffers
    // free.
    std::deque<Chunk> m_queue;
    bool m_writing = false;
    std::vector<std::unique_ptr<uchar[]>> m_free;
    // Last: it joins its thread before the queue goes.
    CedWorkerThread m_worker;
};

} // namespace Vtl15
