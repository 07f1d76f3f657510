#include "Vtl15CdfInterharmonics.h"

#include "Vtl15Cpl.h"
#include "Vtl15CplInterharmonicsUser.h"
#include "Vtl15CwgBoolean.h"
#include "Vtl15CwgColorSelector.h"
#include "Vtl15Wire.h"

namespace Vtl15 {

namespace {

constexpr int kColumnCount = 4;
constexpr int kColumnWidthPx = 40;
// Rows 0 and 1 are the voltage and current indexes of the user settings; below them the
// background and grid rows, each one button across the wires.
constexpr int kVisibilityRows = Vtl15CplInterharmonicsUser::kIndexCount;
constexpr int kBackgroundRow = 2;
constexpr int kGridRow = 3;

const Wire kColumnWires[kColumnCount] = {Wire_L1, Wire_L2, Wire_L3, Wire_N};

Vtl15CplInterharmonicsUser& userOf(Vtl15Cpl& liveMode, int column)
{
    return liveMode.interharmonics().user(kColumnWires[column]);
}

} // namespace

Vtl15CdfInterharmonics::Vtl15CdfInterharmonics(QWidget* parent)
    : Vtl15CdfLiveViewForm(parent)
{
    setupCells(m_ui.tableVisibility, m_ui.tableColor, m_ui.tableActivity,
               {m_ui.tableColor->rowCount() - kVisibilityRows, kColumnWidthPx, false});
}

void Vtl15CdfInterharmonics::refresh()
{
    Vtl15Cpl* model = workingCopy();
    if (!model)
        return;
    QList<bool> activity;
    for (int column = 0; column < kColumnCount; ++column) {
        const Vtl15CplInterharmonicsUser& user = userOf(*model, column);
        for (int row = 0; row < kVisibilityRows; ++row) {
            colorCell(row, column)->setColor(user.color(row));
            visibilityCell(row, column)->setChecked(user.isVisible(row));
        }
        activity.append(user.activity());
    }
    showActivity(activity);
    const Vtl15CplInterharmonicsUser& first = userOf(*model, 0);
    colorCell(kBackgroundRow, 0)->setColor(first.background());
    colorCell(kGridRow, 0)->setColor(first.grid());
}

void Vtl15CdfInterharmonics::storeColor(Vtl15Cpl& liveMode, int column, int row,
                                        const QColor& color)
{
    // The spanning background and grid buttons sit in column 0, the L1 wire.
    if (row == kBackgroundRow)
        userOf(liveMode, column).setBackground(color);
    else if (row == kGridRow)
        userOf(liveMode, column).setGrid(color);
    else
        userOf(liveMode, column).setColor(color, row);
}

void Vtl15CdfInterharmonics::storeVisibility(Vtl15Cpl& liveMode, int column, int row, bool visible)
{
    userOf(liveMode, column).setVisible(visible, row);
}

void Vtl15CdfInterharmonics::storeActivity(Vtl15Cpl& liveMode, int column, bool active)
{
    userOf(liveMode, column).setActivity(active);
}

} // namespace Vtl15
