/*
 * Answers which wires a live view offers from a constant table built on the first call. The
 * interharmonics tab has a non-empty entry here, which is what lets it be enabled on links with
 * online work.
 */
#include "Vtl15ImtcR35Capabilities.h"

#include "Vtl15CmgMap.h"

namespace Vtl15 {

Wires Vtl15ImtcR35Capabilities::liveWires(LiveModeVariant variant) const
{
    using Map = Vtl15CmgMap<LiveModeVariant, Wires>;
    const Wires phases = Wire_L1 | Wire_L2 | Wire_L3;
    const Wires all = phases | Wire_N;
    static const Map kWires = Map()
        << qMakePair(LiveModeVariant_Waveforms, all) << qMakePair(LiveModeVariant_Timeplot, all)
        << qMakePair(LiveModeVariant_Measurements, all) << qMakePair(LiveModeVariant_Phasor, phases)
        << qMakePair(LiveModeVariant_Harmonics, all)
        << qMakePair(LiveModeVariant_Interharmonics, all)
        << qMakePair(LiveModeVariant_InterharmonicsTab, all);
    return kWires.value(variant);
}

} // namespace Vtl15
