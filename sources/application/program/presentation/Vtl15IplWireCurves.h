#pragma once

#include "Vtl15IplCurves.h"
#include "Vtl15WireIndex.h"

#include <array>

namespace Vtl15 {

// A live view model with, per wire (L1, L2, L3, N), its live data and its user settings, whose
// changes are relayed as the model's own signals. User must derive from Vtl15CplCurvesUser; both
// User and Data are parameter groups with a value-copying assignment.
template <typename User, typename Data>
class Vtl15IplWireCurves : public Vtl15IplCurves
{
public:
    explicit Vtl15IplWireCurves(LiveModeVariant variant, QObject* parent = nullptr)
        : Vtl15IplCurves(variant, parent)
    {
        for (size_t i = 0; i < m_users.size(); ++i) {
            connect(&m_users[i], &Vtl15Ipg::signalDataChanged, this, &Vtl15Ipg::slotDataChanged);
            connect(&m_users[i], &Vtl15Ipg::signalConfigChanged, this,
                    &Vtl15Ipg::slotConfigChanged);
            connect(&m_data[i], &Vtl15Ipg::signalDataChanged, this, &Vtl15Ipg::slotDataChanged);
            connect(&m_data[i], &Vtl15Ipg::signalConfigChanged, this, &Vtl15Ipg::slotConfigChanged);
        }
        slotConfigurationUserChanged();
    }

    // The records of a wire; a wire other than L1, L2, L3, N gives those of L1.
    User& user(Wire wire) { return m_users[static_cast<size_t>(wireIndex(wire))]; }
    const User& user(Wire wire) const { return m_users[static_cast<size_t>(wireIndex(wire))]; }
    Data& data(Wire wire) { return m_data[static_cast<size_t>(wireIndex(wire))]; }
    const Data& data(Wire wire) const { return m_data[static_cast<size_t>(wireIndex(wire))]; }

    void clearData() override
    {
        for (Data& data : m_data)
            data.clear();
    }

protected:
    // Copies the wire mask, the users and the data without a signal.
    void assignFrom(const Vtl15IplWireCurves& other)
    {
        Vtl15Ipl::operator=(other);
        for (size_t i = 0; i < m_users.size(); ++i) {
            m_users[i] = other.m_users[i];
            m_data[i] = other.m_data[i];
        }
        slotConfigurationUserChanged();
    }

    // Copies the four users; each user then emits signalConfigChanged().
    void assignUsersFrom(const Vtl15IplWireCurves& other)
    {
        for (size_t i = 0; i < m_users.size(); ++i) {
            m_users[i] = other.m_users[i];
            emit m_users[i].signalConfigChanged();
        }
        slotConfigurationUserChanged();
    }

    Vtl15CplCurveInfos::Users users() override
    {
        return {{&m_users[0], &m_users[1], &m_users[2], &m_users[3]}};
    }

private:
    std::array<User, 4> m_users;
    std::array<Data, 4> m_data;
};

} // namespace Vtl15
