#include "Vtl15IplGroupInfos.h"

#include "Vtl15CpcWaveformConfiguration.h"
#include "Vtl15IagSingleton.h"

namespace Vtl15 {

Vtl15IplGroupInfos::Vtl15IplGroupInfos(LiveModeVariant variant, QObject* parent)
    : Vtl15Ipl(parent)
    , m_variant(variant)
{
}

void Vtl15IplGroupInfos::setupConnections()
{
    Vtl15CpcWaveformConfiguration* configuration =
        Vtl15IagSingleton<Vtl15CpcWaveformConfiguration>::instance();
    const QString variant = liveModeVariantName(m_variant);
    for (const QSharedPointer<Vtl15CpcWaveformInfo>& info : m_infos) {
        configuration->registerWaveformInfo(variant, info);
        connect(info.data(), SIGNAL(signalChanged()), this, SLOT(slotWaveformInfoChanged()),
                Qt::UniqueConnection);
    }
    connect(configurationUser(), SIGNAL(signalConfigChanged()), this,
            SLOT(slotConfigurationUserChanged()), Qt::UniqueConnection);
}

void Vtl15IplGroupInfos::slotWaveformInfoChanged()
{
    if (m_followingUser)
        return;
    for (int index = 0; index < m_infos.size(); ++index) {
        const Vtl15CpcWaveformInfo& info = *m_infos.at(index);
        if (&info != sender())
            continue;
        // Only what now differs from what the user shows was changed by the view. The shown
        // visibility may be derived (the angle phasors need voltage and current), so writing it
        // back unchanged would overwrite the group's own flag with the other groups' state; the
        // user then signals only a real change.
        if (info.color() != userColor(index))
            setUserColor(info.color(), index);
        if (info.isVisible() != userVisible(index))
            setUserVisible(info.isVisible(), index);
        // A stored flag may still not be drawn (the angle shown while the voltage is hidden):
        // the information goes back to what the user draws.
        followUser(index);
    }
}

void Vtl15IplGroupInfos::slotConfigurationUserChanged()
{
    for (int index = 0; index < m_infos.size(); ++index)
        followUser(index);
}

void Vtl15IplGroupInfos::followUser(int index)
{
    // The information shows what the user draws; a user may derive a group's visibility from
    // other groups (the angle phasors need voltage and current), which userVisible reports.
    const bool wasFollowing = m_followingUser;
    m_followingUser = true;
    m_infos.at(index)->setColor(userColor(index));
    m_infos.at(index)->setVisible(userVisible(index));
    m_followingUser = wasFollowing;
}

} // namespace Vtl15
