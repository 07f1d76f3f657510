/*
 * Keeps one reversal flag per wire in a bit array, where both accessors find the bit through the
 * table in wireBits(). The debug output reads through isInverted() and so follows the same
 * mapping.
 */
#include "Vtl15CmsR26ClampsOrientation.h"

#include <QtCore/QDebug>

namespace Vtl15 {

Vtl15CmsR26ClampsOrientation::Vtl15CmsR26ClampsOrientation()
    : m_bits(kWireCount, false)
{
}

Vtl15CmsR26ClampsOrientation::~Vtl15CmsR26ClampsOrientation() = default;

const Vtl15CmgMap<Wire, int>& Vtl15CmsR26ClampsOrientation::wireBits()
{
    // Each bit number must stay below kWireCount, the size of m_bits, because testBit() and
    // setBit() don't enlarge the array.
    static const Vtl15CmgMap<Wire, int> table = Vtl15CmgMap<Wire, int>()
        << qMakePair(Wire_L1, 0) << qMakePair(Wire_L2, 1) << qMakePair(Wire_L3, 2)
        << qMakePair(Wire_N, 3);
    return table;
}

bool Vtl15CmsR26ClampsOrientation::isInverted(Wire wire) const
{
    const auto row = wireBits().constFind(wire);
    if (row == wireBits().constEnd()) {
        qWarning() << "Invalid wire identifier:" << int(wire);
        return false;
    }
    return m_bits.testBit(row.value());
}

void Vtl15CmsR26ClampsOrientation::setInverted(Wire wire, bool inverted)
{
    const auto row = wireBits().constFind(wire);
    if (row == wireBits().constEnd()) {
        qWarning() << "Invalid wire identifier:" << int(wire);
        return;
    }
    // For example, Wire_L3 has row value 2, so only bit 2 changes.
    m_bits.setBit(row.value(), inverted);
}

QDebug operator<<(QDebug debug, const Vtl15CmsR26ClampsOrientation& record)
{
    debug.nospace() << "Clamps orientation settings:"
                    << "\nWire L1 inverted: " << record.isInverted(Wire_L1)
                    << "\nWire L2 inverted: " << record.isInverted(Wire_L2)
                    << "\nWire L3 inverted: " << record.isInverted(Wire_L3)
                    << "\nWire N  inverted: " << record.isInverted(Wire_N);
    // Turns automatic spacing back on after nospace(), for whatever the caller prints next.
    debug.space();
    return debug;
}

} // namespace Vtl15
