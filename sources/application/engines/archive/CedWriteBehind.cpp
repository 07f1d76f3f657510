/*
 * Moves chunks round a loop: the producer takes one from chunk(), fills it and gives it to put(),
 * run() pops it on the worker thread, and write() stores its bytes and returns the buffer to the
 * free list. Queue, free list and the status that keeps the first failure are shared under the
 * worker's mutex, which is not held during the storage write itself.
 */
#include "CedWriteBehind.h"

#include <new>
#include <utility>

namespace Vtl15 {

CedWriteBehind::~CedWriteBehind()
{
    finish();
}

void CedWriteBehind::start()
{
    if (!m_finished)
        m_worker.start([this] { run(); });
}

CedWriteBehind::Chunk CedWriteBehind::chunk(quint64 size)
{
    {
        const std::lock_guard<std::mutex> lock(m_worker.mutex());
        for (auto it = m_free.begin(); it != m_free.end(); ++it) {
            if (it->capacity >= size) {
                Chunk reused = std::move(*it);
                m_free.erase(it);
                return reused;
            }
        }
    }
    Chunk made;
    if (size <= IedDataStorage::kMaxBufferBytes) {
        // One byte is allocated for size 0, so that bytes is non-null and put() does not take the
        // chunk for a failed allocation.
        made.bytes.reset(new (std::nothrow) uchar[size == 0 ? 1 : size_t(size)]);
        if (made.bytes)
            made.capacity = size;
    }
    return made;
}

void CedWriteBehind::write(Write& job)
{
    // Called with the mutex not held; m_status is read under it.
    Status status = Status_Ok;
    {
        const std::lock_guard<std::mutex> lock(m_worker.mutex());
        status = m_status;
    }
    if (status == Status_Ok && job.size > 0)
        status = job.storage ? job.storage->write(job.offset, job.chunk.bytes.get(), job.size)
                             : Status_IOError;
    const std::lock_guard<std::mutex> lock(m_worker.mutex());
    if (m_status == Status_Ok)
        m_status = status;
    job.storage.clear();
    try {
        m_free.push_back(std::move(job.chunk));
    } catch (...) {
        // The chunk is let go instead of kept for the next one.
    }
}

Status CedWriteBehind::put(IedDataStoragePtr storage, quint64 offset, Chunk chunk, quint64 size)
{
    Write job{std::move(storage), offset, size, std::move(chunk)};
    // An empty chunk, as chunk() gives it without memory, is recorded as a failure here, so later
    // writes are dropped too.
    if (!job.chunk.bytes || job.chunk.capacity < size) {
        const std::lock_guard<std::mutex> lock(m_worker.mutex());
        if (m_status == Status_Ok)
            m_status = Status_NoResources;
        return m_status;
    }
    if (!m_worker.isRunning()) {
        write(job);
        const std::lock_guard<std::mutex> lock(m_worker.mutex());
        return m_status;
    }
    Status status = Status_Ok;
    {
        std::unique_lock<std::mutex> lock(m_worker.mutex());
        // The chunk being written has already left the queue: with four queued, put() waits until
        // run() pops the next one.
        m_worker.waitWhile(lock, [this] { return m_queued.size() >= kQueuedChunks; });
        try {
            m_queued.push_back(std::move(job));
        } catch (...) {
            if (m_status == Status_Ok)
                m_status = Status_NoResources;
        }
        status = m_status;
    }
    m_worker.notify();
    return status;
}

void CedWriteBehind::run()
{
    for (;;) {
        Write job;
        {
            std::unique_lock<std::mutex> lock(m_worker.mutex());
            if (!m_worker.waitForWork(lock, m_queued))
                return;
            job = std::move(m_queued.front());
            m_queued.pop_front();
        }
        // Wakes a put() that waits for room; the lock is released first because write() takes the
        // same mutex.
        m_worker.notify();
        try {
            write(job);
        } catch (...) {
            // Nothing leaves the thread: the write counts as failed and ends the writing.
            const std::lock_guard<std::mutex> lock(m_worker.mutex());
            if (m_status == Status_Ok)
                m_status = Status_WriteError;
        }
    }
}

Status CedWriteBehind::finish()
{
    // From here on start() does nothing, so no new thread can begin after the close.
    m_finished = true;
    m_worker.close();
    const std::lock_guard<std::mutex> lock(m_worker.mutex());
    return m_status;
}

} // namespace Vtl15
