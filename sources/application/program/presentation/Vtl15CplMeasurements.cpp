#include "Vtl15CplMeasurements.h"

#include "Vtl15CpcWaveformConfiguration.h"
#include "Vtl15IagSingleton.h"
#include "Vtl15LiveModeVariant.h"

namespace Vtl15 {

namespace {

constexpr int kLineWidth = 1;

} // namespace

Vtl15CplMeasurements::Vtl15CplMeasurements(QObject* parent) : Vtl15Ipl(parent)
{
    connect(&m_user, SIGNAL(signalDataChanged()), this, SLOT(slotDataChanged()));
    connect(&m_user, SIGNAL(signalConfigChanged()), this, SLOT(slotConfigChanged()));
    connect(&m_data, SIGNAL(signalDataChanged()), this, SLOT(slotDataChanged()));
    connect(&m_data, SIGNAL(signalConfigChanged()), this, SLOT(slotConfigChanged()));
    for (Vtl15CplMeasurementsUser::Index index : Vtl15CplMeasurementsUser::allIndexes) {
        m_infos << QSharedPointer<Vtl15CpcWaveformInfo>::create(
            measurementGroupValueType(index), m_user.isVisible(index), m_user.color(index),
            int(Qt::SolidLine), kLineWidth, QString());
    }
}

Vtl15CplMeasurements& Vtl15CplMeasurements::operator=(const Vtl15CplMeasurements& other)
{
    Vtl15Ipl::operator=(other);
    m_user = other.m_user;
    m_data = other.m_data;
    slotConfigurationUserChanged();
    return *this;
}

void Vtl15CplMeasurements::assignUserSettings(const Vtl15CplMeasurements& other)
{
    m_user = other.m_user;
    emit m_user.signalConfigChanged();
    slotConfigurationUserChanged();
}

void Vtl15CplMeasurements::setupConnections()
{
    Vtl15CpcWaveformConfiguration* configuration =
        Vtl15IagSingleton<Vtl15CpcWaveformConfiguration>::instance();
    const QString variant = liveModeVariantName(LiveModeVariant_Measurements);
    for (const QSharedPointer<Vtl15CpcWaveformInfo>& info : m_infos) {
        configuration->registerWaveformInfo(variant, info);
        connect(info.data(), SIGNAL(signalChanged()), this, SLOT(slotWaveformInfoChanged()),
                Qt::UniqueConnection);
    }
    connect(&m_user, SIGNAL(signalConfigChanged()), this, SLOT(slotConfigurationUserChanged()),
            Qt::UniqueConnection);
}

void Vtl15CplMeasurements::clearData()
{
    m_data.clear();
}

void Vtl15CplMeasurements::slotWaveformInfoChanged()
{
    if (m_followingUser)
        return;
    for (int index = 0; index < m_infos.size(); ++index) {
        if (m_infos.at(index).data() != sender())
            continue;
        m_user.setColor(m_infos.at(index)->color(), index);
        m_user.setVisible(m_infos.at(index)->isVisible(), index);
    }
}

void Vtl15CplMeasurements::slotConfigurationUserChanged()
{
    m_followingUser = true;
    for (int index = 0; index < m_infos.size(); ++index) {
        m_infos.at(index)->setColor(m_user.color(index));
        m_infos.at(index)->setVisible(m_user.isVisible(index));
    }
    m_followingUser = false;
}

} // namespace Vtl15
