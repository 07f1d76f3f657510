/*
 * Passes the pen width and parent on to the date-time graph, which does the work.
 */
#include "Vtl15CegrLiveTimeplotGraph.h"

namespace Vtl15 {

Vtl15CegrLiveTimeplotGraph::Vtl15CegrLiveTimeplotGraph(PenWidth penWidth, QObject* parent)
    : Vtl15CegrDateTimeGraph(std::move(penWidth), parent)
{
}

Vtl15CegrLiveTimeplotGraph::~Vtl15CegrLiveTimeplotGraph() = default;

} // namespace Vtl15
