/*
 * Runs the cost calculation on a worker thread and publishes its outcome as an atomic integer,
 * while progress() blends the calculator's two stages into one figure.
 */
#include "ReportsEnergyCostThread.h"

#include <QtCore/QtDebug>

#include <exception>

namespace Vtl15 {

namespace {

// The weights add up to 1: reading at 100 and calculation at 50 give 20 + 40 = 60.
constexpr double kReadingShare = 0.2;
constexpr double kCalculationShare = 0.8;

} // namespace

ReportsEnergyCostThread::ReportsEnergyCostThread(Vtl15CarTariffs* calculator, Inputs inputs)
    : m_calculator(calculator)
    , m_inputs(std::move(inputs))
{
}

ReportsEnergyCostThread::~ReportsEnergyCostThread() = default;

double ReportsEnergyCostThread::progress() const
{
    if (!m_calculator)
        return 0.0;
    return kReadingShare * m_calculator->readingProgress()
        + kCalculationShare * m_calculator->calculationProgress();
}

void ReportsEnergyCostThread::run()
{
    // This value remains when there is no calculator.
    Status status = Status_ArgumentInvalid;
    // An exception escaping a thread's run() would terminate the whole program.
    try {
        if (m_calculator)
            status = m_calculator->calculate(m_inputs.columns, m_inputs.unit, {},
                                             m_inputs.pointIndex, m_inputs.selectionRange);
    } catch (const std::exception& error) {
        qWarning() << "Energy cost calculation failed:" << error.what();
        status = Status_OperationError;
    } catch (...) {
        qWarning() << "Energy cost calculation failed";
        status = Status_OperationError;
    }
    m_status = int(status);
}

} // namespace Vtl15
