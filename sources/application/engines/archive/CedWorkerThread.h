#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace Vtl15 {

// The thread of a writer that works off a queue beside its producer, and the mutex and the
// condition both sides wait on: started where a thread can be had (else the producer does the
// work itself), told to close and joined. Every wait is bounded at kWait and repeats while the
// other side is busy. The writer keeps its queue and buffers guarded by mutex().
class CedWorkerThread
{
public:
    // Longest single wait.
    static constexpr std::chrono::milliseconds kWait{100};

    CedWorkerThread() = default;
    // Closes.
    ~CedWorkerThread();

    CedWorkerThread(const CedWorkerThread&) = delete;
    CedWorkerThread& operator=(const CedWorkerThread&) = delete;

    // Runs body on a thread of its own, once: false when none could be had (or it ran already).
    bool start(std::function<void()> body);
    // Started and not closed yet.
    bool isRunning() const { return m_running; }

    std::mutex& mutex() { return m_mutex; }
    // Wakes every wait of either side.
    void notify() { m_changed.notify_all(); }
    // Waits while busy() holds; lock holds mutex().
    template <typename tBusy>
    void waitWhile(std::unique_lock<std::mutex>& lock, tBusy busy)
    {
        while (busy())
            m_changed.wait_for(lock, kWait);
    }
    // The thread's wait for its next job: until the queue holds one or the thread is told to
    // close; false once the queue is empty and it is, and the body returns.
    template <typename tQueue>
    bool waitForWork(std::unique_lock<std::mutex>& lock, const tQueue& queue)
    {
        waitWhile(lock, [&] { return queue.empty() && !m_closing; });
        return !queue.empty();
    }
    // Lets the body end once its queue is empty and joins it; nothing without a thread.
    void close();

private:
    bool m_running = false;
    std::thread m_thread;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    // Guarded by m_mutex.
    bool m_closing = false;
};

} // namespace Vtl15
