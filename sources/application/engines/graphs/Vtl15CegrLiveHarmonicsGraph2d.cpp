#include "Vtl15CegrLiveHarmonicsGraph2d.h"

#include "Vtl15CmgrBoundedWaveform.h"

namespace Vtl15 {

Vtl15CegrLiveHarmonicsGraph2d::Vtl15CegrLiveHarmonicsGraph2d(PenWidth penWidth, QObject* parent)
    : Vtl15CegrLiveHarmonicsGraph(std::move(penWidth), parent)
{
}

Vtl15CegrLiveHarmonicsGraph2d::~Vtl15CegrLiveHarmonicsGraph2d()
{
    // The waveforms go before the drawers they point at.
    clearWaveforms();
}

std::shared_ptr<Vtl15CmgrBoundedWaveform> Vtl15CegrLiveHarmonicsGraph2d::createWaveform()
{
    return std::make_shared<Vtl15CmgrBoundedWaveform>();
}

} // namespace Vtl15
