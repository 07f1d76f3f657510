/*
 * Holds the fixed wire and combo value lists, each built on first use and shared by reference.
 */
#include "LiveTabControls.h"

namespace Vtl15 {

const QList<Wire>& liveTabWires()
{
    static const QList<Wire> wires = {Wire_L1, Wire_L2, Wire_L3, Wire_N};
    return wires;
}

const QList<int>& liveReferenceValues()
{
    static const QList<int> values = {0, 1};
    return values;
}

const QList<int>& liveUnitValues()
{
    static const QList<int> values = {1, 0};
    return values;
}

} // namespace Vtl15
