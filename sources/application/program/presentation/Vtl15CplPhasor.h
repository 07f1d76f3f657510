#pragma once

#include "Vtl15CplPhasorData.h"
#include "Vtl15CplPhasorUser.h"
#include "Vtl15IplUserGroups.h"

namespace Vtl15 {

// The live phasor view model: the phasor values, the user settings, and the waveform information
// of the four phasor types (keyed by Vtl15CplPhasorUser::valueType), kept in step with the user
// settings in both directions once set up.
class Vtl15CplPhasor : public Vtl15IplUserGroups<Vtl15CplPhasorUser, Vtl15CplPhasorData>
{
    Q_OBJECT

public:
    explicit Vtl15CplPhasor(QObject* parent = nullptr);
    ~Vtl15CplPhasor() override = default;

    // Copies the wire mask, the user settings and the values without a signal.
    Vtl15CplPhasor& operator=(const Vtl15CplPhasor& other);

    // The information of the phasor types, in type order. The information shows what is drawn:
    // for the angle phasors, whether voltage, current and angle are all on.
    const QList<QSharedPointer<Vtl15CpcWaveformInfo>>& typeInfos() const { return infos(); }

    // Copies the user settings from another model; the user then emits signalConfigChanged().
    void assignUserSettings(const Vtl15CplPhasor& other);
};

} // namespace Vtl15
