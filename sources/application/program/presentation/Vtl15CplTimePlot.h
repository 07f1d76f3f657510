#pragma once

#include "Vtl15CplTimePlotData.h"
#include "Vtl15CplTimePlotUser.h"
#include "Vtl15IplWireCurves.h"

namespace Vtl15 {

// The live time plot view model: per wire its live data and user settings, with the waveform
// information of the view's curves.
class Vtl15CplTimePlot : public Vtl15IplWireCurves<Vtl15CplTimePlotUser, Vtl15CplTimePlotData>
{
    Q_OBJECT

public:
    explicit Vtl15CplTimePlot(QObject* parent = nullptr)
        : Vtl15IplWireCurves(LiveModeVariant_Timeplot, parent)
    {
    }
    ~Vtl15CplTimePlot() override = default;

    // Copies the wire mask, the users and the data without a signal.
    Vtl15CplTimePlot& operator=(const Vtl15CplTimePlot& other)
    {
        assignFrom(other);
        return *this;
    }

    // Copies the four users from another model; each user then emits signalConfigChanged().
    void assignUserSettings(const Vtl15CplTimePlot& other) { assignUsersFrom(other); }
};

} // namespace Vtl15
