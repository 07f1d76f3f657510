/*
 * Links the curves' waveform information with the users that a derived model supplies through
 * users(). An edit of a curve goes to its user, and a user change refreshes the curves.
 */
#include "Vtl15IplCurves.h"

#include "Vtl15CpcWaveformConfiguration.h"
#include "Vtl15IagSingleton.h"

namespace Vtl15 {

// users() is pure virtual here, so the first fill of the curves is left to the derived
// constructor, once its users exist.
Vtl15IplCurves::Vtl15IplCurves(LiveModeVariant variant, QObject* parent)
    : Vtl15Ipl(parent)
    , m_variant(variant)
{
}

void Vtl15IplCurves::setupConnections()
{
    m_curveInfos.registerIn(*Vtl15IagSingleton<Vtl15CpcWaveformConfiguration>::instance(),
                            liveModeVariantName(m_variant));
    for (const QSharedPointer<Vtl15CpcWaveformInfo>& info : m_curveInfos.infos()) {
        connect(info.data(), SIGNAL(signalChanged()), this, SLOT(slotWaveformInfoChanged()),
                Qt::UniqueConnection);
    }
    for (Vtl15CplCurvesUser* user : users()) {
        connect(user, SIGNAL(signalConfigChanged()), this, SLOT(slotConfigurationUserChanged()),
                Qt::UniqueConnection);
    }
}

void Vtl15IplCurves::slotWaveformInfoChanged()
{
    if (m_followingUsers)
        return;
    // Relayed only when updateUser() returns true for the curve information that signalled.
    if (m_curveInfos.updateUser(users(), sender()))
        emit signalWaveformInfoChanged();
}

void Vtl15IplCurves::slotConfigurationUserChanged()
{
    m_followingUsers = true;
    m_curveInfos.updateFromUsers(users());
    m_followingUsers = false;
}

} // namespace Vtl15
