#include "ReportsGeneratorWithProgressBar.h"

#include "ReportsEvaluationLogging.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QThread>
#include <QtCore/QtDebug>

#include <array>
#include <exception>
#include <functional>
#include <vector>

namespace Reports {

namespace {

// Runs an operation and, with the evaluation's debug output on, tells how long it took and when
// it ended from the evaluation's start.
template <typename Function>
void timed(const char* name, const QElapsedTimer& evaluation, Function&& function)
{
    if (!lcReportsEvaluation().isDebugEnabled()) {
        function();
        return;
    }
    QElapsedTimer clock;
    clock.start();
    function();
    qCDebug(lcReportsEvaluation).nospace()
        << "norm evaluation: " << name << " " << double(clock.nsecsElapsed()) / 1e6 << " ms, ended "
        << double(evaluation.nsecsElapsed()) / 1e6 << " ms after the start";
}

// Operations run on a thread of their own beside the evaluating thread, in their order, each
// through the adapter it is given (the general information through the generator itself, as it
// keeps nothing of the adapter's; the others through an adapter of their own over the thread's
// loader, whose readers keep their own series). Each writes records of the data set that no
// operation of another thread writes or reads. Checks the running flag before each operation and
// adds each one's share of the progress; an exception ends it as failed, and none leaves its
// thread. Waited for in any case before the evaluation returns.
class SideLane
{
public:
    struct Step
    {
        const char* name;
        std::function<void()> run;
    };

    SideLane(std::vector<Step> steps, ReportsGeneratorWithProgressBar& generator, double share,
             std::function<bool()> running, const QElapsedTimer& evaluation)
    {
        m_thread.reset(QThread::create([this, steps = std::move(steps), &generator, share,
                                        running = std::move(running), &evaluation] {
            try {
                for (const Step& step : steps) {
                    if (!running())
                        return;
                    timed(step.name, evaluation, step.run);
                    generator.addProgress(share);
                }
                m_failed = false;
            } catch (const std::exception& e) {
                qWarning() << "norm report evaluation failed:" << e.what();
            } catch (...) {
                qWarning() << "norm report evaluation failed";
            }
        }));
        m_thread->start(QThread::InheritPriority);
    }
    ~SideLane() { join(); }
    SideLane(const SideLane&) = delete;
    SideLane& operator=(const SideLane&) = delete;

    // Waits for its end; true when every operation ran.
    bool join()
    {
        m_thread->wait();
        return !m_failed;
    }

private:
    std::unique_ptr<QThread> m_thread;
    // Written by the side thread before its end, read after the wait.
    std::atomic_bool m_failed{true};
};

// The operations of the side threads besides the general information: the longest ones after the
// frequency, those whose records (and, for the flicker, whose kept series) no other operation
// shares.
bool isSideOperation(ReportsGeneratorWithProgressBar::Operation operation)
{
    return operation == &ReportsAdapter::getGeneralInfo
        || operation == &ReportsAdapter::getVoltageHarmonics || operation == &ReportsAdapter::getPlt
        || operation == &ReportsAdapter::getPst;
}

} // namespace

ReportsGeneratorWithProgressBar::ReportsGeneratorWithProgressBar(
    ReportsDataSet& dataSet, const IReportsGeneralInfo& loader,
    const ReportsGeneratorData& generatorData, const ReportsMeasureAvailability* availability,
    const Norms::NormData& norm, const Options& options, const std::atomic_bool* running)
    : ReportsAdapter(dataSet, loader, generatorData, availability, norm, options)
    , m_running(running)
{
}

void ReportsGeneratorWithProgressBar::addProgress(double step)
{
    double current = m_progress.load();
    while (!m_progress.compare_exchange_weak(current, current + step)) { }
}

Vtl15::Status ReportsGeneratorWithProgressBar::evaluate()
{
    // The thread has no way to pass an exception on: whatever an operation throws ends the
    // evaluation with a failure status.
    try {
        QElapsedTimer clock;
        clock.start();
        copyNormFlags();
        bool evaluable = false;
        timed("evaluable data", clock, [this, &evaluable] { evaluable = hasEvaluableData(); });
        if (!evaluable)
            return Vtl15::Status_Analysis_DataError;

        // Each operation with the name its debug output gives it.
        struct NamedOperation
        {
            const char* name;
            Operation run;
        };
        static constexpr std::array<NamedOperation, kOperationCount> kOperations = {{
            {"norm", &ReportsAdapter::getNorm},
            {"user", &ReportsAdapter::getUser},
            {"general information", &ReportsAdapter::getGeneralInfo},
            {"frequency", &ReportsAdapter::getFrequency},
            {"voltage", &ReportsAdapter::getVoltage},
            {"phase-to-phase voltages", &ReportsAdapter::getVoltagePhaseToPhase},
            {"voltage percentile", &ReportsAdapter::getVoltagePercentile},
            {"plt", &ReportsAdapter::getPlt},
            {"negative unbalance", &ReportsAdapter::getUnbalanceNegative},
            {"voltage harmonics", &ReportsAdapter::getVoltageHarmonics},
            {"events", &ReportsAdapter::getEvents},
            {"rapid voltage changes", &ReportsAdapter::getRapidVoltageChanges},
            {"power extremes", &ReportsAdapter::getPowerExtremes},
            {"additional power extremes", &ReportsAdapter::getAdditionalPowerExtremes},
            {"maximum currents", &ReportsAdapter::getMaximumCurrents},
            {"tangent phi", &ReportsAdapter::getTgPhi},
            {"control signals", &ReportsAdapter::getControlSignals},
            {"pst", &ReportsAdapter::getPst},
            {"zero unbalance", &ReportsAdapter::getUnbalanceZero},
            {"interharmonics", &ReportsAdapter::getInterharmonics},
            {"tdd", &ReportsAdapter::getTdd},
            {"current harmonics", &ReportsAdapter::getCurrentHarmonics},
            {"nec 220.87 currents", &ReportsAdapter::getCurrentsNec22087},
            {"power factor", &ReportsAdapter::getPowerFactor},
            {"micro-installation data", &ReportsAdapter::getAdditionalDataForMicroinstallation},
            {"chart texts", &ReportsAdapter::getChartTexts},
        }};
        const double step = kFullProgressPercent / kOperationCount;
        m_progress.store(0.0);
        // With one side loader its thread reads the general information and then the voltage
        // harmonics (the flicker stays here); with two, the second thread reads the voltage
        // harmonics and the first, after the general information (the shorter of the two), the
        // flicker, through an adapter of its own over the first thread's loader.
        std::vector<std::unique_ptr<ReportsAdapter>> siblings;
        std::vector<std::unique_ptr<SideLane>> lanes;
        const auto running = [this] { return isRunning(); };
        if (!m_sideLoaders.isEmpty()) {
            const IReportsGeneralInfo* first = m_sideLoaders.first();
            siblings.push_back(sibling(*m_sideLoaders.last()));
            ReportsAdapter* other = siblings.back().get();
            std::vector<SideLane::Step> generalInfo{
                {"general information", [this, first] { getGeneralInfoThrough(*first); }}};
            std::vector<SideLane::Step> harmonics{
                {"voltage harmonics", [other] { other->getVoltageHarmonics(); }}};
            if (m_sideLoaders.size() > 1) {
                siblings.push_back(sibling(*first));
                ReportsAdapter* flicker = siblings.back().get();
                generalInfo.push_back({"plt", [flicker] { flicker->getPlt(); }});
                generalInfo.push_back({"pst", [flicker] { flicker->getPst(); }});
                lanes.push_back(
                    std::make_unique<SideLane>(std::move(harmonics), *this, step, running, clock));
            } else {
                generalInfo.insert(generalInfo.end(), harmonics.begin(), harmonics.end());
            }
            lanes.push_back(
                std::make_unique<SideLane>(std::move(generalInfo), *this, step, running, clock));
        }
        const bool flickerBeside = m_sideLoaders.size() > 1;
        for (const NamedOperation& named : kOperations) {
            const Operation operation = named.run;
            if (!isRunning())
                return Vtl15::Status_Terminated;
            if (!lanes.empty() && isSideOperation(operation)
                && (flickerBeside
                    || (operation != &ReportsAdapter::getPlt
                        && operation != &ReportsAdapter::getPst)))
                continue;
            // It reads the general information: after the side threads' end.
            if (!lanes.empty() && operation == &ReportsAdapter::getVoltagePhaseToPhase)
                continue;
            timed(named.name, clock, [this, operation] {
                std::invoke(operation, static_cast<ReportsAdapter&>(*this));
            });
            addProgress(step);
        }
        if (!lanes.empty()) {
            bool done = true;
            for (const std::unique_ptr<SideLane>& lane : lanes)
                done = lane->join() && done;
            if (!isRunning())
                return Vtl15::Status_Terminated;
            if (!done)
                return Vtl15::Status_OperationError;
            timed("phase-to-phase voltages", clock, [this] { getVoltagePhaseToPhase(); });
            addProgress(step);
        }
        qCDebug(lcReportsEvaluation)
            << "norm evaluation: ended after" << double(clock.nsecsElapsed()) / 1e6 << "ms";
        return Vtl15::Status_Ok;
    } catch (const std::exception& e) {
        qWarning() << "norm report evaluation failed:" << e.what();
    } catch (...) {
        qWarning() << "norm report evaluation failed";
    }
    return Vtl15::Status_OperationError;
}

} // namespace Reports
