#pragma once

#include "Vtl15CdfWireCurves.h"

namespace Vtl15 {

// The live-mode option page of the time plots view: visibility and colours per wire, and the
// background and grid, in the time plot's user settings of the live-mode working copy.
// GUI thread.
class Vtl15CdfTimeplot : public Vtl15CdfWireCurves
{
    Q_OBJECT

public:
    explicit Vtl15CdfTimeplot(QWidget* parent = nullptr);
    ~Vtl15CdfTimeplot() override = default;

protected:
    Vtl15CplCurvesUser& wireUser(Vtl15Cpl& liveMode, Wire wire) const override;
};

} // namespace Vtl15
