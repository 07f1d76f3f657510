/*
 * Forwards wires and currents to the live-mode base, without temperature or quadrants.
 */
#include "Vtl15CmotTimePlot.h"

namespace Vtl15 {

Vtl15CmotTimePlot::Vtl15CmotTimePlot(Wires wires, bool currents)
    : Vtl15ImotLivemode(wires, currents, false, false)
{
}

} // namespace Vtl15
