/*
 * Looks up the wires of a live view in a constant table, which replaces the one inherited from the
 * R35 base.
 */
#include "Vtl15CmtcR57CapabilitiesSerialUsb.h"

#include "Vtl15CmgMap.h"

namespace Vtl15 {

Wires Vtl15CmtcR57CapabilitiesSerialUsb::liveWires(LiveModeVariant variant) const
{
    using Map = Vtl15CmgMap<LiveModeVariant, Wires>;
    const Wires phases = Wire_L1 | Wire_L2 | Wire_L3;
    const Wires all = phases | Wire_N;
    // The R35 family's wires, but the interharmonics tab stays disabled.
    static const Map kWires = Map()
        << qMakePair(LiveModeVariant_Waveforms, all) << qMakePair(LiveModeVariant_Timeplot, all)
        << qMakePair(LiveModeVariant_Measurements, all) << qMakePair(LiveModeVariant_Phasor, phases)
        << qMakePair(LiveModeVariant_Harmonics, all)
        << qMakePair(LiveModeVariant_Interharmonics, all)
        << qMakePair(LiveModeVariant_InterharmonicsTab, Wires());
    return kWires.value(variant);
}

} // namespace Vtl15
