#pragma once

#include "Vtl15CdfLiveViewPage.h"
#include "ui_Vtl15CdfPhasor.h"

namespace Vtl15 {

// The live-mode option page of the phasor diagram: visibility and colour of the voltage,
// current, power-factor and type phasors (one setting for all three phases), and the background
// and grid colours, in the phasor user settings of the live-mode working copy. The power-factor
// phasor is shown only together with the voltage and current phasors. GUI thread.
class Vtl15CdfPhasor : public Vtl15CdfLiveViewForm<Ui_Vtl15CdfPhasor>
{
    Q_OBJECT

public:
    explicit Vtl15CdfPhasor(QWidget* parent = nullptr);

    void refresh() override;

protected:
    void storeColor(Vtl15Cpl& liveMode, int column, int row, const QColor& color) override;
    void storeVisibility(Vtl15Cpl& liveMode, int column, int row, bool visible) override;
};

} // namespace Vtl15
