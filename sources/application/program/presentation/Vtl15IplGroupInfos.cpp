#include "Vtl15IplGroupInfos.h"

#include "Vtl15CpcWaveformConfiguration.h"
#include "Vtl15IagSingleton.h"

namespace Vtl15 {

Vtl15IplGroupInfos::Vtl15IplGroupInfos(LiveModeVariant variant, QObject* parent)
    : Vtl15Ipl(parent), m_variant(variant)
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
        if (m_infos.at(index).data() != sender())
            continue;
        setUserColor(m_infos.at(index)->color(), index);
        setUserVisible(m_infos.at(index)->isVisible(), index);
    }
}

void Vtl15IplGroupInfos::slotConfigurationUserChanged()
{
    // The information shows what the user draws; a user may derive a group's visibility from
    // other groups (the angle phasors need voltage and current), which isVisible reports.
    m_followingUser = true;
    for (int index = 0; index < m_infos.size(); ++index) {
        m_infos.at(index)->setColor(userColor(index));
        m_infos.at(index)->setVisible(userVisible(index));
    }
    m_followingUser = false;
}

} // namespace Vtl15
