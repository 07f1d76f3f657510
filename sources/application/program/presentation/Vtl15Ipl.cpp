/*
 * Stores the mask of shown wires and announces it, with empty set-up and clearing hooks for
 * derived models to override.
 */
#include "Vtl15Ipl.h"

namespace Vtl15 {

Vtl15Ipl::Vtl15Ipl(QObject* parent)
    : Vtl15Ipg(parent)
{
}

Vtl15Ipl::Vtl15Ipl(const Vtl15Ipl& other)
    : Vtl15Ipg(other)
    , m_wires(other.m_wires)
{
}

Vtl15Ipl& Vtl15Ipl::operator=(const Vtl15Ipl& other)
{
    m_wires = other.m_wires;
    return *this;
}

void Vtl15Ipl::setWires(Wires wires, bool force)
{
    storeWires(m_wires, wires, force);
}

bool Vtl15Ipl::storeWires(Wires& field, Wires wires, bool force)
{
    if (field == wires && !force)
        return false;
    // Written before the signals so that their slots read the new mask; force signals even for an
    // equal one.
    field = wires;
    emit signalDataChanged();
    emit signalUpdateWireVisibility();
    return true;
}

void Vtl15Ipl::setupConnections() { }

void Vtl15Ipl::clearData() { }

} // namespace Vtl15
