/*
 * Builds live polls and compares them by kind and wires.
 */
#include "Vtl15ImotLivemode.h"

namespace Vtl15 {

Vtl15ImotLivemode::Vtl15ImotLivemode(Wires wires, bool currents, bool temperature, bool quadrants)
    : m_wires(wires)
    , m_currents(currents)
    , m_temperature(temperature)
    , m_quadrants(quadrants)
{
}

bool Vtl15ImotLivemode::isEqual(const Vtl15Imo& other) const
{
    // equals is virtual, so an override in a derived class decides the result here too.
    return isEqualAs<Vtl15ImotLivemode>(*this, other);
}

bool Vtl15ImotLivemode::equals(const Vtl15ImotLivemode& other) const
{
    // Polls for the same wires match even when only one asks for currents.
    return type() == other.type() && m_wires == other.m_wires;
}

} // namespace Vtl15
