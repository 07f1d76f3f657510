#pragma once

#include "ReportsAdapter.h"
#include "Vtl15Status.h"

#include <QtCore/QVector>

#include <atomic>

namespace Reports {

// The norm-report evaluation with progress and cancelling: runs the adapter's twenty-six
// operations in their fixed order on the norm-report thread, checks the window's running flag
// before each one and adds an equal share to the progress after it. The running flag is the
// window's and is only read here; the progress is written by the worker thread and read by the
// GUI thread. No exception leaves evaluate(). Given loaders of the same recording for side
// threads, the general information and the voltage harmonics (the longest operations after the
// frequency, whose records no other operation writes), and with a second side loader the flicker
// too (after the general information), are evaluated through them on threads of their own beside
// the others, and the
// phase-to-phase voltages, which read the general information, after those threads' end; the
// data set is the same.
class ReportsGeneratorWithProgressBar : public ReportsAdapter
{
public:
    using Operation = void (ReportsAdapter::*)();
    // Number of evaluation operations, and the progress of a complete run, in per cent.
    static constexpr int kOperationCount = 26;
    static constexpr double kFullProgressPercent = 100.0;

    // The adapter's inputs, passed through, and the window's running flag (not owned, must
    // outlive the generator; null counts as never cancelled).
    ReportsGeneratorWithProgressBar(ReportsDataSet& dataSet, const IReportsGeneralInfo& loader,
                                    const ReportsGeneratorData& generatorData,
                                    const ReportsMeasureAvailability* availability,
                                    const Norms::NormData& norm, const Options& options,
                                    const std::atomic_bool* running);
    ~ReportsGeneratorWithProgressBar() override = default;

    // Status_Ok after every operation ran; Status_Analysis_DataError when there is nothing to
    // evaluate; Status_Terminated when the running flag was cleared before an operation (the
    // operations done stay in the data set); Status_OperationError when an operation threw.
    // Worker thread only.
    Vtl15::Status evaluate();
    // Loaders of the same recording for the side threads, one a thread (not owned, must outlive
    // the generator; none: every operation runs on the evaluating thread; only the first two are
    // used). Before evaluate().
    void setSideLoaders(const QVector<const IReportsGeneralInfo*>& loaders)
    {
        m_sideLoaders = loaders.mid(0, 2);
    }
    // 0 to 100; any thread.
    double progress() const { return m_progress.load(); }
    void addProgress(double step);

private:
    bool isRunning() const { return m_running == nullptr || m_running->load(); }

    const std::atomic_bool* m_running;
    QVector<const IReportsGeneralInfo*> m_sideLoaders;
    std::atomic<double> m_progress{0.0};
};

} // namespace Reports
