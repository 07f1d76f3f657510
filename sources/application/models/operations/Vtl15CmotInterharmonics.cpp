/*
 * Carries an interharmonics poll for one wire.
 */
#include "Vtl15CmotInterharmonics.h"

namespace Vtl15 {

Vtl15CmotInterharmonics::Vtl15CmotInterharmonics(Wire wire)
    : m_wire(wire)
{
}

bool Vtl15CmotInterharmonics::isEqual(const Vtl15Imo& other) const
{
    return isEqualAs<Vtl15CmotInterharmonics>(*this, other);
}

bool Vtl15CmotInterharmonics::equals(const Vtl15CmotInterharmonics& other) const
{
    // Polls of different wires are different operations, so neither can stand in for the other.
    return type() == other.type() && m_wire == other.m_wire;
}

} // namespace Vtl15
