#pragma once

#include "Vtl15Ipl.h"
#include "Vtl15WireIndex.h"

#include <array>

namespace Vtl15 {

// A live view model with, per wire (L1, L2, L3, N), its live data and its user settings, whose
// changes are relayed as the model's own signals, and the wire the view shows. Both User and
// Data are parameter groups with a value-copying assignment; Data has clear().
template <typename User, typename Data>
class Vtl15IplWireRecords : public Vtl15Ipl
{
public:
    explicit Vtl15IplWireRecords(QObject* parent = nullptr)
        : Vtl15Ipl(parent)
    {
        for (size_t i = 0; i < m_users.size(); ++i) {
            connect(&m_users[i], &Vtl15Ipg::signalDataChanged, this, &Vtl15Ipg::slotDataChanged);
            connect(&m_users[i], &Vtl15Ipg::signalConfigChanged, this,
                    &Vtl15Ipg::slotConfigChanged);
            connect(&m_data[i], &Vtl15Ipg::signalDataChanged, this, &Vtl15Ipg::slotDataChanged);
            connect(&m_data[i], &Vtl15Ipg::signalConfigChanged, this, &Vtl15Ipg::slotConfigChanged);
        }
    }

    // The records of a wire; a wire other than L1, L2, L3, N gives those of L1.
    User& user(Wire wire) { return m_users[static_cast<size_t>(wireIndex(wire))]; }
    const User& user(Wire wire) const { return m_users[static_cast<size_t>(wireIndex(wire))]; }
    Data& data(Wire wire) { return m_data[static_cast<size_t>(wireIndex(wire))]; }
    const Data& data(Wire wire) const { return m_data[static_cast<size_t>(wireIndex(wire))]; }

    // The wire whose values are shown; a plain value, no signal.
    Wire currentWire() const { return m_currentWire; }
    void setCurrentWire(Wire wire) { m_currentWire = wire; }

    void clearData() override
    {
        for (Data& data : m_data)
            data.clear();
    }

protected:
    // Copies the wire mask, the users, the data and the current wire without a signal.
    void assignFrom(const Vtl15IplWireRecords& other)
    {
        Vtl15Ipl::operator=(other);
        for (size_t i = 0; i < m_users.size(); ++i) {
            m_users[i] = other.m_users[i];
            m_data[i] = other.m_data[i];
        }
        m_currentWire = other.m_currentWire;
    }

    // Copies the four users; each user then emits signalConfigChanged().
    void assignUsersFrom(const Vtl15IplWireRecords& other)
    {
        for (size_t i = 0; i < m_users.size(); ++i) {
            m_users[i] = other.m_users[i];
            emit m_users[i].signalConfigChanged();
        }
    }

private:
    std::array<User, 4> m_users;
    std::array<Data, 4> m_data;
    Wire m_currentWire = Wire_L1;
};

} // namespace Vtl15
