#include "Vtl15WireIndex.h"

namespace Vtl15 {

const Vtl15CmgMap<Wire, int>& wireIndexMap()
{
    // A function-local table, so that tables of other files built during static initialisation
    // can use it already.
    static const Vtl15CmgMap<Wire, int> kTable = Vtl15CmgMap<Wire, int>()
        << qMakePair(Wire_L1, 0) << qMakePair(Wire_L2, 1) << qMakePair(Wire_L3, 2)
        << qMakePair(Wire_N, 3);
    return kTable;
}

int wireIndex(Wire wire, int fallback)
{
    return wireIndexMap().value(wire, fallback);
}

bool isIndexedWire(Wire wire)
{
    return wireIndexMap().contains(wire);
}

QList<Wire> wiresInMask(Wires mask)
{
    // The conductors only: DC and AC mark the kind of a quantity, not a wire to show or poll.
    static constexpr Wire kConductors[] = {Wire_L1, Wire_L2, Wire_L3, Wire_N, Wire_PE};
    QList<Wire> wires;
    for (const Wire wire : kConductors) {
        if (mask.testFlag(wire))
            wires << wire;
    }
    return wires;
}

} // namespace Vtl15
