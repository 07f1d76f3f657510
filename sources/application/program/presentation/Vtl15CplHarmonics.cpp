#include "Vtl15CplHarmonics.h"

#include "Vtl15WireIndex.h"

namespace Vtl15 {

Vtl15CplHarmonics::Vtl15CplHarmonics(QObject* parent) : Vtl15Ipl(parent)
{
    for (size_t i = 0; i < m_users.size(); ++i) {
        connect(&m_users[i], SIGNAL(signalDataChanged()), this, SLOT(slotDataChanged()));
        connect(&m_users[i], SIGNAL(signalConfigChanged()), this, SLOT(slotConfigChanged()));
        connect(&m_data[i], SIGNAL(signalDataChanged()), this, SLOT(slotDataChanged()));
        connect(&m_data[i], SIGNAL(signalConfigChanged()), this, SLOT(slotConfigChanged()));
    }
}

Vtl15CplHarmonics& Vtl15CplHarmonics::operator=(const Vtl15CplHarmonics& other)
{
    Vtl15Ipl::operator=(other);
    for (size_t i = 0; i < m_users.size(); ++i) {
        m_users[i] = other.m_users[i];
        m_data[i] = other.m_data[i];
    }
    m_currentWire = other.m_currentWire;
    m_harmonicsWires = other.m_harmonicsWires;
    m_powerWires = other.m_powerWires;
    return *this;
}

Vtl15CplHarmonicsUser& Vtl15CplHarmonics::user(Wire wire)
{
    return m_users[static_cast<size_t>(wireIndex(wire))];
}

const Vtl15CplHarmonicsUser& Vtl15CplHarmonics::user(Wire wire) const
{
    return m_users[static_cast<size_t>(wireIndex(wire))];
}

Vtl15CplHarmonicsData& Vtl15CplHarmonics::data(Wire wire)
{
    return m_data[static_cast<size_t>(wireIndex(wire))];
}

const Vtl15CplHarmonicsData& Vtl15CplHarmonics::data(Wire wire) const
{
    return m_data[static_cast<size_t>(wireIndex(wire))];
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
    for (size_t i = 0; i < m_users.size(); ++i) {
        m_users[i] = other.m_users[i];
        emit m_users[i].signalConfigChanged();
    }
}

void Vtl15CplHarmonics::clearData()
{
    for (Vtl15CplHarmonicsData& data : m_data)
        data.clear();
}

} // namespace Vtl15
