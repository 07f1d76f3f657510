/*
 * Reports the signals type code for curves handled through their base class.
 */
#include "Vtl15CmgrCurveSignals.h"

namespace Vtl15 {

int Vtl15CmgrCurveSignals::curveType() const
{
    return CurveType_Signals;
}

} // namespace Vtl15
