#pragma once

#include <QtCore/QSharedPointer>
#include <QtCore/QVector>

#include <memory>

namespace Vtl15 {

class Vtl15CegrGraph;
class Vtl15CmgrBoundedWaveform;
class Vtl15CpcWaveformInfo;
class Vtl15IegrDraw;
class Vtl15ImstBoundedDataPlotModel;

// The waveform of a graph's bounded data: model drawn by draw with the line of info; neither is
// owned, both must outlive it or be taken off by releaseBoundedWaveforms().
std::shared_ptr<Vtl15CmgrBoundedWaveform>
boundedWaveform(Vtl15ImstBoundedDataPlotModel* model, Vtl15IegrDraw* draw,
                const QSharedPointer<Vtl15CpcWaveformInfo>& info);

// Puts the waveforms on the graph at once, in their order (the ranges regrouped once).
void addBoundedWaveforms(Vtl15CegrGraph& graph,
                         const QVector<std::shared_ptr<Vtl15CmgrBoundedWaveform>>& waveforms);

// Takes the waveforms off the graph and off their models. The graph base outlives the drawers
// and the models of the graph that keeps them, so its destructor calls this.
void releaseBoundedWaveforms(Vtl15CegrGraph& graph,
                             const QVector<std::shared_ptr<Vtl15CmgrBoundedWaveform>>& waveforms);

} // namespace Vtl15
