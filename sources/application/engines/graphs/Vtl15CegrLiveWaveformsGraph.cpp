/*
 * Gives the date-time graph a distinct type; construction just hands both arguments to that base.
 */
#include "Vtl15CegrLiveWaveformsGraph.h"

namespace Vtl15 {

Vtl15CegrLiveWaveformsGraph::Vtl15CegrLiveWaveformsGraph(PenWidth penWidth, QObject* parent)
    : Vtl15CegrDateTimeGraph(std::move(penWidth), parent)
{
}

Vtl15CegrLiveWaveformsGraph::~Vtl15CegrLiveWaveformsGraph() = default;

} // namespace Vtl15
