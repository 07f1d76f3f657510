#include "EventChunkWriter.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <utility>

namespace Vtl15 {

EventChunkWriter::EventChunkWriter(IedDataStoragePtr entry, std::size_t chunkBytes)
    : m_entry(std::move(entry))
    , m_chunkBytes(std::max<std::size_t>(1, chunkBytes))
{
    // Room for every buffer there can be, so that giving one back never allocates.
    m_out.reserve(kQueuedChunks + 2);
    m_free.reserve(kQueuedChunks + 2);
}

EventChunkWriter::~EventChunkWriter()
{
    drain();
    m_worker.close();
}

void EventChunkWriter::start()
{
    m_worker.start([this] { run(); });
}

bool EventChunkWriter::write(const Chunk& chunk)
{
    return m_entry->write(chunk.offset, chunk.buffer.get(), chunk.bytes) == Status_Ok;
}

uchar* EventChunkWriter::take()
{
    if (m_failed.load())
        return nullptr;
    std::unique_ptr<uchar[]> buffer;
    {
        std::unique_lock<std::mutex> lock(m_worker.mutex());
        // Buffers are made up to one per waiting chunk, one being written and one being filled.
        m_worker.waitWhile(lock, [this] {
            return m_free.empty()
                && m_out.size() + m_queue.size() + (m_writing ? 1 : 0) >= kQueuedChunks + 2;
        });
        if (!m_free.empty()) {
            buffer = std::move(m_free.back());
            m_free.pop_back();
        }
    }
    if (!buffer)
        buffer.reset(new (std::nothrow) uchar[m_chunkBytes]);
    if (!buffer)
        return nullptr;
    uchar* data = buffer.get();
    m_out.push_back(std::move(buffer));
    return data;
}

void EventChunkWriter::giveBack(uchar* buffer)
{
    const auto out =
        std::find_if(m_out.begin(), m_out.end(),
                     [buffer](const std::unique_ptr<uchar[]>& b) { return b.get() == buffer; });
    if (out == m_out.end())
        return;
    std::unique_ptr<uchar[]> given = std::move(*out);
    m_out.erase(out);
    std::lock_guard<std::mutex> lock(m_worker.mutex());
    m_free.push_back(std::move(given));
}

bool EventChunkWriter::hand(uchar* buffer, quint64 offset, std::size_t bytes)
{
    const auto out =
        std::find_if(m_out.begin(), m_out.end(),
                     [buffer](const std::unique_ptr<uchar[]>& b) { return b.get() == buffer; });
    if (out == m_out.end() || bytes > m_chunkBytes)
        return false;
    Chunk chunk;
    chunk.buffer = std::move(*out);
    chunk.offset = offset;
    chunk.bytes = bytes;
    m_out.erase(out);
    if (m_failed.load()) {
        std::lock_guard<std::mutex> lock(m_worker.mutex());
        m_free.push_back(std::move(chunk.buffer));
        return false;
    }
    if (!m_worker.isRunning()) {
        if (!write(chunk))
            m_failed.store(true);
        std::lock_guard<std::mutex> lock(m_worker.mutex());
        m_free.push_back(std::move(chunk.buffer));
        return !m_failed.load();
    }
    {
        std::lock_guard<std::mutex> lock(m_worker.mutex());
        m_queue.push_back(std::move(chunk));
    }
    m_worker.notify();
    return true;
}

bool EventChunkWriter::drain()
{
    if (m_worker.isRunning()) {
        std::unique_lock<std::mutex> lock(m_worker.mutex());
        m_worker.waitWhile(lock, [this] { return !m_queue.empty() || m_writing; });
    }
    return !m_failed.load();
}

void EventChunkWriter::run()
{
    for (;;) {
        Chunk chunk;
        {
            std::unique_lock<std::mutex> lock(m_worker.mutex());
            if (!m_worker.waitForWork(lock, m_queue))
                return;
            chunk = std::move(m_queue.front());
            m_queue.pop_front();
            m_writing = true;
        }
        bool written = false;
        if (!m_failed.load()) {
            try {
                written = write(chunk);
            } catch (...) {
                written = false;
            }
        }
        if (!written)
            m_failed.store(true);
        {
            std::lock_guard<std::mutex> lock(m_worker.mutex());
            m_writing = false;
            m_free.push_back(std::move(chunk.buffer));
        }
        m_worker.notify();
    }
}

} // namespace Vtl15
