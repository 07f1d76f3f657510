/*
 * Adds two wire masks, for harmonics and for harmonics powers, to the per-wire records of the
 * base. Both masks are stored through the base's storeWires(). Assignment copies them with the
 * rest, while assignUserSettings() leaves them alone.
 */
#include "Vtl15CplHarmonics.h"

namespace Vtl15 {

Vtl15CplHarmonics::Vtl15CplHarmonics(QObject* parent)
    : Vtl15IplWireRecords(parent)
{
}

Vtl15CplHarmonics& Vtl15CplHarmonics::operator=(const Vtl15CplHarmonics& other)
{
    assignFrom(other);
    m_harmonicsWires = other.m_harmonicsWires;
    m_powerWires = other.m_powerWires;
    return *this;
}

void Vtl15CplHarmonics::setHarmonicsWires(Wires wires, bool force)
{
    storeWires(m_harmonicsWires, wires, force);
}

void Vtl15CplHarmonics::setPowerWires(Wires wires, bool force)
{
    storeWires(m_powerWires, wires, force);
}

void Vtl15CplHarmonics::assignUserSettings(const Vtl15CplHarmonics& other)
{
    assignUsersFrom(other);
}

} // namespace Vtl15
