/*
 * Passes the parent on; the curve limits start default-constructed.
 */
#include "Vtl15CpcCurves.h"

namespace Vtl15 {

Vtl15CpcCurves::Vtl15CpcCurves(QObject* parent)
    : Vtl15Ipg(parent)
{
}

} // namespace Vtl15
