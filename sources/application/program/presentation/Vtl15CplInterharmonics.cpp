#include "Vtl15CplInterharmonics.h"

#include "Vtl15WireIndex.h"

namespace Vtl15 {

Vtl15CplInterharmonics::Vtl15CplInterharmonics(QObject* parent) : Vtl15Ipl(parent)
{
    for (size_t i = 0; i < m_users.size(); ++i) {
        connect(&m_users[i], SIGNAL(signalDataChanged()), this, SLOT(slotDataChanged()));
        connect(&m_users[i], SIGNAL(signalConfigChanged()), this, SLOT(slotConfigChanged()));
        connect(&m_data[i], SIGNAL(signalDataChanged()), this, SLOT(slotDataChanged()));
        connect(&m_data[i], SIGNAL(signalConfigChanged()), this, SLOT(slotConfigChanged()));
    }
}

Vtl15CplInterharmonics& Vtl15CplInterharmonics::operator=(const Vtl15CplInterharmonics& other)
{
    Vtl15Ipl::operator=(other);
    for (size_t i = 0; i < m_users.size(); ++i) {
        m_users[i] = other.m_users[i];
        m_data[i] = other.m_data[i];
    }
    m_currentWire = other.m_currentWire;
    return *this;
}

Vtl15CplInterharmonicsUser& Vtl15CplInterharmonics::user(Wire wire)
{
    return m_users[static_cast<size_t>(wireIndex(wire))];
}

const Vtl15CplInterharmonicsUser& Vtl15CplInterharmonics::user(Wire wire) const
{
    return m_users[static_cast<size_t>(wireIndex(wire))];
}

Vtl15CplInterharmonicsData& Vtl15CplInterharmonics::data(Wire wire)
{
    return m_data[static_cast<size_t>(wireIndex(wire))];
}

const Vtl15CplInterharmonicsData& Vtl15CplInterharmonics::data(Wire wire) const
{
    return m_data[static_cast<size_t>(wireIndex(wire))];
}

void Vtl15CplInterharmonics::assignUserSettings(const Vtl15CplInterharmonics& other)
{
    for (size_t i = 0; i < m_users.size(); ++i) {
        m_users[i] = other.m_users[i];
        emit m_users[i].signalConfigChanged();
    }
}

void Vtl15CplInterharmonics::clearData()
{
    for (Vtl15CplInterharmonicsData& data : m_data)
        data.clear();
}

} // namespace Vtl15
