#include "ReportsGeneratorWithProgressBar.h"

#include <QtCore/QtDebug>

#include <array>
#include <exception>
#include <functional>

namespace Reports {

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
        const double step = kFullProgressPercent / kOperationCount;
        m_progress.store(0.0);
        for (Operation operation : kOperations) {
            if (!isRunning())
                return Vtl15::Status_Terminated;
            std::invoke(operation, static_cast<ReportsAdapter&>(*this));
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
