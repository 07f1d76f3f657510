/*
 * Passes all four choices of the measurement poll unchanged to the live-mode base.
 */
#include "Vtl15CmotMeasurements.h"

namespace Vtl15 {

Vtl15CmotMeasurements::Vtl15CmotMeasurements(Wires wires, bool currents, bool temperature,
                                             bool quadrants)
    : Vtl15ImotLivemode(wires, currents, temperature, quadrants)
{
}

} // namespace Vtl15
