#include "Vtl15CdfPhasor.h"

#include "Vtl15Cpl.h"
#include "Vtl15CplPhasorUser.h"
#include "Vtl15CwgBoolean.h"
#include "Vtl15CwgColorSelector.h"

namespace Vtl15 {

namespace {

constexpr int kColumnWidthPx = 100;
// Rows 0 to 3 are the phasor types of the user settings.
constexpr int kVisibilityRows = Vtl15CplPhasorUser::kTypeCount;
constexpr int kBackgroundRow = 4;
constexpr int kGridRow = 5;

} // namespace

Vtl15CdfPhasor::Vtl15CdfPhasor(QWidget* parent)
    : Vtl15CdfLiveViewForm(parent)
{
    setupCells(m_ui.tableVisibility, m_ui.tableColor, nullptr, {0, kColumnWidthPx, false});
}

void Vtl15CdfPhasor::refresh()
{
    Vtl15Cpl* model = workingCopy();
    if (!model)
        return;
    const Vtl15CplPhasorUser& user = model->phasor().user();
    // The power-factor switch shows what the settings answer: on only with voltage and current.
    for (int row = 0; row < kVisibilityRows; ++row)
        visibilityCell(row, 0)->setChecked(user.isVisible(row));
    for (int row = 0; row < kVisibilityRows; ++row)
        colorCell(row, 0)->setColor(user.color(row));
    colorCell(kBackgroundRow, 0)->setColor(user.background());
    colorCell(kGridRow, 0)->setColor(user.grid());
}

void Vtl15CdfPhasor::storeColor(Vtl15Cpl& liveMode, int, int row, const QColor& color)
{
    Vtl15CplPhasorUser& user = liveMode.phasor().user();
    if (row == kBackgroundRow)
        user.setBackground(color);
    else if (row == kGridRow)
        user.setGrid(color);
    else
        user.setColor(color, row);
}

void Vtl15CdfPhasor::storeVisibility(Vtl15Cpl& liveMode, int, int row, bool visible)
{
    liveMode.phasor().user().setVisible(visible, row);
    // Turning the power-factor switch off re-enters this slot and stores it as hidden.
    if (!visibilityCell(Vtl15CplPhasorUser::Index_Voltage, 0)->isChecked()
        || !visibilityCell(Vtl15CplPhasorUser::Index_Current, 0)->isChecked())
        visibilityCell(Vtl15CplPhasorUser::Index_Angle, 0)->setChecked(false);
}

} // namespace Vtl15
