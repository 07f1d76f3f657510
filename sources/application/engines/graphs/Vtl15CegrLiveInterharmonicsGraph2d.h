#pragma once

#include "Vtl15CegrBarDraw.h"
#include "Vtl15CegrLiveInterharmonicsGraph.h"

namespace Vtl15 {

// The live interharmonics graph as the interharmonics tab shows it: bars with the bar drawer's
// default settings, owned here. GUI thread.
class Vtl15CegrLiveInterharmonicsGraph2d : public Vtl15CegrLiveInterharmonicsGraph
{
    Q_OBJECT

public:
    explicit Vtl15CegrLiveInterharmonicsGraph2d(PenWidth penWidth, QObject* parent = nullptr);
    ~Vtl15CegrLiveInterharmonicsGraph2d() override;

    Vtl15IegrDraw* barDraw() override { return &m_barDraw; }
    std::shared_ptr<Vtl15CmgrBoundedWaveform> createWaveform() override;

private:
    Vtl15CegrBarDraw m_barDraw;
};

} // namespace Vtl15
