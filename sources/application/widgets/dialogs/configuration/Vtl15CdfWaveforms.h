#pragma once

#include "Vtl15CdfWireCurves.h"

namespace Vtl15 {

// The live-mode option page of the waveforms view: visibility and colours per wire, and the
// background and grid, in the waveforms view's user settings of the live-mode working copy.
// GUI thread.
class Vtl15CdfWaveforms : public Vtl15CdfWireCurves
{
    Q_OBJECT

public:
    explicit Vtl15CdfWaveforms(QWidget* parent = nullptr);
    ~Vtl15CdfWaveforms() override = default;

protected:
    Vtl15CplCurvesUser& wireUser(Vtl15Cpl& liveMode, Wire wire) const override;
};

} // namespace Vtl15
