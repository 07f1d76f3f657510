#pragma once

#include "Vtl15CegrDateTimeGraph.h"

namespace Vtl15 {

// The date-time graph of the live mode's time plot; no behaviour of its own.
class Vtl15CegrLiveTimeplotGraph : public Vtl15CegrDateTimeGraph
{
    Q_OBJECT

public:
    explicit Vtl15CegrLiveTimeplotGraph(PenWidth penWidth, QObject* parent = nullptr);
    ~Vtl15CegrLiveTimeplotGraph() override;
};

} // namespace Vtl15
