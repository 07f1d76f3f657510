/*
 * Hands the thread's run and progress query on to the borrowed plot data, which keeps the
 * percentage in an atomic, so polling during the run needs no lock.
 */
#include "Vtl15CestDateTimePlotThread.h"

#include "Vtl15CmstAggregatedPlotData.h"

#include <QtCore/QDebug>

namespace Vtl15 {

Vtl15CestDateTimePlotThread::Vtl15CestDateTimePlotThread(Vtl15CmstAggregatedPlotData* plotData,
                                                         const std::atomic<bool>* running)
    : m_plotData(plotData)
    , m_running(running)
{
}

double Vtl15CestDateTimePlotThread::progress() const
{
    if (!m_plotData) {
        qWarning() << "Pointer AggregatedPlotData is NULL!";
        return 0;
    }
    return m_plotData->progress();
}

void Vtl15CestDateTimePlotThread::run()
{
    if (!m_plotData) {
        qWarning() << "Pointer AggregatedPlotData is NULL!";
        return;
    }
    // Returns normally after a cancellation too, so the thread finishing does not prove the data
    // complete.
    m_plotData->calculate(m_running);
}

} // namespace Vtl15
