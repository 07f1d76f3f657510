#include "ReportsGeneratorWithProgressBar.h"

#include <QtCore/QThread>
#include <QtCore/QtDebug>

#include <array>
#include <exception>
#include <functional>

namespace Reports {

namespace {

// What a second loader lets run on a thread of its own, beside the rest: the general information
// (which counts the most rows, the 10-second ones among them; through the adapter itself, as it
// keeps nothing of the adapter's) and then the voltage harmonics (through an adapter of their own,
// whose reader keeps its own series). Each writes records of the data set that no operation of
// the evaluating thread writes or reads; the phase-to-phase voltages, which read the general
// information, come after the wait. Waited for in any case before the evaluation returns. Checks
// the running flag before each operation and adds each one's share of the progress; an exception
// ends it as failed, and none leaves its thread.
class SideOperations
{
public:
    SideOperations(ReportsGeneratorWithProgressBar& generator, const IReportsGeneralInfo& loader,
                   double step, const std::function<bool()>& running)
        : m_sibling(generator.sibling(loader))
    {
        m_thread.reset(QThread::create([this, &generator, &loader, step, running] {
            try {
                if (!running())
                    return;
                generator.getGeneralInfoThrough(loader);
                generator.addProgress(step);
                if (!running())
                    return;
                m_sibling->getVoltageHarmonics();
                generator.addProgress(step);
                m_failed = false;
            } catch (const std::exception& e) {
                qWarning() << "norm report evaluation failed:" << e.what();
            } catch (...) {
                qWarning() << "norm report evaluation failed";
            }
        }));
        m_thread->start(QThread::InheritPriority);
    }
    ~SideOperations() { join(); }
    SideOperations(const SideOperations&) = delete;
    SideOperations& operator=(const SideOperations&) = delete;

    // Waits for its end (two operations); true when both ran.
    bool join()
    {
        m_thread->wait();
        return !m_failed;
    }

    static bool isSide(ReportsGeneratorWithProgressBar::Operation operation)
    {
        return operation == &ReportsAdapter::getGeneralInfo
            || operation == &ReportsAdapter::getVoltageHarmonics;
    }

private:
    std::unique_ptr<ReportsAdapter> m_sibling;
    std::unique_ptr<QThread> m_thread;
    // Written by the side thread before its end, read after the wait.
    std::atomic_bool m_failed{true};
};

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
        copyNormFlags();
        if (!hasEvaluableData())
            return Vtl15::Status_Analysis_DataError;

        static constexpr std::array<Operation, kOperationCount> kOperations = {
            &ReportsAdapter::getNorm,
            &ReportsAdapter::getUser,
            &ReportsAdapter::getGeneralInfo,
            &ReportsAdapter::getFrequency,
            &ReportsAdapter::getVoltage,
            &ReportsAdapter::getVoltagePhaseToPhase,
            &ReportsAdapter::getVoltagePercentile,
            &ReportsAdapter::getPlt,
            &ReportsAdapter::getUnbalanceNegative,
            &ReportsAdapter::getVoltageHarmonics,
            &ReportsAdapter::getEvents,
            &ReportsAdapter::getRapidVoltageChanges,
            &ReportsAdapter::getPowerExtremes,
            &ReportsAdapter::getAdditionalPowerExtremes,
            &ReportsAdapter::getMaximumCurrents,
            &ReportsAdapter::getTgPhi,
            &ReportsAdapter::getControlSignals,
            &ReportsAdapter::getPst,
            &ReportsAdapter::getUnbalanceZero,
            &ReportsAdapter::getInterharmonics,
            &ReportsAdapter::getTdd,
            &ReportsAdapter::getCurrentHarmonics,
            &ReportsAdapter::getCurrentsNec22087,
            &ReportsAdapter::getPowerFactor,
            &ReportsAdapter::getAdditionalDataForMicroinstallation,
            &ReportsAdapter::getChartTexts,
        };
        const double step = kFullProgressPercent / kOperationCount;
        m_progress.store(0.0);
        std::unique_ptr<SideOperations> side;
        if (m_sideLoader) {
            side = std::make_unique<SideOperations>(*this, *m_sideLoader, step,
                                                    [this] { return isRunning(); });
        }
        for (Operation operation : kOperations) {
            if (!isRunning())
                return Vtl15::Status_Terminated;
            if (side && SideOperations::isSide(operation))
                continue;
            // It reads the general information: after the side thread's end.
            if (side && operation == &ReportsAdapter::getVoltagePhaseToPhase)
                continue;
            std::invoke(operation, static_cast<ReportsAdapter&>(*this));
            addProgress(step);
        }
        if (side) {
            const bool done = side->join();
            if (!isRunning())
                return Vtl15::Status_Terminated;
            if (!done)
                return Vtl15::Status_OperationError;
            getVoltagePhaseToPhase();
            addProgress(step);
        }
        return Vtl15::Status_Ok;
    } catch (const std::exception& e) {
        qWarning() << "norm report evaluation failed:" << e.what();
    } catch (...) {
        qWarning() << "norm report evaluation failed";
    }
    return Vtl15::Status_OperationError;
}

} // namespace Reports
