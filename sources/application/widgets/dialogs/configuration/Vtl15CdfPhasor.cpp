#include "Vtl15CdfPhasor.h"

#include "Vtl15Cpl.h"
#include "Vtl15CplPhasorUser.h"
#include "Vtl15CwgBoolean.h"
#include "Vtl15CwgColorSelector.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QTableWidget>

namespace Vtl15 {

namespace {

constexpr int kColumnWidthPx = 100;
constexpr int kVisibilityRows = Vtl15CplPhasorUser::kTypeCount;
constexpr int kBackgroundRow = 4;
constexpr int kGridRow = 5;
constexpr int kColorRows = 6;
// The power-factor row's label is the quantity's symbol, the same in every language.
const char kAngleLabel[] = "cos(φ)";

const char* const kColumns[] = {QT_TRANSLATE_NOOP("Vtl15CdfPhasor", "L1, L2, L3")};
// Rows 0 to 3 are the phasor types of the user settings.
const char* const kRows[kColorRows] = {QT_TRANSLATE_NOOP("Vtl15CdfPhasor", "Voltage"),
                                       QT_TRANSLATE_NOOP("Vtl15CdfPhasor", "Current"),
                                       kAngleLabel,
                                       QT_TRANSLATE_NOOP("Vtl15CdfPhasor", "Type"),
                                       QT_TRANSLATE_NOOP("Vtl15CdfPhasor", "Background"),
                                       QT_TRANSLATE_NOOP("Vtl15CdfPhasor", "Grid")};

const Vtl15CdfLiveViewPage::Form kForm = {"Vtl15CdfPhasor",
                                          QT_TRANSLATE_NOOP("Vtl15CdfPhasor", "Phasors"),
                                          QT_TRANSLATE_NOOP("Vtl15CdfPhasor", "Visibility"),
                                          QT_TRANSLATE_NOOP("Vtl15CdfPhasor", "Colors"),
                                          nullptr,
                                          nullptr,
                                          1,
                                          kColumns,
                                          kColumns,
                                          kVisibilityRows,
                                          kRows,
                                          kColorRows,
                                          kRows,
                                          0,
                                          kColumnWidthPx,
                                          false,
                                          false,
                                          true};

} // namespace

Vtl15CdfPhasor::Vtl15CdfPhasor(QWidget* parent)
    : Vtl15CdfLiveViewPage(kForm, parent)
{
    retranslate();
}

void Vtl15CdfPhasor::retranslate()
{
    Vtl15CdfLiveViewPage::retranslate();
    for (QTableWidget* table : {visibilityTable(), colorTable()})
        table->verticalHeaderItem(Vtl15CplPhasorUser::Index_Angle)
            ->setText(QString::fromUtf8(kAngleLabel));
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
