/*
 * Gives an invalid float for N and leaves the other wires to the R35 adapter.
 */
#include "Vtl15CalR18TimePlot.h"

#include "Vtl15NumericUtilities.h"

namespace Vtl15 {

float Vtl15CalR18TimePlot::voltage(const Vtl15CmmR35TimePlot& record, Wire wire) const
{
    return wire == Wire_N ? invalidFloat() : Vtl15CalR35TimePlot::voltage(record, wire);
}

} // namespace Vtl15
