#pragma once

#include "Vtl15CplCurveInfos.h"
#include "Vtl15Ipl.h"
#include "Vtl15LiveModeVariant.h"

namespace Vtl15 {

// Base of the live view models whose curves carry waveform information: it keeps the curves'
// information in step with the user settings in both directions once set up, and relays the
// views' edits as signalWaveformInfoChanged(). Lives in the GUI thread.
class Vtl15IplCurves : public Vtl15Ipl
{
    Q_OBJECT

public:
    explicit Vtl15IplCurves(LiveModeVariant variant, QObject* parent = nullptr);
    ~Vtl15IplCurves() override = default;

    const Vtl15CplCurveInfos& curveInfos() const { return m_curveInfos; }

    // Registers the curves' waveform information in the process-wide waveform configuration
    // under the variant's name and binds it to the users.
    void setupConnections() override;

signals:
    void signalWaveformInfoChanged();

public slots:
    // A curve's information was changed by a view: its colour and visibility go to the user.
    void slotWaveformInfoChanged();
    // A user changed: the curves' information follows.
    void slotConfigurationUserChanged();

protected:
    // The four users (L1, L2, L3, N) whose settings the curves show.
    virtual Vtl15CplCurveInfos::Users users() = 0;

private:
    LiveModeVariant m_variant;
    Vtl15CplCurveInfos m_curveInfos;
    // Set while the information follows the users, so that its own signals are not taken for
    // edits of a view.
    bool m_followingUsers = false;
};

} // namespace Vtl15
