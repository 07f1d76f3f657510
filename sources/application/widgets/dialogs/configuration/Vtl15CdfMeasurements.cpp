#include "Vtl15CdfMeasurements.h"

#include "Vtl15Cpl.h"
#include "Vtl15CplMeasurementsUser.h"
#include "Vtl15CwgBoolean.h"
#include "Vtl15CwgColorSelector.h"

#include <QtCore/QCoreApplication>

namespace Vtl15 {

namespace {

constexpr int kColumnWidthPx = 100;

const char* const kVisibilityColumns[] = {QT_TRANSLATE_NOOP("Vtl15CdfMeasurements", "Visible")};
const char* const kColorColumns[] = {QT_TRANSLATE_NOOP("Vtl15CdfMeasurements", "Background")};
// Row r is row group r of the measurements user settings.
const char* const kRows[Vtl15CplMeasurementsUser::kGroupCount] = {
    QT_TRANSLATE_NOOP("Vtl15CdfMeasurements", "Voltage"),
    QT_TRANSLATE_NOOP("Vtl15CdfMeasurements", "Current"),
    QT_TRANSLATE_NOOP("Vtl15CdfMeasurements", "Power"),
    QT_TRANSLATE_NOOP("Vtl15CdfMeasurements", "Energy"),
    QT_TRANSLATE_NOOP("Vtl15CdfMeasurements", "Factors"),
    QT_TRANSLATE_NOOP("Vtl15CdfMeasurements", "Unbalance"),
    QT_TRANSLATE_NOOP("Vtl15CdfMeasurements", "Temperature")};

const Vtl15CdfLiveViewPage::Form kForm = {"Vtl15CdfMeasurements",
                                          QT_TRANSLATE_NOOP("Vtl15CdfMeasurements", "Measurements"),
                                          QT_TRANSLATE_NOOP("Vtl15CdfMeasurements", "Visibility"),
                                          QT_TRANSLATE_NOOP("Vtl15CdfMeasurements", "Colors"),
                                          nullptr,
                                          nullptr,
                                          1,
                                          kVisibilityColumns,
                                          kColorColumns,
                                          Vtl15CplMeasurementsUser::kGroupCount,
                                          kRows,
                                          Vtl15CplMeasurementsUser::kGroupCount,
                                          kRows,
                                          0,
                                          kColumnWidthPx,
                                          false,
                                          false,
                                          false};

} // namespace

Vtl15CdfMeasurements::Vtl15CdfMeasurements(QWidget* parent)
    : Vtl15CdfLiveViewPage(kForm, parent)
{
}

void Vtl15CdfMeasurements::refresh()
{
    Vtl15Cpl* model = workingCopy();
    if (!model)
        return;
    const Vtl15CplMeasurementsUser& user = model->measurements().user();
    for (int row = 0; row < Vtl15CplMeasurementsUser::kGroupCount; ++row) {
        visibilityCell(row, 0)->setChecked(user.isVisible(row));
        colorCell(row, 0)->setColor(user.color(row));
    }
}

void Vtl15CdfMeasurements::storeColor(Vtl15Cpl& liveMode, int, int row, const QColor& color)
{
    liveMode.measurements().user().setColor(color, row);
}

void Vtl15CdfMeasurements::storeVisibility(Vtl15Cpl& liveMode, int, int row, bool visible)
{
    liveMode.measurements().user().setVisible(visible, row);
}

} // namespace Vtl15
