#include "CedWriteBehind.h"

#include <chrono>
#include <new>
#include <system_error>
#include <utility>

namespace Vtl15 {

CedWriteBehind::~CedWriteBehind()
{
    finish();
}

void CedWriteBehind::start()
{
    if (m_threaded || m_finished)
        return;
    try {
        m_thread = std::thread([this] { run(); });
        m_threaded = true;
    } catch (const std::system_error&) {
        m_threaded = false;
    }
}

CedWriteBehind::Chunk CedWriteBehind::chunk(quint64 size)
{
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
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
        const std::lock_guard<std::mutex> lock(m_mutex);
        status = m_status;
    }
    if (status == Status_Ok && job.size > 0)
        status = job.storage ? job.storage->write(job.offset, job.chunk.bytes.get(), job.size)
                             : Status_IOError;
    const std::lock_guard<std::mutex> lock(m_mutex);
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
    if (!job.chunk.bytes || job.chunk.capacity < size) {
        const std::lock_guard<std::mutex> lock(m_mutex);
        if (m_status == Status_Ok)
            m_status = Status_NoResources;
        return m_status;
    }
    if (!m_threaded || m_finished) {
        write(job);
        const std::lock_guard<std::mutex> lock(m_mutex);
        return m_status;
    }
    Status status = Status_Ok;
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        while (m_queued.size() >= kQueuedChunks)
            m_changed.wait_for(lock, std::chrono::milliseconds(kWaitMs));
        try {
            m_queued.push_back(std::move(job));
        } catch (...) {
            if (m_status == Status_Ok)
                m_status = Status_NoResources;
        }
        status = m_status;
    }
    m_changed.notify_all();
    return status;
}

void CedWriteBehind::run()
{
    for (;;) {
        Write job;
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            while (m_queued.empty() && !m_closing)
                m_changed.wait_for(lock, std::chrono::milliseconds(kWaitMs));
            if (m_queued.empty())
                return;
            job = std::move(m_queued.front());
            m_queued.pop_front();
        }
        m_changed.notify_all();
        try {
            write(job);
        } catch (...) {
            // Nothing leaves the thread: the write counts as failed and ends the writing.
            const std::lock_guard<std::mutex> lock(m_mutex);
            if (m_status == Status_Ok)
                m_status = Status_WriteError;
        }
    }
}

Status CedWriteBehind::finish()
{
    if (!m_finished) {
        m_finished = true;
        if (m_threaded) {
            {
                const std::lock_guard<std::mutex> lock(m_mutex);
                m_closing = true;
            }
            m_changed.notify_all();
            m_thread.join();
        }
    }
    const std::lock_guard<std::mutex> lock(m_mutex);
    return m_status;
}

} // namespace Vtl15
