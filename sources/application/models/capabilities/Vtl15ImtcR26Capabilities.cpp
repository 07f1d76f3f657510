/*
 * Answers which wires a live view offers from a constant table built on the first call. The
 * interharmonics view keeps its three phases although the tab's entry is empty, so the two entries
 * must be changed separately.
 */
#include "Vtl15ImtcR26Capabilities.h"

#include "Vtl15CmgMap.h"

namespace Vtl15 {

Wires Vtl15ImtcR26Capabilities::liveWires(LiveModeVariant variant) const
{
    using Map = Vtl15CmgMap<LiveModeVariant, Wires>;
    const Wires phases = Wire_L1 | Wire_L2 | Wire_L3;
    static const Map kWires = Map()
        << qMakePair(LiveModeVariant_Waveforms, phases)
        << qMakePair(LiveModeVariant_Timeplot, phases)
        << qMakePair(LiveModeVariant_Measurements, phases | Wire_N)
        << qMakePair(LiveModeVariant_Phasor, phases) << qMakePair(LiveModeVariant_Harmonics, phases)
        << qMakePair(LiveModeVariant_Interharmonics, phases)
        << qMakePair(LiveModeVariant_InterharmonicsTab, Wires());
    return kWires.value(variant);
}

} // namespace Vtl15
