#pragma once

#include "Vtl15ImotLivemode.h"

namespace Vtl15 {

// Live poll of the measured values of the chosen wires, with the temperature and the four-quadrant
// powers when asked for.
class Vtl15CmotMeasurements final : public Vtl15ImotLivemode
{
public:
    Vtl15CmotMeasurements(Wires wires, bool currents, bool temperature, bool quadrants);

    Vtl15Imo* clone() const override { return new Vtl15CmotMeasurements(*this); }
    Operation type() const override { return Operation_Measurements; }
};

} // namespace Vtl15
