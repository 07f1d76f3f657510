#pragma once

#include <QtCore/QThread>

#include <atomic>
#include <functional>

namespace Vtl15 {

// Runs a worker thread from the GUI thread and keeps the GUI thread handling its events until the
// worker has ended: every poll the progress is shown and the events are handled, then the GUI
// thread waits at most one poll interval for the worker. A cancel clears the flag the worker
// reads to go on; from then on no progress is shown, the worker ends at its next check of the
// flag, and the events go on being handled until it has.
class WorkerThreadRunner
{
public:
    explicit WorkerThreadRunner(unsigned long pollMs);

    // Called on the GUI thread every poll while the worker runs and no cancel was seen.
    void setProgress(std::function<void()> progress);
    // The flag the worker reads to go on; the runner only reads it. Null: no cancel of the run's
    // own (the worker may still be stopped through its own object).
    void setProceedFlag(const std::atomic_bool* proceed);

    // Starts the worker at the caller's priority and returns once it has ended: true unless the
    // proceed flag was found cleared while it ran. Called on the GUI thread.
    bool run(QThread& worker);
    // The same for a worker started already, or ended already (which is not started again).
    bool watch(QThread& worker);

private:
    const unsigned long m_pollMs;
    std::function<void()> m_progress;
    const std::atomic_bool* m_proceed = nullptr;
};

} // namespace Vtl15
