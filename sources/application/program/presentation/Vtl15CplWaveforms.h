#pragma once

#include "Vtl15CplCurveInfos.h"
#include "Vtl15CplWaveformsData.h"
#include "Vtl15CplWaveformsUser.h"
#include "Vtl15Ipl.h"

#include <array>

namespace Vtl15 {

// The live waveforms view model: per wire (L1, L2, L3, N) its live data and its user settings, and
// the waveform information of the view's curves, which it keeps in step with the user settings
// in both directions once set up. Changes of the data and the users are relayed as this model's
// own signals.
class Vtl15CplWaveforms : public Vtl15Ipl
{
    Q_OBJECT

public:
    explicit Vtl15CplWaveforms(QObject* parent = nullptr);
    ~Vtl15CplWaveforms() override = default;

    // Copies the wire mask, the users and the data without a signal.
    Vtl15CplWaveforms& operator=(const Vtl15CplWaveforms& other);

    // The records of a wire; a wire other than L1, L2, L3, N gives those of L1.
    Vtl15CplWaveformsUser& user(Wire wire);
    const Vtl15CplWaveformsUser& user(Wire wire) const;
    Vtl15CplWaveformsData& data(Wire wire);
    const Vtl15CplWaveformsData& data(Wire wire) const;

    const Vtl15CplCurveInfos& curveInfos() const { return m_curveInfos; }

    // Copies the four users from another model; each user then emits signalConfigChanged().
    void assignUserSettings(const Vtl15CplWaveforms& other);

    // Registers the curves' waveform information in the process-wide waveform configuration
    // under the variant's name and binds it to the users.
    void setupConnections() override;
    void clearData() override;

signals:
    void signalWaveformInfoChanged();

public slots:
    // A curve's information was changed by a view: its colour and visibility go to the user.
    void slotWaveformInfoChanged();
    // A user changed: the curves' information follows.
    void slotConfigurationUserChanged();

private:
    Vtl15CplCurveInfos::Users users();

    std::array<Vtl15CplWaveformsUser, 4> m_users;
    std::array<Vtl15CplWaveformsData, 4> m_data;
    Vtl15CplCurveInfos m_curveInfos;
    // Set while the information follows the users, so that its own signals are not taken for
    // edits of a view.
    bool m_followingUsers = false;
};

} // namespace Vtl15
