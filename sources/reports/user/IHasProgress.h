#pragma once

#include <atomic>

namespace Reports {

// Progress of a long generation shared between the worker that runs it and the GUI thread that
// follows it: the value (0 to 1), the finished flag and the continue flag the GUI clears to ask
// the worker to stop.
class IHasProgress
{
public:
    IHasProgress() = default;
    IHasProgress(const IHasProgress&) = delete;
    IHasProgress& operator=(const IHasProgress&) = delete;
    virtual ~IHasProgress();

    double progressValue() const { return m_value.load(); }
    bool isFinished() const { return m_finished.load(); }
    bool shouldContinue() const { return m_continue.load(); }
    void requestCancel() { m_continue.store(false); }
    // Not finished, value 0, continue set.
    void resetProgress();

protected:
    void setProgressValue(double value) { m_value.store(value); }
    void setFinished() { m_finished.store(true); }

private:
    std::atomic<double> m_value{0.0};
    std::atomic_bool m_finished{false};
    std::atomic_bool m_continue{true};
};

} // namespace Reports
