#pragma once

#include "ReportsAdapter.h"
#include "ReportsGeneratorData.h"
#include "ReportsMeasureAvailability.h"
#include "Vtl15Status.h"

#include "NormData.h"

#include <atomic>
#include <memory>
#include <vector>

namespace Vtl15 {
class ReportsDataLoader;
} // namespace Vtl15

namespace Reports {

class ReportsDataSet;
class ReportsGeneratorWithProgressBar;
class ReportsNormThread;

// One evaluation of a recording against a norm that holds every input it reads: the data
// loader, the generator data, the measure availability, the norm and the options. It runs on a
// worker thread of its own from start(), so that a report's choice can be evaluated while the
// user still reads it and the report then takes the data set found. Made, started, stopped and
// destroyed on one thread (the GUI thread); the destructor stops the run and waits for its end,
// which comes before the evaluation's next operation.
class NormReportEvaluation
{
public:
    struct Inputs
    {
        std::unique_ptr<Vtl15::ReportsDataLoader> loader;
        // Loaders of the same recording and period, each with a reader context of its own, for
        // the operations evaluated on threads beside the rest (ReportsGeneratorWithProgressBar);
        // none: one thread.
        std::vector<std::unique_ptr<Vtl15::ReportsDataLoader>> sideLoaders;
        ReportsGeneratorData generatorData;
        // Null: the analyzer provides neither control signals nor interharmonics.
        std::unique_ptr<ReportsMeasureAvailability> availability;
        Norms::NormData norm = Norms::NormData::empty();
        ReportsAdapter::Options options;
    };

    // A null loader gives an evaluation that ends at once with Status_ArgumentInvalid.
    explicit NormReportEvaluation(Inputs inputs);
    ~NormReportEvaluation();
    NormReportEvaluation(const NormReportEvaluation&) = delete;
    NormReportEvaluation& operator=(const NormReportEvaluation&) = delete;

    // Starts the worker (once; later calls do nothing).
    void start();
    // Asks the evaluation to end before its next operation (Status_Terminated).
    void stop();
    // Waits at most timeoutMs for the worker's end; true when it has ended or never started.
    bool wait(unsigned long timeoutMs);
    bool isFinished() const;
    // The worker, for a run that polls it; it is started already or by its runner.
    QThread& thread();
    // The flag the evaluation reads before each operation.
    const std::atomic_bool* runningFlag() const { return &m_running; }

    // 0 to 100.
    double progress() const;
    // Status_NotSet until the worker has ended; then the evaluation's status.
    Vtl15::Status result() const;
    // The data set of an evaluation that ended Status_Ok, once; null otherwise.
    std::unique_ptr<ReportsDataSet> takeDataSet();

    const ReportsAdapter::Options& options() const { return m_inputs.options; }

private:
    Inputs m_inputs;
    std::atomic_bool m_running{true};
    std::unique_ptr<ReportsDataSet> m_dataSet;
    std::unique_ptr<ReportsGeneratorWithProgressBar> m_generator;
    std::unique_ptr<ReportsNormThread> m_thread;
};

} // namespace Reports
