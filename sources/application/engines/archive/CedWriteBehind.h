#pragma once

#include "CedWorkerThread.h"
#include "IedDataStorage.h"
#include "Vtl15Status.h"

#include <QtCore/QtGlobal>

#include <cstddef>
#include <deque>
#include <memory>
#include <vector>

namespace Vtl15 {

// Writes chunks of bytes into their windows on a thread of its own, in the order they are put,
// so that the bytes reach the file beside the work that fills the next chunks. The producer
// waits while a few chunks are queued. The first failure of a write ends the writing (later
// chunks are dropped) and is returned from then on. Where no thread can be had, each chunk is
// written by put() at once. One producer thread; the windows a chunk names are written from the
// other thread until finish() returns. No exception leaves the writing thread.
class CedWriteBehind
{
public:
    // A buffer of bytes to fill and put.
    struct Chunk
    {
        std::unique_ptr<uchar[]> bytes;
        quint64 capacity = 0;
    };

    // Chunks queued at most (with the one being written and the one being filled, some 6 MiB of
    // 1 MiB chunks between the threads).
    static constexpr std::size_t kQueuedChunks = 4;

    CedWriteBehind() = default;
    // Finishes.
    ~CedWriteBehind();

    CedWriteBehind(const CedWriteBehind&) = delete;
    CedWriteBehind& operator=(const CedWriteBehind&) = delete;

    // Starts the writing thread; without one, put() writes at once.
    void start();
    // A chunk of at least size bytes, uninitialised: one whose writing is done when it is large
    // enough, else a new one. An empty chunk (no bytes) when the memory cannot be had.
    Chunk chunk(quint64 size);
    // Queues the write of the first size bytes of chunk at offset of storage (taken over in
    // any case). The first failure so far, Status_Ok without one.
    Status put(IedDataStoragePtr storage, quint64 offset, Chunk chunk, quint64 size);
    // Waits until every chunk put is written and ends the thread: the first failure, else
    // Status_Ok. Nothing may be put after.
    Status finish();

private:
    struct Write
    {
        IedDataStoragePtr storage;
        quint64 offset = 0;
        quint64 size = 0;
        Chunk chunk;
    };

    void write(Write& job);
    void run();

    bool m_finished = false;
    // Guarded by the worker's mutex.
    std::deque<Write> m_queued;
    std::vector<Chunk> m_free;
    Status m_status = Status_Ok;
    // Last: it joins its thread before the queue goes.
    CedWorkerThread m_worker;
};

} // namespace Vtl15
