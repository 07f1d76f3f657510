#pragma once

#include "Vtl15ImotLivemode.h"

namespace Vtl15 {

// Live poll of the waveforms of the chosen wires. The resolution is the link's number of periods
// (1 on radio links, 3 on the others); the drivers refuse any other value.
class Vtl15CmotWaveforms final : public Vtl15ImotLivemode
{
public:
    Vtl15CmotWaveforms(Wires wires, bool currents, qint32 resolution);

    Vtl15Imo* clone() const override { return new Vtl15CmotWaveforms(*this); }
    Operation type() const override { return Operation_Waveforms; }
    // The wires and the resolution.
    bool equals(const Vtl15ImotLivemode& other) const override;

    qint32 resolution() const { return m_resolution; }

private:
    qint32 m_resolution = 0;
};

} // namespace Vtl15
