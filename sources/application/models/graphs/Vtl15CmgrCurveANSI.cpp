/*
 * Reports the ANSI type code for curves handled through their base class.
 */
#include "Vtl15CmgrCurveANSI.h"

namespace Vtl15 {

int Vtl15CmgrCurveANSI::curveType() const
{
    return CurveType_ANSI;
}

} // namespace Vtl15
