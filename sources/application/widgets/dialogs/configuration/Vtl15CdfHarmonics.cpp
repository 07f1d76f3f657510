#include "Vtl15CdfHarmonics.h"

#include "Vtl15Cpl.h"
#include "Vtl15CplHarmonicsUser.h"
#include "Vtl15CwgBoolean.h"
#include "Vtl15CwgColorSelector.h"
#include "Vtl15Wire.h"

namespace Vtl15 {

namespace {

constexpr int kColumnCount = 4;
constexpr int kColumnWidthPx = 40;
constexpr int kParameterRows = Vtl15CplHarmonicsUser::kParameterCount;
// Below the parameters, the background and grid rows: each one button across the wires.
constexpr int kBackgroundRow = 9;
constexpr int kGridRow = 10;
constexpr int kVoltageRow = 0;
constexpr int kCurrentRow = 1;
constexpr int kPowerFactorRow = 2;
constexpr int kAngleRow = 3;

const Wire kColumnWires[kColumnCount] = {Wire_L1, Wire_L2, Wire_L3, Wire_N};
// The measure-type code under which the user settings keep the parameter of row r of both
// tables: voltage, current, cos(φ) and φ between them, φ of the voltage and of the current,
// K-factor, active and reactive power.
const int kMeasureTypes[kParameterRows] = {15, 16, 9, 17, 224, 225, 24, 18, 19};

Vtl15CplHarmonicsUser& userOf(Vtl15Cpl& liveMode, int column)
{
    return liveMode.harmonics().user(kColumnWires[column]);
}

} // namespace

Vtl15CdfHarmonics::Vtl15CdfHarmonics(QWidget* parent)
    : Vtl15CdfLiveViewForm(parent)
{
    setupCells(m_ui.tableVisibility, m_ui.tableColor, m_ui.tableActivity,
               {m_ui.tableColor->rowCount() - kParameterRows, kColumnWidthPx, true});
}

void Vtl15CdfHarmonics::refresh()
{
    Vtl15Cpl* model = workingCopy();
    if (!model)
        return;
    // The switches' signals stay connected: each stores its value again and re-applies the
    // dependencies of the power factor and the angle.
    QList<bool> activity;
    for (int column = 0; column < kColumnCount; ++column) {
        const Vtl15CplHarmonicsUser& user = userOf(*model, column);
        for (int row = 0; row < kParameterRows; ++row) {
            colorCell(row, column)->setColor(user.wireColor(kMeasureTypes[row]));
            visibilityCell(row, column)->setChecked(user.isWireVisible(kMeasureTypes[row]));
        }
        activity.append(user.activity());
    }
    showActivity(activity);
    const Vtl15CplHarmonicsUser& first = userOf(*model, 0);
    colorCell(kBackgroundRow, 0)->setColor(first.background());
    colorCell(kGridRow, 0)->setColor(first.grid());
}

void Vtl15CdfHarmonics::storeColor(Vtl15Cpl& liveMode, int column, int row, const QColor& color)
{
    if (row == kBackgroundRow)
        userOf(liveMode, 0).setBackground(color);
    else if (row == kGridRow)
        userOf(liveMode, 0).setGrid(color);
    else if (row < kParameterRows)
        userOf(liveMode, column).setWireColor(color, kMeasureTypes[row]);
}

void Vtl15CdfHarmonics::storeVisibility(Vtl15Cpl& liveMode, int column, int row, bool visible)
{
    userOf(liveMode, column).setWireVisible(visible, kMeasureTypes[row]);
    // Switching a dependent row off re-enters this slot, which stores it as hidden.
    const bool voltage = visibilityCell(kVoltageRow, column)->isChecked();
    const bool current = visibilityCell(kCurrentRow, column)->isChecked();
    if (!current)
        visibilityCell(kAngleRow, column)->setChecked(false);
    if (!voltage || !current)
        visibilityCell(kPowerFactorRow, column)->setChecked(false);
}

void Vtl15CdfHarmonics::storeActivity(Vtl15Cpl& liveMode, int column, bool active)
{
    userOf(liveMode, column).setActivity(active);
}

} // namespace Vtl15
