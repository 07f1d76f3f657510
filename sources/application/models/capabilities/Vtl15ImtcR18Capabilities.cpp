/*
 * Answers which wires a live view offers from a constant table built on the first call. Every
 * listed view has all four wires, the phasor included, and the interharmonics tab has an empty
 * set.
 */
#include "Vtl15ImtcR18Capabilities.h"

#include "Vtl15CmgMap.h"

namespace Vtl15 {

Wires Vtl15ImtcR18Capabilities::liveWires(LiveModeVariant variant) const
{
    using Map = Vtl15CmgMap<LiveModeVariant, Wires>;
    const Wires all = Wire_L1 | Wire_L2 | Wire_L3 | Wire_N;
    // The interharmonics view has no entry.
    static const Map kWires = Map()
        << qMakePair(LiveModeVariant_Waveforms, all) << qMakePair(LiveModeVariant_Timeplot, all)
        << qMakePair(LiveModeVariant_Measurements, all) << qMakePair(LiveModeVariant_Phasor, all)
        << qMakePair(LiveModeVariant_Harmonics, all)
        << qMakePair(LiveModeVariant_InterharmonicsTab, Wires());
    return kWires.value(variant);
}

} // namespace Vtl15
