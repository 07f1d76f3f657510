/*
 * Adds the resolution to the live-mode poll and to its comparison.
 */
#include "Vtl15CmotWaveforms.h"

namespace Vtl15 {

Vtl15CmotWaveforms::Vtl15CmotWaveforms(Wires wires, bool currents, qint32 resolution)
    : Vtl15ImotLivemode(wires, currents, false, false)
    , m_resolution(resolution)
{
}

bool Vtl15CmotWaveforms::equals(const Vtl15ImotLivemode& other) const
{
    // The cast gives null for another kind of poll, so the null test must come before m_resolution
    // is read.
    const auto* waveforms = dynamic_cast<const Vtl15CmotWaveforms*>(&other);
    return waveforms != nullptr && Vtl15ImotLivemode::equals(other)
        && m_resolution == waveforms->m_resolution;
}

} // namespace Vtl15
