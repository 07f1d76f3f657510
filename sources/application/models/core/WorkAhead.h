#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

namespace Vtl15 {

// A value made on a thread of its own ahead of its first need and taken once by whoever needs
// it, with a bounded wait. A value that comes too late, or is dropped, is thrown away when it
// comes; an exception of the making leaves no value. The thread is joined at the latest when the
// object goes.
template <typename T>
class WorkAhead
{
public:
    WorkAhead() = default;
    WorkAhead(const WorkAhead&) = delete;
    WorkAhead& operator=(const WorkAhead&) = delete;
    ~WorkAhead() { join(); }

    // Starts making the value; false while an earlier one is still being made or waits to be
    // taken, or when no thread could be started.
    bool start(std::function<T()> make)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_running || m_value)
            return false;
        join(); // a making that has ended since it was dropped
        m_wanted = true;
        try {
            m_thread = std::thread([this, make = std::move(make)] { run(make); });
        } catch (...) {
            return false;
        }
        m_running = true;
        return true;
    }

    // The value, waiting up to waitMs for it; nothing when none was started, it was taken or
    // dropped, the making failed, or it did not come in time (late is then true and the value is
    // dropped).
    std::optional<T> take(int waitMs, bool* late = nullptr)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        if (!m_running && !m_value)
            return std::nullopt;
        if (!m_ready.wait_for(lock, std::chrono::milliseconds(waitMs),
                              [this] { return !m_running; })) {
            m_wanted = false;
            if (late)
                *late = true;
            return std::nullopt;
        }
        std::optional<T> value = std::move(m_value);
        m_value.reset();
        join(); // the thread has only to return
        return value;
    }

    // The value being made or waiting is of no use: it goes.
    void drop()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_wanted = false;
        m_value.reset();
    }

    // Drops the value and waits for a making still under way to end: before the program's
    // statics go, a making must not be left reading them.
    void abandon()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_wanted = false;
            m_value.reset();
        }
        join();
    }

private:
    void run(const std::function<T()>& make)
    {
        std::optional<T> value;
        try {
            value = make();
        } catch (...) {
            value.reset();
        }
        std::lock_guard<std::mutex> lock(m_mutex);
        m_running = false;
        if (m_wanted)
            m_value = std::move(value);
        m_ready.notify_all();
    }

    void join()
    {
        if (m_thread.joinable() && m_thread.get_id() != std::this_thread::get_id())
            m_thread.join();
    }

    std::mutex m_mutex;
    std::condition_variable m_ready;
    // All guarded by m_mutex.
    bool m_running = false;
    bool m_wanted = false;
    std::optional<T> m_value;
    std::thread m_thread;
};

} // namespace Vtl15
