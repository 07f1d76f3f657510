/*
 * Ties the interharmonics bar graph to plain bounded waveforms and a bar drawer held by value.
 * That member is destroyed before the base class, so the destructor body empties the waveform list
 * first.
 */
#include "Vtl15CegrLiveInterharmonicsGraph2d.h"

#include "Vtl15CmgrBoundedWaveform.h"

namespace Vtl15 {

Vtl15CegrLiveInterharmonicsGraph2d::Vtl15CegrLiveInterharmonicsGraph2d(PenWidth penWidth,
                                                                       QObject* parent)
    : Vtl15CegrLiveInterharmonicsGraph(std::move(penWidth), parent)
{
}

Vtl15CegrLiveInterharmonicsGraph2d::~Vtl15CegrLiveInterharmonicsGraph2d()
{
    // The waveforms go before the drawer they point at.
    clearWaveforms();
}

std::shared_ptr<Vtl15CmgrBoundedWaveform> Vtl15CegrLiveInterharmonicsGraph2d::createWaveform()
{
    return std::make_shared<Vtl15CmgrBoundedWaveform>();
}

} // namespace Vtl15
