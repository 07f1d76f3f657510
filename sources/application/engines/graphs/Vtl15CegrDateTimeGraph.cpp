/*
 * Supplies the fixed-range base with its proportion axis, colours and pen-width source; the class
 * keeps no state and paints through the base.
 */
#include "Vtl15CegrDateTimeGraph.h"

namespace Vtl15 {

Vtl15CegrDateTimeGraph::Vtl15CegrDateTimeGraph(PenWidth penWidth, QObject* parent)
    : Vtl15CegrGraphFixedYRange(Vtl15CmgrInt64Range(-kProportionLimit, kProportionLimit), 0, {0, 0},
                                QColor(Qt::transparent), QColor(Qt::black), false,
                                std::move(penWidth), parent)
{
}

Vtl15CegrDateTimeGraph::~Vtl15CegrDateTimeGraph() = default;

void Vtl15CegrDateTimeGraph::initialize() { }

} // namespace Vtl15
