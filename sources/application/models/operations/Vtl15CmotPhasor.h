#pragma once

#include "Vtl15ImotLivemode.h"

namespace Vtl15 {

// Live poll of the phasor of the chosen wires.
class Vtl15CmotPhasor final : public Vtl15ImotLivemode
{
public:
    Vtl15CmotPhasor(Wires wires, bool currents);

    Vtl15Imo* clone() const override { return new Vtl15CmotPhasor(*this); }
    Operation type() const override { return Operation_Phasor; }
};

} // namespace Vtl15
