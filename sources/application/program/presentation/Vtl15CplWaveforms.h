#pragma once

#include "Vtl15CplWaveformsData.h"
#include "Vtl15CplWaveformsUser.h"
#include "Vtl15IplWireCurves.h"

namespace Vtl15 {

// The live waveforms view model: per wire its live data and user settings, with the waveform
// information of the view's curves.
class Vtl15CplWaveforms : public Vtl15IplWireCurves<Vtl15CplWaveformsUser, Vtl15CplWaveformsData>
{
    Q_OBJECT

public:
    explicit Vtl15CplWaveforms(QObject* parent = nullptr)
        : Vtl15IplWireCurves(LiveModeVariant_Waveforms, parent)
    {
    }
    ~Vtl15CplWaveforms() override = default;

    // Copies the wire mask, the users and the data without a signal.
    Vtl15CplWaveforms& operator=(const Vtl15CplWaveforms& other)
    {
        assignFrom(other);
        return *this;
    }

    // Copies the four users from another model; each user then emits signalConfigChanged().
    void assignUserSettings(const Vtl15CplWaveforms& other) { assignUsersFrom(other); }
};

} // namespace Vtl15
