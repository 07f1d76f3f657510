/*
 * Writes pieces of an entry at given offsets, on a thread of its own when one can be had and
 * otherwise within hand(). The caller fills a buffer from take() and passes it to hand() or
 * giveBack(); m_out holds it meanwhile, then the queue, then m_free for reuse. m_mutex guards the
 * queue, the free list and the writing and closing flags, while m_out belongs to the calling
 * thread. A failed write is final: later pieces are dropped, and take(), hand() and drain() report
 * it.
 */
#include "EventPieceWriter.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <new>
#include <system_error>
#include <utility>

namespace Vtl15 {

EventPieceWriter::EventPieceWriter(IedDataStoragePtr entry, std::size_t pieceBytes)
    : m_entry(std::move(entry))
    , m_pieceBytes(std::max<std::size_t>(1, pieceBytes))
{
    // Room for every buffer there can be, so that giving one back never allocates.
    m_out.reserve(kQueuedPieces + 2);
    m_free.reserve(kQueuedPieces + 2);
}

EventPieceWriter::~EventPieceWriter()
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

void EventPieceWriter::start()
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

bool EventPieceWriter::write(const Piece& piece)
{
    return m_entry->write(piece.offset, piece.buffer.get(), piece.bytes) == Status_Ok;
}

uchar* EventPieceWriter::take()
{
    if (m_failed.load())
        return nullptr;
    std::unique_ptr<uchar[]> buffer;
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        // Buffers are made up to one per waiting piece, one being written and one being filled.
        while (m_free.empty()
               && m_out.size() + m_queue.size() + (m_writing ? 1 : 0) >= kQueuedPieces + 2) {
            // The wait is timed and the condition checked again each round, so a missed
            // notification only delays the caller.
            m_changed.wait_for(lock, std::chrono::milliseconds(kWaitMs));
        }
        if (!m_free.empty()) {
            buffer = std::move(m_free.back());
            m_free.pop_back();
        }
    }
    // Allocated outside the lock and at the full piece size, so that a recycled buffer fits every
    // piece; the nothrow form turns lack of memory into a null result.
    if (!buffer)
        buffer.reset(new (std::nothrow) uchar[m_pieceBytes]);
    if (!buffer)
        return nullptr;
    uchar* data = buffer.get();
    m_out.push_back(std::move(buffer));
    return data;
}

void EventPieceWriter::giveBack(uchar* buffer)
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

bool EventPieceWriter::hand(uchar* buffer, quint64 offset, std::size_t bytes)
{
    const auto out =
        std::find_if(m_out.begin(), m_out.end(),
                     [buffer](const std::unique_ptr<uchar[]>& b) { return b.get() == buffer; });
    // An unknown buffer or an oversized piece is refused; in the second case the buffer stays out
    // and can still be given back.
    if (out == m_out.end() || bytes > m_pieceBytes)
        return false;
    Piece piece;
    piece.buffer = std::move(*out);
    piece.offset = offset;
    piece.bytes = bytes;
    m_out.erase(out);
    if (m_failed.load()) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_free.push_back(std::move(piece.buffer));
        return false;
    }
    if (!m_threaded) {
        if (!write(piece))
            m_failed.store(true);
        std::lock_guard<std::mutex> lock(m_mutex);
        m_free.push_back(std::move(piece.buffer));
        return !m_failed.load();
    }
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_queue.push_back(std::move(piece));
    }
    m_changed.notify_all();
    return true;
}

bool EventPieceWriter::drain()
{
    if (m_threaded) {
        std::unique_lock<std::mutex> lock(m_mutex);
        // An empty queue is not enough: the last piece may have left it and still be in writing,
        // which m_writing tells.
        while (!m_queue.empty() || m_writing)
            m_changed.wait_for(lock, std::chrono::milliseconds(kWaitMs));
    }
    return !m_failed.load();
}

void EventPieceWriter::run()
{
    for (;;) {
        Piece piece;
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            while (m_queue.empty() && !m_closing)
                m_changed.wait_for(lock, std::chrono::milliseconds(kWaitMs));
            if (m_queue.empty())
                return;
            piece = std::move(m_queue.front());
            m_queue.pop_front();
            // Set under the same lock that removes the piece, so that drain() and take() never
            // miss it between the two states.
            m_writing = true;
        }
        bool written = false;
        if (!m_failed.load()) {
            try {
                written = write(piece);
            } catch (...) {
                written = false;
            }
        }
        // Also reached for pieces skipped after an earlier failure; their buffers are still
        // returned below, so that take() and drain() do not wait forever.
        if (!written)
            m_failed.store(true);
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_writing = false;
            m_free.push_back(std::move(piece.buffer));
        }
        m_changed.notify_all();
    }
}

} // namespace Vtl15
