/*
 * Shows one visibility switch and one colour cell for each measurement row group. refresh copies
 * the user settings of the live-mode working copy into the cells, and the two store overrides
 * write a single changed cell back to the same settings.
 */
#include "Vtl15CdfMeasurements.h"

#include "Vtl15Cpl.h"
#include "Vtl15CplMeasurementsUser.h"
#include "Vtl15CwgBoolean.h"
#include "Vtl15CwgColorSelector.h"

namespace Vtl15 {

namespace {

constexpr int kColumnWidthPx = 100;

} // namespace

Vtl15CdfMeasurements::Vtl15CdfMeasurements(QWidget* parent)
    : Vtl15CdfLiveViewForm(parent)
{
    setupCells(m_ui.tableVisibility, m_ui.tableColor, nullptr, {0, kColumnWidthPx, false});
}

void Vtl15CdfMeasurements::refresh()
{
    Vtl15Cpl* model = workingCopy();
    // Without a working copy the cells keep what they showed before.
    if (!model)
        return;
    const Vtl15CplMeasurementsUser& user = model->measurements().user();
    // Row r is row group r of the measurements user settings.
    for (int row = 0; row < Vtl15CplMeasurementsUser::kGroupCount; ++row) {
        visibilityCell(row, 0)->setChecked(user.isVisible(row));
        colorCell(row, 0)->setColor(user.color(row));
    }
}

// The column is ignored because refresh fills column 0 alone in both tables.
void Vtl15CdfMeasurements::storeColor(Vtl15Cpl& liveMode, int, int row, const QColor& color)
{
    liveMode.measurements().user().setColor(color, row);
}

void Vtl15CdfMeasurements::storeVisibility(Vtl15Cpl& liveMode, int, int row, bool visible)
{
    liveMode.measurements().user().setVisible(visible, row);
}

} // namespace Vtl15
