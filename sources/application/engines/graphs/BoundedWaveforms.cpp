/*
 * Builds the waveforms of bounded data and puts them on or takes them off a graph in one batch. A
 * waveform is given its model, drawer and line info before it is handed out, so it reaches the
 * graph fully set up.
 */
#include "BoundedWaveforms.h"

#include "Vtl15CegrGraph.h"
#include "Vtl15CmgrBoundedWaveform.h"

namespace Vtl15 {

std::shared_ptr<Vtl15CmgrBoundedWaveform>
boundedWaveform(Vtl15ImstBoundedDataPlotModel* model, Vtl15IegrDraw* draw,
                const QSharedPointer<Vtl15CpcWaveformInfo>& info)
{
    auto waveform = std::make_shared<Vtl15CmgrBoundedWaveform>();
    waveform->setDataModel(model);
    waveform->setDraw(draw);
    waveform->setWaveformInfo(info);
    return waveform;
}

void addBoundedWaveforms(Vtl15CegrGraph& graph,
                         const QVector<std::shared_ptr<Vtl15CmgrBoundedWaveform>>& waveforms)
{
    graph.addWaveforms(Vtl15CegrGraph::Waveforms(waveforms.begin(), waveforms.end()));
}

void releaseBoundedWaveforms(Vtl15CegrGraph& graph,
                             const QVector<std::shared_ptr<Vtl15CmgrBoundedWaveform>>& waveforms)
{
    QVector<Vtl15ImgrWaveform*> taken;
    taken.reserve(waveforms.size());
    for (const std::shared_ptr<Vtl15CmgrBoundedWaveform>& waveform : waveforms) {
        // The model is detached while the waveform is still on the graph. The raw pointers
        // gathered here stay valid because the caller's vector shares ownership until the function
        // returns.
        waveform->setDataModel(nullptr);
        taken.append(waveform.get());
    }
    graph.removeWaveforms(taken);
}

} // namespace Vtl15
