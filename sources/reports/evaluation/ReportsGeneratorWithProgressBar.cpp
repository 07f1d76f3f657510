#include "ReportsGeneratorWithProgressBar.h"

#include <QtCore/QThread>
#include <QtCore/QtDebug>

#include <array>
#include <exception>
#include <functional>

namespace Reports {

namespace {

// The general information evaluated on a thread of its own through its own loader. Waited for
// before the operations that read it, and in any case before the evaluation returns: it writes
// into the data set. An exception ends it as failed; none leaves its thread.
class SideGeneralInfo
{
public:
    SideGeneralInfo(ReportsAdapter& adapter, const IReportsGeneralInfo& loader)
    {
        m_thread.reset(QThread::create([this, &adapter, &loader] {
            try {
                adapter.getGeneralInfoThrough(loader);
                m_failed = false;
            } catch (const std::exception& e) {
                qWarning() << "norm report evaluation failed:" << e.what();
            } catch (...) {
                qWarning() << "norm report evaluation failed";
            }
        }));
        m_thread->start(QThread::InheritPriority);
    }
    ~SideGeneralInfo() { join(); }
    SideGeneralInfo(const SideGeneralInfo&) = delete;
    SideGeneralInfo& operator=(const SideGeneralInfo&) = delete;

    // Waits for its end (one operation); true when it succeeded.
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

// The first operation that reads the general information (the nominal phase-to-phase voltage):
// the side thread is waited for before it.
constexpr int kFirstGeneralInfoReader = 5;
constexpr int kGeneralInfoOperation = 2;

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

        using Operation = void (ReportsAdapter::*)();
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
        static_assert(kOperations[kGeneralInfoOperation] == &ReportsAdapter::getGeneralInfo,
                      "the general information's place");
        static_assert(kOperations[kFirstGeneralInfoReader]
                          == &ReportsAdapter::getVoltagePhaseToPhase,
                      "the first reader of the general information");
        const double step = kFullProgressPercent / kOperationCount;
        m_progress.store(0.0);
        std::unique_ptr<SideGeneralInfo> side;
        for (int i = 0; i < kOperationCount; ++i) {
            if (!isRunning())
                return Vtl15::Status_Terminated;
            if (i == kGeneralInfoOperation && m_sideLoader) {
                side = std::make_unique<SideGeneralInfo>(*this, *m_sideLoader);
            } else {
                if (i == kFirstGeneralInfoReader && side) {
                    const bool done = side->join();
                    // Its share of the progress comes once it has ended.
                    addProgress(step);
                    if (!done)
                        return Vtl15::Status_OperationError;
                }
                std::invoke(kOperations[size_t(i)], static_cast<ReportsAdapter&>(*this));
            }
            if (i != kGeneralInfoOperation || !side)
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
