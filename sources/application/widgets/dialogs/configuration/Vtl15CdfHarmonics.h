#pragma once

#include "Vtl15CdfLiveViewPage.h"
#include "ui_Vtl15CdfHarmonics.h"

namespace Vtl15 {

// The live-mode option page of the harmonics view: per wire (L1, L2, L3, N) which wire's view is
// active, the visibility and colour of its nine parameters, and the background and grid colours
// (kept on the L1 wire), in the harmonics user settings of the live-mode working copy. The power
// factor and the voltage-current angle are shown only with the voltage and current they need.
// GUI thread.
class Vtl15CdfHarmonics : public Vtl15CdfLiveViewForm<Ui_Vtl15CdfHarmonics>
{
    Q_OBJECT

public:
    explicit Vtl15CdfHarmonics(QWidget* parent = nullptr);

    void refresh() override;

protected:
    void storeColor(Vtl15Cpl& liveMode, int column, int row, const QColor& color) override;
    void storeVisibility(Vtl15Cpl& liveMode, int column, int row, bool visible) override;
    void storeActivity(Vtl15Cpl& liveMode, int column, bool active) override;
};

} // namespace Vtl15
