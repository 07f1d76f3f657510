#pragma once

#include "Vtl15CegrDateTimeGraph.h"

namespace Vtl15 {

// The date-time graph of the live mode's waveforms; no behaviour of its own.
class Vtl15CegrLiveWaveformsGraph : public Vtl15CegrDateTimeGraph
{
    Q_OBJECT

public:
    explicit Vtl15CegrLiveWaveformsGraph(PenWidth penWidth, QObject* parent = nullptr);
    ~Vtl15CegrLiveWaveformsGraph() override;
};

} // namespace Vtl15
