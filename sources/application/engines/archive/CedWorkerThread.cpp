/*
 * Starts one worker thread and ends it by setting the closing flag, waking the waiters and
 * joining.
 */
#include "CedWorkerThread.h"

#include <system_error>
#include <utility>

namespace Vtl15 {

CedWorkerThread::~CedWorkerThread()
{
    close();
}

bool CedWorkerThread::start(std::function<void()> body)
{
    if (m_running || m_thread.joinable())
        return false;
    try {
        m_thread = std::thread(std::move(body));
    } catch (const std::system_error&) {
        return false;
    }
    m_running = true;
    return true;
}

void CedWorkerThread::close()
{
    if (!m_running)
        return;
    {
        // Without the mutex, a waiter could test the flag and then sleep through the wake-up.
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_closing = true;
    }
    m_changed.notify_all();
    m_thread.join();
    m_running = false;
}

} // namespace Vtl15
