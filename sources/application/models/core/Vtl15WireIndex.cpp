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
    QList<Wire> wires;
    for (quint32 bit = 1; bit != 0 && bit <= static_cast<quint32>(mask); bit <<= 1) {
        if (mask.testFlag(static_cast<Wire>(bit)))
            wires << static_cast<Wire>(bit);
    }
    return wires;
}

} // namespace Vtl15
