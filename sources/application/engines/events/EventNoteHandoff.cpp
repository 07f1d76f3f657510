/*
 * Moves notes from the putting thread to the consumer in whole blocks. handOver() queues the
 * filled block and takes a spent one back from m_free, while run() takes blocks from the front of
 * m_full, consumes them outside the lock and returns them for reuse. The status is read only after
 * the worker is closed.
 */
#include "EventNoteHandoff.h"

#if defined(__SSE2__) && defined(__x86_64__)
#include <emmintrin.h>
#endif

#include <utility>

namespace Vtl15 {

EventNoteHandoff::EventNoteHandoff(Consume consume)
    : m_consume(std::move(consume))
{
    m_filling.resize(kBlockItems);
}

EventNoteHandoff::~EventNoteHandoff()
{
    finish();
}

void EventNoteHandoff::start()
{
    if (!m_finished)
        m_worker.start([this] { run(); });
}

void EventNoteHandoff::consume(const std::vector<Item>& block, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i) {
        if (m_failed.load(std::memory_order_relaxed))
            return;
        const Status status = m_consume(block[i]);
        if (status != Status_Ok) {
            // The relaxed flag does not publish m_status to the producer; finish() reads the
            // status only after closing the worker.
            m_status = status;
            m_failed.store(true, std::memory_order_relaxed);
        }
    }
}

void EventNoteHandoff::handOver()
{
    if (m_filled == 0)
        return;
#if defined(__SSE2__) && defined(__x86_64__)
    // The items written past the caches are seen before the block is.
    _mm_sfence();
#endif
    if (!m_worker.isRunning()) {
        consume(m_filling, m_filled);
        m_filled = 0;
        return;
    }
    std::vector<Item> next;
    {
        std::unique_lock<std::mutex> lock(m_worker.mutex());
        m_worker.waitWhile(lock, [this] { return m_full.size() >= kQueuedBlocks; });
        m_full.emplace_back(std::move(m_filling), m_filled);
        if (!m_free.empty()) {
            next = std::move(m_free.back());
            m_free.pop_back();
        }
    }
    m_worker.notify();
    m_filling = std::move(next);
    // put() writes by index, so the block needs its full length; a recycled one still has it, and
    // only an empty one allocates here.
    m_filling.resize(kBlockItems);
    m_filled = 0;
}

void EventNoteHandoff::run()
{
    for (;;) {
        std::pair<std::vector<Item>, std::size_t> block;
        {
            std::unique_lock<std::mutex> lock(m_worker.mutex());
            if (!m_worker.waitForWork(lock, m_full))
                return;
            block = std::move(m_full.front());
            m_full.pop_front();
        }
        // The slot is free once the block is popped, so a waiting producer can go on while this
        // block is consumed.
        m_worker.notify();
        try {
            consume(block.first, block.second);
            std::lock_guard<std::mutex> lock(m_worker.mutex());
            m_free.push_back(std::move(block.first));
        } catch (...) {
            // Out of memory: the notes cannot all be kept. The queue is still drained, so that
            // the producer never waits for a consumer that has stopped.
            m_status = Status_NoResources;
            m_failed.store(true, std::memory_order_relaxed);
        }
    }
}

Status EventNoteHandoff::finish()
{
    if (m_finished)
        return m_status;
    // The partly filled block must be queued before the worker is closed, or its notes would be
    // lost.
    handOver();
    m_finished = true;
    m_worker.close();
    return m_status;
}

} // namespace Vtl15
