#pragma once

#include <QtCore/QThread>

#include <atomic>

namespace Vtl15 {

class Vtl15CmstAggregatedPlotData;

// Runs the computation of a time plot's aggregated plot data on a worker thread, so that the GUI
// thread can show its progress and stay responsive. The plot data and the running flag are the
// creator's and must outlive the run; clearing the flag ends the computation at the next row.
class Vtl15CestDateTimePlotThread : public QThread
{
public:
    Vtl15CestDateTimePlotThread(Vtl15CmstAggregatedPlotData* plotData,
                                const std::atomic<bool>* running);

    // The plot data's progress in percent; 0 (with a warning) without plot data. Any thread.
    double progress() const;

protected:
    void run() override;

private:
    Vtl15CmstAggregatedPlotData* m_plotData = nullptr;
    const std::atomic<bool>* m_running = nullptr;
};

} // namespace Vtl15
