/*
 * Drives the application's widgets as a user would and checks the measurements table against the
 * simulated recording. The two page functions trigger an action or click buttons, then wait with
 * the event loop running until the page has its data, and return null when a step fails or times
 * out. A caller can pass the table of the opened page to recordedRowsDiffer, which returns the
 * first difference as text and an empty string for a match.
 */
#include "ModelJourney.h"

#include "ScriptedRunWidgets.h"
#include "SimRecordingCard.h"
#include "UserJourney.h"
#include "Vtl15Averaging.h"
#include "Vtl15CagUserInterface.h"
#include "Vtl15CmgValueType.h"
#include "Vtl15CmstAggregateQTableModel.h"
#include "Vtl15CwgMeasurementsTableView.h"
#include "Vtl15CwsAnalyzerSettings.h"
#include "Vtl15CwsMain.h"
#include "Vtl15CwvMeasurementsPreview.h"
#include "Vtl15CwvasTimeSecurity.h"
#include "Vtl15MeasureChannel.h"
#include "Vtl15MeasureType.h"
#include "VtlTest.h"

#include <QtCore/QLocale>
#include <QtTest/QtTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QAction>
#include <QtWidgets/QLabel>

namespace VtlTest {

namespace {

// Ten minutes in milliseconds, the length of one Averaging_10min row; row 6 starts 3600000 ms
// after midnight, at 01:00 UTC.
constexpr qint64 kRowMs = 600000;

} // namespace

Vtl15::Vtl15CwvasTimeSecurity* openTimeAndSecurityPage()
{
    Vtl15::Vtl15CagUserInterface::instance()
        ->mainWindow()
        ->action(QStringLiteral("actionAnalyzerSettings"))
        ->trigger();
    // The settings window is looked up on each poll, since it may not be there yet when trigger()
    // returns.
    if (!QTest::qWaitFor([] { return shownAnalyzerSettings() != nullptr; }, kWaitTimeoutMs))
        return nullptr;
    Vtl15::Vtl15CwvasTimeSecurity* page = shownAnalyzerSettings()->pageTimeSecurity();
    auto* shown = page->findChild<QLabel*>(QStringLiteral("analyzer_date"));
    // Being visible is not enough: the page must also have no pending tasks and show a date, or a
    // test would act on it while it is still loading. A missing label keeps the condition false,
    // so the wait runs out and the result is null.
    if (!QTest::qWaitFor(
            [page, shown] {
                return page->isVisible() && page->pendingTaskIds().isEmpty() && shown
                    && !shown->text().isEmpty();
            },
            kWaitTimeoutMs))
        return nullptr;
    return page;
}

Vtl15::Vtl15CwvMeasurementsPreview* showUserMeasurements()
{
    using Vtl15::SemiFunctionalTestingSpace::ScriptedRunWidgets;
    QAbstractButton* measurements =
        ScriptedRunWidgets::selectorButton(QStringLiteral("toolButton_Measurements"));
    if (!measurements)
        return nullptr;
    QTest::mouseClick(measurements, Qt::LeftButton);
    // The preview's own button can only be looked up once the preview exists, hence this wait
    // before the next click.
    if (!QTest::qWaitFor([] { return ScriptedRunWidgets::measurementsPreview() != nullptr; },
                         kWaitTimeoutMs))
        return nullptr;
    QAbstractButton* userData =
        ScriptedRunWidgets::previewButton(QStringLiteral("radioButton_aggregationData_user"));
    if (!userData)
        return nullptr;
    QTest::mouseClick(userData, Qt::LeftButton);
    Vtl15::Vtl15CwgMeasurementsTableView* table = ScriptedRunWidgets::measurementsTable();
    // Waits for at least one row, so a recording without user data ends in null after the timeout,
    // not in an empty table.
    if (!table
        || !QTest::qWaitFor([table] { return table->model() && table->model()->rowCount() > 0; },
                            kWaitTimeoutMs))
        return nullptr;
    return ScriptedRunWidgets::measurementsPreview();
}

// Compares only the 10-minute mean columns of the three phase voltages and the frequency; other
// columns are skipped. Row n must cover the n-th ten minutes from midnight UTC of day.
QString recordedRowsDiffer(const Vtl15::Vtl15CmstAggregateQTableModel* table, const QDate& day,
                           int rows)
{
    using namespace Vtl15;
    if (!table)
        return QStringLiteral("no measurements table");
    if (table->rowCount() != rows)
        return QStringLiteral("%1 rows instead of %2").arg(table->rowCount()).arg(rows);
    const Vtl::SimRecordingSignal signal = Vtl::SimRecordingCard::standardSignal(day, 1);
    const qint64 midnight = QDateTime(day, QTime(0, 0), Qt::UTC).toMSecsSinceEpoch();
    int voltages = 0;
    int frequencies = 0;
    for (int column = 1; column < table->columnCount(); ++column) {
        const Vtl15CmstAggregateQTableModel::ColumnValueType shown =
            table->valueTypeOfColumn(column);
        const Vtl15CmgValueType& type = shown.first;
        const int phase = int(type.channel());
        const bool voltage = type.measureType() == MTVoltage && phase >= MeasureChannel_L1N
            && phase <= MeasureChannel_L3N;
        const bool frequency = type.measureType() == MTVoltageFreq;
        // The mean of the period, not its least or largest value.
        if (shown.second != Averaging_10min || type.value() == Vtl15CmgValueType::kValueMinimum
            || type.value() == Vtl15CmgValueType::kValueMaximum || (!voltage && !frequency))
            continue;
        (voltage ? voltages : frequencies) += 1;
        for (int row = 0; row < table->rowCount(); ++row) {
            const qint64 from = midnight + row * kRowMs;
            // A voltage is expected to be the signal's mean over this row's ten minutes, while the
            // frequency is the same constant in every row.
            const double expected = voltage ? signal.meanVoltsRms(phase, from, from + kRowMs)
                                            : Vtl::SimRecordingSignal::kFrequencyHz;
            const QString text = table->data(table->index(row, column)).toString().trimmed();
            bool ok = false;
            // The text is parsed with the default locale, so a decimal comma is accepted where
            // that locale uses one; text that is no number counts as a difference.
            const double value = QLocale().toDouble(text, &ok);
            // Text rounded to two decimals is off by up to 0.005, which this limit lets through:
            // 230.004 shown as 230.00 passes, 230.01 against 230.00 does not.
            if (!ok || qAbs(value - expected) >= 0.006)
                return QStringLiteral("row %1, column %2: %3 instead of %4")
                    .arg(row)
                    .arg(column)
                    .arg(text)
                    .arg(expected);
        }
    }
    // Without this count a table whose columns were all skipped above would pass as a match, with
    // no value compared.
    if (voltages != 3 || frequencies != 1)
        return QStringLiteral("%1 voltage and %2 frequency columns").arg(voltages).arg(frequencies);
    return QString();
}

} // namespace VtlTest
