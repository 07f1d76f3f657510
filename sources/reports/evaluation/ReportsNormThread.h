#pragma once

#include "Vtl15Status.h"

#include <QtCore/QThread>

#include <atomic>

namespace Reports {

class ReportsGeneratorWithProgressBar;

// The worker thread of a norm report: runs the generator's evaluation once and keeps its status.
// The generator is not owned and must outlive the thread; the GUI thread polls progress() and
// reads result() after the thread has finished. The thread has no signals.
class ReportsNormThread : public QThread
{
    Q_OBJECT

public:
    explicit ReportsNormThread(ReportsGeneratorWithProgressBar* generator);
    ~ReportsNormThread() override = default;

    // The generator's progress, 0 to 100 (0 without a generator).
    double progress() const;
    // Status_NotSet until run() has finished.
    Vtl15::Status result() const { return m_result.load(); }

protected:
    void run() override;

private:
    ReportsGeneratorWithProgressBar* m_generator;
    std::atomic<Vtl15::Status> m_result{Vtl15::Status_NotSet};
};

} // namespace Reports
