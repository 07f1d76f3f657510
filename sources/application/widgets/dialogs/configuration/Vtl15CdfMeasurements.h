#pragma once

#include "Vtl15CdfLiveViewPage.h"
#include "ui_Vtl15CdfMeasurements.h"

namespace Vtl15 {

// The live-mode option page of the measurements table: visibility and colour of its seven row
// groups (voltage, current, power, energy, factors, unbalance, temperature) in the measurements
// user settings of the live-mode working copy. GUI thread.
class Vtl15CdfMeasurements : public Vtl15CdfLiveViewForm<Ui_Vtl15CdfMeasurements>
{
    Q_OBJECT

public:
    explicit Vtl15CdfMeasurements(QWidget* parent = nullptr);

    void refresh() override;

protected:
    void storeColor(Vtl15Cpl& liveMode, int column, int row, const QColor& color) override;
    void storeVisibility(Vtl15Cpl& liveMode, int column, int row, bool visible) override;
};

} // namespace Vtl15
