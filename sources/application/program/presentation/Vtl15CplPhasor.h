#pragma once

#include "Vtl15CpcWaveformInfo.h"
#include "Vtl15CplPhasorData.h"
#include "Vtl15CplPhasorUser.h"
#include "Vtl15Ipl.h"

#include <QtCore/QList>
#include <QtCore/QSharedPointer>

namespace Vtl15 {

// The live phasor view model: the phasor values, the user settings, and the waveform information
// of the four phasor types (keyed by Vtl15CplPhasorUser::valueType), kept in step with the user
// settings in both directions once set up.
class Vtl15CplPhasor : public Vtl15Ipl
{
    Q_OBJECT

public:
    explicit Vtl15CplPhasor(QObject* parent = nullptr);
    ~Vtl15CplPhasor() override = default;

    // Copies the wire mask, the user settings and the values without a signal.
    Vtl15CplPhasor& operator=(const Vtl15CplPhasor& other);

    Vtl15CplPhasorUser& user() { return m_user; }
    const Vtl15CplPhasorUser& user() const { return m_user; }
    Vtl15CplPhasorData& data() { return m_data; }
    const Vtl15CplPhasorData& data() const { return m_data; }

    // The information of the phasor types, in type order.
    const QList<QSharedPointer<Vtl15CpcWaveformInfo>>& typeInfos() const { return m_infos; }

    // Copies the user settings from another model; the user then emits signalConfigChanged().
    void assignUserSettings(const Vtl15CplPhasor& other);

    // Registers the types' information under the Phasor variant and binds it to the user.
    void setupConnections() override;
    void clearData() override;

public slots:
    void slotWaveformInfoChanged();
    void slotConfigurationUserChanged();

private:
    Vtl15CplPhasorUser m_user;
    Vtl15CplPhasorData m_data;
    QList<QSharedPointer<Vtl15CpcWaveformInfo>> m_infos;
    bool m_followingUser = false;
};

} // namespace Vtl15
