#pragma once

#include "Vtl15CegrBarDraw.h"
#include "Vtl15CegrLimitDraw.h"
#include "Vtl15CegrLiveHarmonicsGraph.h"

namespace Vtl15 {

// The live harmonics graph as the harmonics tab shows it: bars for the series, limit marks for
// the voltage limits, both drawers with their default settings and owned here. GUI thread.
class Vtl15CegrLiveHarmonicsGraph2d : public Vtl15CegrLiveHarmonicsGraph
{
    Q_OBJECT

public:
    explicit Vtl15CegrLiveHarmonicsGraph2d(PenWidth penWidth, QObject* parent = nullptr);
    ~Vtl15CegrLiveHarmonicsGraph2d() override;

    Vtl15IegrDraw* barDraw() override { return &m_barDraw; }
    Vtl15IegrDraw* limitDraw() override { return &m_limitDraw; }
    std::shared_ptr<Vtl15CmgrBoundedWaveform> createWaveform() override;

private:
    Vtl15CegrBarDraw m_barDraw;
    Vtl15CegrLimitDraw m_limitDraw;
};

} // namespace Vtl15
