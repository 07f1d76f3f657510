#include "Vtl15CmotPhasor.h"

namespace Vtl15 {

// The two false arguments switch off temperature and quadrants.
Vtl15CmotPhasor::Vtl15CmotPhasor(Wires wires, bool currents)
    : Vtl15ImotLivemode(wires, currents, false, false)
{
}

} // namespace Vtl15
