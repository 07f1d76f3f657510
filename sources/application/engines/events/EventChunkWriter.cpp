#include "EventChunkWriter.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <new>
#include <system_error>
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
    if (m_threaded) {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_closing = true;
        }
        m_changed.notify_all();
        m_thread.join();
    }
}

void EventChunkWriter::start()
{
    if (m_threaded)
        return;
    try {
        m_thread = std::thread([this] { run(); });
        m_threaded = true;
    } catch (const std::system_error&) {
        m_threaded = false;
    }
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
        std::unique_lock<std::mutex> lock(m_mutex);
        // Buffers are made up to one per waiting chunk, one being written and one being filled.
        while (m_free.empty()
               && m_out.size() + m_queue.size() + (m_writing ? 1 : 0) >= kQueuedChunks + 2) {
            m_changed.wait_for(lock, std::chrono::milliseconds(kWaitMs));
        }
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
    std::lock_guard<std::mutex> lock(m_mutex);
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
        std::lock_guard<std::mutex> lock(m_mutex);
        m_free.push_back(std::move(chunk.buffer));
        return false;
    }
    if (!m_threaded) {
        if (!write(chunk))
            m_failed.store(true);
        std::lock_guard<std::mutex> lock(m_mutex);
        m_free.push_back(std::move(chunk.buffer));
        return !m_failed.load();
    }
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_queue.push_back(std::move(chunk));
    }
    m_changed.notify_all();
    return true;
}

bool EventChunkWriter::drain()
{
    if (m_threaded) {
        std::unique_lock<std::mutex> lock(m_mutex);
        while (!m_queue.empty() || m_writing)
            m_changed.wait_for(lock, std::chrono::milliseconds(kWaitMs));
    }
    return !m_failed.load();
}

void EventChunkWriter::run()
{
    for (;;) {
        Chunk chunk;
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            while (m_queue.empty() && !m_closing)
                m_changed.wait_for(lock, std::chrono::milliseconds(kWaitMs));
            if (m_queue.empty())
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
            std::lock_guard<std::mutex> lock(m_mutex);
            m_writing = false;
            m_free.push_back(std::move(chunk.buffer));
        }
        m_changed.notify_all();
    }
}

} // namespace Vtl15
