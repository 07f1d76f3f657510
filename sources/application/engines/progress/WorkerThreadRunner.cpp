#include "WorkerThreadRunner.h"

#include <QtCore/QCoreApplication>

namespace Vtl15 {

WorkerThreadRunner::WorkerThreadRunner(unsigned long pollMs)
    : m_pollMs(pollMs)
{
}

void WorkerThreadRunner::setProgress(std::function<void()> progress)
{
    m_progress = std::move(progress);
}

void WorkerThreadRunner::setProceedFlag(const std::atomic_bool* proceed)
{
    m_proceed = proceed;
}

bool WorkerThreadRunner::run(QThread& worker)
{
    worker.start(QThread::InheritPriority);
    return watch(worker);
}

bool WorkerThreadRunner::watch(QThread& worker)
{
    bool cancelled = false;
    do {
        if (!cancelled && m_proceed && !m_proceed->load()) {
            // The worker is never left running over inputs its caller is about to destroy: the
            // wait goes on, in short slices, until the worker has seen the flag.
            cancelled = true;
            worker.quit();
        }
        if (!cancelled && m_progress)
            m_progress();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    } while (!worker.wait(m_pollMs));
    return !cancelled;
}

} // namespace Vtl15
