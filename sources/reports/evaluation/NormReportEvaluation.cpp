/*
 * Ties the inputs, the data set, the generator and the worker thread of one evaluation together
 * and passes the control calls on to the thread. The generator is handed the data set, the loaders
 * and the running flag held here, so these have to stay in place until the thread has ended.
 */
#include "NormReportEvaluation.h"

#include "ReportsDataLoader.h"
#include "ReportsDataSet.h"
#include "ReportsGeneratorWithProgressBar.h"
#include "ReportsMeasureAvailability.h"
#include "ReportsNormThread.h"

namespace Reports {

NormReportEvaluation::NormReportEvaluation(Inputs inputs)
    : m_inputs(std::move(inputs))
    , m_dataSet(std::make_unique<ReportsDataSet>())
{
    if (m_inputs.loader) {
        m_generator = std::make_unique<ReportsGeneratorWithProgressBar>(
            *m_dataSet, *m_inputs.loader, m_inputs.generatorData, m_inputs.availability.get(),
            m_inputs.norm, m_inputs.options, &m_running);
        // The generator gets plain pointers; m_inputs stays the owner of the side loaders.
        QVector<const IReportsGeneralInfo*> sideLoaders;
        for (const std::unique_ptr<Vtl15::ReportsDataLoader>& loader : m_inputs.sideLoaders)
            sideLoaders << loader.get();
        m_generator->setSideLoaders(sideLoaders);
    }
    m_thread = std::make_unique<ReportsNormThread>(m_generator.get());
}

NormReportEvaluation::~NormReportEvaluation()
{
    // The worker reads the inputs held here: it is never left running over them.
    stop();
    // Waiting here comes before the members are destroyed, which happens in reverse order of
    // declaration: thread, generator, data set, inputs.
    m_thread->wait();
}

void NormReportEvaluation::start()
{
    m_thread->start(QThread::InheritPriority);
}

void NormReportEvaluation::stop()
{
    m_running.store(false);
}

bool NormReportEvaluation::wait(unsigned long timeoutMs)
{
    return m_thread->wait(timeoutMs);
}

bool NormReportEvaluation::isFinished() const
{
    return m_thread->isFinished();
}

QThread& NormReportEvaluation::thread()
{
    return *m_thread;
}

double NormReportEvaluation::progress() const
{
    return m_thread->progress();
}

Vtl15::Status NormReportEvaluation::result() const
{
    return m_thread->result();
}

std::unique_ptr<ReportsDataSet> NormReportEvaluation::takeDataSet()
{
    // The status is tested first because the worker fills the data set until it ends. The move
    // empties m_dataSet, so a second call returns null.
    if (result() != Vtl15::Status_Ok)
        return nullptr;
    return std::move(m_dataSet);
}

} // namespace Reports
