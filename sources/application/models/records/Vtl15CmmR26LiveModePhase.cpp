/*
 * Stores instantaneous values in four fixed slots, one per wire, and gives access only to the
 * slots of wires in the current set. Reads and writes both go through indexOf, which checks that
 * set, so setWires has to come before setValues. A new record has an empty set and refuses every
 * write.
 */
#include "Vtl15CmmR26LiveModePhase.h"

#include "Vtl15CmgMap.h"

#include <QtCore/QDebug>

namespace Vtl15 {

namespace {

constexpr int kWireCount = 4;

const Vtl15CmgMap<Wire, quint8>& wireIndices()
{
    // Static, because indexOf compares an iterator from one call with constEnd() from another;
    // both must belong to the same map.
    static const Vtl15CmgMap<Wire, quint8> s_livePhaseWireIndices = Vtl15CmgMap<Wire, quint8>()
        << qMakePair(Wire_L1, quint8(0)) << qMakePair(Wire_L2, quint8(1))
        << qMakePair(Wire_L3, quint8(2)) << qMakePair(Wire_N, quint8(3));
    return s_livePhaseWireIndices;
}

const QList<Wire>& livePhaseWires()
{
    static const QList<Wire> s_livePhaseWires = {Wire_L1, Wire_L2, Wire_L3, Wire_N};
    return s_livePhaseWires;
}

} // namespace

Vtl15CmmR26LiveModePhase::Vtl15CmmR26LiveModePhase()
    : m_wireValues(kWireCount)
{
}

Vtl15CmmR26LiveModePhase::~Vtl15CmmR26LiveModePhase() = default;

QList<Wire> Vtl15CmmR26LiveModePhase::wiresOf(int wires)
{
    QList<Wire> result;
    for (Wire wire : livePhaseWires()) {
        if ((wires & wire) == wire)
            result.append(wire);
    }
    return result;
}

void Vtl15CmmR26LiveModePhase::setWires(int wires)
{
    if (wires < 0 || wires >= kWireSetLimit) {
        qWarning().nospace() << "Invalid wires set. 0x" << Qt::hex << wires << " Permissible: 0x"
                             << Qt::hex << (kWireSetLimit - 1);
        return;
    }
    // Only the set changes. Values stored earlier stay in their slots, still count in operator==,
    // and can be read again once their wire is back in the set.
    m_wires = wires;
}

int Vtl15CmmR26LiveModePhase::indexOf(Wire wire) const
{
    const auto found = wireIndices().constFind(wire);
    if (found == wireIndices().constEnd() || (m_wires & wire) != wire) {
        qWarning() << "Invalid wire identifier:" << int(wire);
        return -1;
    }
    return found.value();
}

Vtl15CmmR26InstantaneousValues Vtl15CmmR26LiveModePhase::values(Wire wire) const
{
    const int index = indexOf(wire);
    return index < 0 ? Vtl15CmmR26InstantaneousValues() : m_wireValues.at(index);
}

void Vtl15CmmR26LiveModePhase::setValues(Wire wire, const Vtl15CmmR26InstantaneousValues& values)
{
    const int index = indexOf(wire);
    if (index >= 0)
        m_wireValues[index] = values;
}

} // namespace Vtl15
