#include "Vtl15CdfInterharmonics.h"

#include "Vtl15Cpl.h"
#include "Vtl15CplInterharmonicsUser.h"
#include "Vtl15CwgBoolean.h"
#include "Vtl15CwgColorSelector.h"
#include "Vtl15Wire.h"

#include <QtCore/QCoreApplication>

namespace Vtl15 {

namespace {

constexpr int kColumnCount = 4;
constexpr int kColumnWidthPx = 40;
// The size of the form before a layout places it.
constexpr int kFormWidthPx = 717;
constexpr int kFormHeightPx = 552;
constexpr int kVisibilityRows = Vtl15CplInterharmonicsUser::kIndexCount;
constexpr int kBackgroundRow = 2;
constexpr int kGridRow = 3;
constexpr int kColorRows = 4;

const Wire kColumnWires[kColumnCount] = {Wire_L1, Wire_L2, Wire_L3, Wire_N};
const char* const kColumns[kColumnCount] = {QT_TRANSLATE_NOOP("Vtl15CdfInterharmonics", "L1"),
                                            QT_TRANSLATE_NOOP("Vtl15CdfInterharmonics", "L2"),
                                            QT_TRANSLATE_NOOP("Vtl15CdfInterharmonics", "L3"),
                                            QT_TRANSLATE_NOOP("Vtl15CdfInterharmonics", "N")};
// Rows 0 and 1 are the voltage and current indexes of the user settings.
const char* const kRows[kColorRows] = {QT_TRANSLATE_NOOP("Vtl15CdfInterharmonics", "Voltage"),
                                       QT_TRANSLATE_NOOP("Vtl15CdfInterharmonics", "Current"),
                                       QT_TRANSLATE_NOOP("Vtl15CdfInterharmonics", "Background"),
                                       QT_TRANSLATE_NOOP("Vtl15CdfInterharmonics", "Grid")};

const Vtl15CdfLiveViewPage::Form kForm = {"Vtl15CdfInterharmonics",
                                          QT_TRANSLATE_NOOP("Vtl15CdfInterharmonics", "Form"),
                                          QT_TRANSLATE_NOOP("Vtl15CdfInterharmonics", "Visibility"),
                                          QT_TRANSLATE_NOOP("Vtl15CdfInterharmonics", "Colors"),
                                          QT_TRANSLATE_NOOP("Vtl15CdfInterharmonics", "Activity"),
                                          QT_TRANSLATE_NOOP("Vtl15CdfInterharmonics", "Active"),
                                          kColumnCount,
                                          kColumns,
                                          kColumns,
                                          kVisibilityRows,
                                          kRows,
                                          kColorRows,
                                          kRows,
                                          kColorRows - kVisibilityRows,
                                          kColumnWidthPx,
                                          true,
                                          false,
                                          true};

Vtl15CplInterharmonicsUser& userOf(Vtl15Cpl& liveMode, int column)
{
    return liveMode.interharmonics().user(kColumnWires[column]);
}

} // namespace

Vtl15CdfInterharmonics::Vtl15CdfInterharmonics(QWidget* parent)
    : Vtl15CdfLiveViewPage(kForm, parent)
{
    resize(kFormWidthPx, kFormHeightPx);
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
