#pragma once

#include "Vtl15ImotLivemode.h"

namespace Vtl15 {

// Live poll of the time plot of the chosen wires.
class Vtl15CmotTimePlot final : public Vtl15ImotLivemode
{
public:
    Vtl15CmotTimePlot(Wires wires, bool currents);

    Vtl15Imo* clone() const override { return new Vtl15CmotTimePlot(*this); }
    Operation type() const override { return Operation_Timeplot; }
};

} // namespace Vtl15
