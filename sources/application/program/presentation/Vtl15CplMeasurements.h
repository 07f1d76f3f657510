#pragma once

#include "Vtl15CplMeasurementsData.h"
#include "Vtl15CplMeasurementsUser.h"
#include "Vtl15IplUserGroups.h"

namespace Vtl15 {

// The live measurements view model: the table's values, its user settings, and the waveform
// information of the seven row groups (keyed by measurementGroupValueType), kept in step with the
// user settings in both directions once set up.
class Vtl15CplMeasurements
    : public Vtl15IplUserGroups<Vtl15CplMeasurementsUser, Vtl15CplMeasurementsData>
{
    Q_OBJECT

public:
    explicit Vtl15CplMeasurements(QObject* parent = nullptr);
    ~Vtl15CplMeasurements() override = default;

    // Copies the wire mask, the user settings and the values without a signal.
    Vtl15CplMeasurements& operator=(const Vtl15CplMeasurements& other);

    // The information of the groups, in group order.
    const QList<QSharedPointer<Vtl15CpcWaveformInfo>>& groupInfos() const { return infos(); }

    // Copies the user settings from another model; the user then emits signalConfigChanged().
    void assignUserSettings(const Vtl15CplMeasurements& other);
};

} // namespace Vtl15
