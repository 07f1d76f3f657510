#pragma once

#include "Vtl15CpcWaveformInfo.h"
#include "Vtl15CplMeasurementsData.h"
#include "Vtl15CplMeasurementsUser.h"
#include "Vtl15Ipl.h"

#include <QtCore/QList>
#include <QtCore/QSharedPointer>

namespace Vtl15 {

// The live measurements view model: the table's values, its user settings, and the waveform
// information of the seven row groups (keyed by measurementGroupValueType), kept in step with the
// user settings in both directions once set up.
class Vtl15CplMeasurements : public Vtl15Ipl
{
    Q_OBJECT

public:
    explicit Vtl15CplMeasurements(QObject* parent = nullptr);
    ~Vtl15CplMeasurements() override = default;

    // Copies the wire mask, the user settings and the values without a signal.
    Vtl15CplMeasurements& operator=(const Vtl15CplMeasurements& other);

    Vtl15CplMeasurementsUser& user() { return m_user; }
    const Vtl15CplMeasurementsUser& user() const { return m_user; }
    Vtl15CplMeasurementsData& data() { return m_data; }
    const Vtl15CplMeasurementsData& data() const { return m_data; }

    // The information of the groups, in group order.
    const QList<QSharedPointer<Vtl15CpcWaveformInfo>>& groupInfos() const { return m_infos; }

    // Copies the user settings from another model; the user then emits signalConfigChanged().
    void assignUserSettings(const Vtl15CplMeasurements& other);

    // Registers the groups' information under the Measurements variant and binds it to the user.
    void setupConnections() override;
    void clearData() override;

public slots:
    void slotWaveformInfoChanged();
    void slotConfigurationUserChanged();

private:
    Vtl15CplMeasurementsUser m_user;
    Vtl15CplMeasurementsData m_data;
    QList<QSharedPointer<Vtl15CpcWaveformInfo>> m_infos;
    bool m_followingUser = false;
};

} // namespace Vtl15
