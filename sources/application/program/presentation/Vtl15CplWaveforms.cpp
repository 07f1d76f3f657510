/*
 * Joins four per-wire pairs of user settings and live data into one model and keeps the curve
 * information in step with the users. Edits flow both ways between curves and users, and
 * m_followingUsers marks the users-to-curves direction so that its echo is dropped. The
 * constructor fills the curves once, but the two-way link exists only after setupConnections() has
 * run.
 */
#include "Vtl15CplWaveforms.h"

#include "Vtl15CpcWaveformConfiguration.h"
#include "Vtl15IagSingleton.h"
#include "Vtl15LiveModeVariant.h"
#include "Vtl15WireIndex.h"

namespace Vtl15 {

Vtl15CplWaveforms::Vtl15CplWaveforms(QObject* parent) : Vtl15Ipl(parent)
{
    for (size_t i = 0; i < m_users.size(); ++i) {
        connect(&m_users[i], SIGNAL(signalDataChanged()), this, SLOT(slotDataChanged()));
        connect(&m_users[i], SIGNAL(signalConfigChanged()), this, SLOT(slotConfigChanged()));
        connect(&m_data[i], SIGNAL(signalDataChanged()), this, SLOT(slotDataChanged()));
        connect(&m_data[i], SIGNAL(signalConfigChanged()), this, SLOT(slotConfigChanged()));
    }
    // Filled by hand, because the users are not yet connected to slotConfigurationUserChanged().
    m_curveInfos.updateFromUsers(users());
}

Vtl15CplWaveforms& Vtl15CplWaveforms::operator=(const Vtl15CplWaveforms& other)
{
    Vtl15Ipl::operator=(other);
    for (size_t i = 0; i < m_users.size(); ++i) {
        m_users[i] = other.m_users[i];
        m_data[i] = other.m_data[i];
    }
    // Assigning the users is silent, so the curve information has to be brought into step here.
    slotConfigurationUserChanged();
    return *this;
}

Vtl15CplWaveformsUser& Vtl15CplWaveforms::user(Wire wire)
{
    return m_users[static_cast<size_t>(wireIndex(wire))];
}

const Vtl15CplWaveformsUser& Vtl15CplWaveforms::user(Wire wire) const
{
    return m_users[static_cast<size_t>(wireIndex(wire))];
}

Vtl15CplWaveformsData& Vtl15CplWaveforms::data(Wire wire)
{
    return m_data[static_cast<size_t>(wireIndex(wire))];
}

const Vtl15CplWaveformsData& Vtl15CplWaveforms::data(Wire wire) const
{
    return m_data[static_cast<size_t>(wireIndex(wire))];
}

void Vtl15CplWaveforms::assignUserSettings(const Vtl15CplWaveforms& other)
{
    for (size_t i = 0; i < m_users.size(); ++i) {
        m_users[i] = other.m_users[i];
        emit m_users[i].signalConfigChanged();
    }
    // Needed when setupConnections() has not run; on a connected model the emits above already
    // reach this slot, and this call then comes after all four users are copied.
    slotConfigurationUserChanged();
}

void Vtl15CplWaveforms::setupConnections()
{
    m_curveInfos.registerIn(*Vtl15IagSingleton<Vtl15CpcWaveformConfiguration>::instance(),
                            liveModeVariantName(LiveModeVariant_Waveforms));
    for (const QSharedPointer<Vtl15CpcWaveformInfo>& info : m_curveInfos.infos()) {
        // The unique connection keeps a repeated set-up from handling one edit twice.
        connect(info.data(), SIGNAL(signalChanged()), this, SLOT(slotWaveformInfoChanged()),
                Qt::UniqueConnection);
    }
    for (Vtl15CplWaveformsUser& user : m_users) {
        connect(&user, SIGNAL(signalConfigChanged()), this, SLOT(slotConfigurationUserChanged()),
                Qt::UniqueConnection);
    }
}

void Vtl15CplWaveforms::clearData()
{
    for (Vtl15CplWaveformsData& data : m_data)
        data.clear();
}

void Vtl15CplWaveforms::slotWaveformInfoChanged()
{
    if (m_followingUsers)
        return;
    // sender() identifies the edited curve, so this slot does its work only when a signal runs it;
    // called directly, it passes null.
    if (m_curveInfos.updateUser(users(), sender()))
        emit signalWaveformInfoChanged();
}

void Vtl15CplWaveforms::slotConfigurationUserChanged()
{
    // The flag must enclose the call: within one thread the curves' signals run
    // slotWaveformInfoChanged() before updateFromUsers() returns.
    m_followingUsers = true;
    m_curveInfos.updateFromUsers(users());
    m_followingUsers = false;
}

Vtl15CplCurveInfos::Users Vtl15CplWaveforms::users()
{
    return {{&m_users[0], &m_users[1], &m_users[2], &m_users[3]}};
}

} // namespace Vtl15
