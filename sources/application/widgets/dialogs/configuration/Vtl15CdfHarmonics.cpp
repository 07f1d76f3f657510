#include "Vtl15CdfHarmonics.h"

#include "Vtl15Cpl.h"
#include "Vtl15CplHarmonicsUser.h"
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
constexpr int kParameterRows = Vtl15CplHarmonicsUser::kParameterCount;
constexpr int kBackgroundRow = 9;
constexpr int kGridRow = 10;
constexpr int kColorRows = 11;
constexpr int kVoltageRow = 0;
constexpr int kCurrentRow = 1;
constexpr int kPowerFactorRow = 2;
constexpr int kAngleRow = 3;

const Wire kColumnWires[kColumnCount] = {Wire_L1, Wire_L2, Wire_L3, Wire_N};
const char* const kColumns[kColumnCount] = {
    QT_TRANSLATE_NOOP("Vtl15CdfHarmonics", "L1"), QT_TRANSLATE_NOOP("Vtl15CdfHarmonics", "L2"),
    QT_TRANSLATE_NOOP("Vtl15CdfHarmonics", "L3"), QT_TRANSLATE_NOOP("Vtl15CdfHarmonics", "N")};

// Row r of both tables: its colour label, its visibility label and the measure-type code under
// which the user settings keep the parameter.
struct ParameterRow
{
    const char* colorLabel;
    const char* visibilityLabel;
    int measureType;
};

const ParameterRow kParameters[kParameterRows] = {
    {QT_TRANSLATE_NOOP("Vtl15CdfHarmonics", "Voltage"),
     QT_TRANSLATE_NOOP("Vtl15CdfHarmonics", "Voltage"), 15},
    {QT_TRANSLATE_NOOP("Vtl15CdfHarmonics", "Current"),
     QT_TRANSLATE_NOOP("Vtl15CdfHarmonics", "Current"), 16},
    {QT_TRANSLATE_NOOP("Vtl15CdfHarmonics", "cos(φ)<sub>U, I</sub>"),
     QT_TRANSLATE_NOOP("Vtl15CdfHarmonics", "cos(φ)<sub>U, I</sub>"), 9},
    {QT_TRANSLATE_NOOP("Vtl15CdfHarmonics", "φ<sub>U, I</sub>"),
     QT_TRANSLATE_NOOP("Vtl15CdfHarmonics", "φ<sub>U, I</sub>"), 17},
    {QT_TRANSLATE_NOOP("Vtl15CdfHarmonics", "φ<sub>U</sub>"),
     QT_TRANSLATE_NOOP("Vtl15CdfHarmonics", "φ<sub>U</sub>"), 224},
    {QT_TRANSLATE_NOOP("Vtl15CdfHarmonics", "φ<sub>I</sub>"),
     QT_TRANSLATE_NOOP("Vtl15CdfHarmonics", "φ<sub>I</sub>"), 225},
    {QT_TRANSLATE_NOOP("Vtl15CdfHarmonics", "K-factor"),
     QT_TRANSLATE_NOOP("Vtl15CdfHarmonics", "K-factor"), 24},
    {QT_TRANSLATE_NOOP("Vtl15CdfHarmonics", "Harmonics active power"),
     QT_TRANSLATE_NOOP("Vtl15CdfHarmonics", "P"), 18},
    {QT_TRANSLATE_NOOP("Vtl15CdfHarmonics", "Harmonics reactive power"),
     QT_TRANSLATE_NOOP("Vtl15CdfHarmonics", "Q"), 19},
};

struct Labels
{
    const char* color[kColorRows];
    const char* visibility[kParameterRows];
};

Labels makeLabels()
{
    Labels labels{};
    for (int row = 0; row < kParameterRows; ++row) {
        labels.color[row] = kParameters[row].colorLabel;
        labels.visibility[row] = kParameters[row].visibilityLabel;
    }
    labels.color[kBackgroundRow] = QT_TRANSLATE_NOOP("Vtl15CdfHarmonics", "Background");
    labels.color[kGridRow] = QT_TRANSLATE_NOOP("Vtl15CdfHarmonics", "Grid");
    return labels;
}

const Labels kLabels = makeLabels();

const Vtl15CdfLiveViewPage::Form kForm = {"Vtl15CdfHarmonics",
                                          QT_TRANSLATE_NOOP("Vtl15CdfHarmonics", "Form"),
                                          QT_TRANSLATE_NOOP("Vtl15CdfHarmonics", "Visibility"),
                                          QT_TRANSLATE_NOOP("Vtl15CdfHarmonics", "Colors"),
                                          QT_TRANSLATE_NOOP("Vtl15CdfHarmonics", "Activity"),
                                          QT_TRANSLATE_NOOP("Vtl15CdfHarmonics", "Active"),
                                          kColumnCount,
                                          kColumns,
                                          kColumns,
                                          kParameterRows,
                                          kLabels.visibility,
                                          kColorRows,
                                          kLabels.color,
                                          kColorRows - kParameterRows,
                                          kColumnWidthPx,
                                          true,
                                          true,
                                          true};

Vtl15CplHarmonicsUser& userOf(Vtl15Cpl& liveMode, int column)
{
    return liveMode.harmonics().user(kColumnWires[column]);
}

} // namespace

Vtl15CdfHarmonics::Vtl15CdfHarmonics(QWidget* parent)
    : Vtl15CdfLiveViewPage(kForm, parent)
{
    resize(kFormWidthPx, kFormHeightPx);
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
            colorCell(row, column)->setColor(user.wireColor(kParameters[row].measureType));
            visibilityCell(row, column)
                ->setChecked(user.isWireVisible(kParameters[row].measureType));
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
        userOf(liveMode, column).setWireColor(color, kParameters[row].measureType);
}

void Vtl15CdfHarmonics::storeVisibility(Vtl15Cpl& liveMode, int column, int row, bool visible)
{
    userOf(liveMode, column).setWireVisible(visible, kParameters[row].measureType);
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
