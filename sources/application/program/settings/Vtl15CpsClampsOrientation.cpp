/*
 * Stores one mounting flag per wire in a bit array and translates wires to bit positions through a
 * fixed table. Reading and writing both go through bitOf(), so a wire outside the table never
 * reaches the array.
 */
#include "Vtl15CpsClampsOrientation.h"

#include "Vtl15CmgMap.h"

#include <QtCore/QDebug>

namespace Vtl15 {

namespace {

const Vtl15CmgMap<Wire, int>& bitOfWire()
{
    static const Vtl15CmgMap<Wire, int> table = Vtl15CmgMap<Wire, int>()
        << qMakePair(Wire_L1, 0) << qMakePair(Wire_L2, 1) << qMakePair(Wire_L3, 2)
        << qMakePair(Wire_N, 3);
    return table;
}

// The wire's bit, or -1 (logged) for a wire outside the table.
int bitOf(Wire wire)
{
    // The default of -1 separates an unknown wire from bit 0, which belongs to L1.
    const int bit = bitOfWire().value(wire, -1);
    if (bit < 0)
        qWarning() << "Invalid wire identifier:" << int(wire);
    return bit;
}

} // namespace

Vtl15CpsClampsOrientation::Vtl15CpsClampsOrientation(QObject* parent)
    : Vtl15Ipg(parent)
{
}

Vtl15CpsClampsOrientation&
Vtl15CpsClampsOrientation::operator=(const Vtl15CpsClampsOrientation& other)
{
    m_opposite = other.m_opposite;
    return *this;
}

bool Vtl15CpsClampsOrientation::isOpposite(Wire wire) const
{
    const int bit = bitOf(wire);
    return bit >= 0 && m_opposite.testBit(bit);
}

void Vtl15CpsClampsOrientation::setOpposite(Wire wire, bool opposite)
{
    const int bit = bitOf(wire);
    // The bit is tested first, because testBit() must not be called with a negative position.
    if (bit < 0 || m_opposite.testBit(bit) == opposite)
        return;
    m_opposite.setBit(bit, opposite);
    emit signalDataChanged();
}

} // namespace Vtl15
