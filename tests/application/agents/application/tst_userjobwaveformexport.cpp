// ctest-labels: gui integration journey
// ctest-links: vtl_testjourney vtl_simulator
// A waveform of the run command's recording, exported as CSV from its plot, as the user does it
// from the main window: the analyzer the run command plays logs the waveform of every 10-minute
// interval with its averages; point 1 is read and imported, the measurements page's user data
// mark the intervals that end with a waveform in their oscillogram cell, a click on the cell of
// 00:10 opens the waveform's plot, and its "Export to csv" writes the three phase voltages of the
// 230 V signal.
#include "AnalysisJourney.h"
#include "MeasurementsPage.h"
#include "ReportsModelSettingsCsv.h"
#include "ScriptedRunWidgets.h"
#include "SimThread.h"
#include "UserJourney.h"
#include "UserMeasurementsPage.h"
#include "Vtl15CagPresenterExport.h"
#include "Vtl15CagUnitsTransfer.h"
#include "Vtl15CagUserInterface.h"
#include "Vtl15CewPlotSupport.h"
#include "Vtl15CmstAggregateQTableModel.h"
#include "Vtl15CwgMeasurementsTableView.h"
#include "Vtl15CwiPlot.h"
#include "Vtl15CwsMain.h"
#include "Vtl15CwvMeasurementsPreview.h"
#include "VtlTest.h"

#include <QtCore/QDateTime>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtTest/QtTest>
#include <QtWidgets/QAction>

#include <cmath>
#include <memory>

using namespace Vtl15;
using namespace Vtl15::SemiFunctionalTestingSpace;

namespace {

constexpr int kJobTimeoutMs = 150000;
// The run command's recording begins on this day at midnight (UTC).
const QDate kRecordedDay(2026, 1, 1);
// The signal: 230 V on each phase. The oscillograms hold signed 8-bit samples of 400/127 V;
// about 205 samples a period put the largest one within a degree of the crest, 230 x sqrt 2 =
// 325.3 V, which the steps of 3.15 V store as 103 steps, 324.4 V.
constexpr double kCrestVolts = 325.27;
constexpr double kStepVolts = 400.0 / 127.0;
// Samples of one 20-ms period at 50 Hz: 2048 samples spread over ten periods.
constexpr int kPeriodSamples = 204;

} // namespace

class TstUserJobWaveformExport : public QObject
{
    Q_OBJECT

public:
    explicit TstUserJobWaveformExport(VtlTest::JourneyProgram& program)
        : m_program(program)
    {
    }

private:
    VtlTest::JourneyProgram& m_program;
    std::unique_ptr<Vtl::SimThread> m_simulator;

    static int oscillogramColumn(const Vtl15CwgMeasurementsTableView* table,
                                 const Vtl15CmstAggregateQTableModel* model)
    {
        for (int column = 0; column < model->columnCount(); ++column) {
            if (table->isOscillogramColumn(column))
                return column;
        }
        return -1;
    }

private slots:
    void initTestCase()
    {
        VtlTest::RunCommandStart start;
        start.overrides = QStringList{QStringLiteral("--recording-days"), QStringLiteral("1")};
        m_simulator = VtlTest::startRunCommandSimulator(m_program, start);
        QVERIFY(m_simulator);
    }

    void cleanupTestCase()
    {
        Vtl15CewPlotSupport::setFileChooser(Vtl15CewPlotSupport::FileChooser());
        if (Vtl15CagUnitsTransfer::instance()->presentUnit().isValid())
            VtlTest::disconnectFromMainWindow();
        m_simulator.reset();
    }

    void waveformOfAnIntervalToCsv()
    {
        VtlTest::MessageAnswers messages;
        QVERIFY(VtlTest::connectToRunCommandAnalyzer());
        QVERIFY(VtlTest::readPointIntoAnalysis(m_program.home() + QStringLiteral("/site.oqtR35"),
                                               kJobTimeoutMs));
        Vtl15CwvMeasurementsPreview* preview = VtlTest::showUserMeasurements();
        QVERIFY(preview);
        Vtl15CwgMeasurementsTableView* table = ScriptedRunWidgets::measurementsTable();
        const Vtl15CmstAggregateQTableModel* model = VtlTest::tableModel(*preview);
        QVERIFY(table && model);

        // Every interval ends with its waveform but the day's last one (its periods after the
        // end would lie in the next day) and the one ending at 15:00, whose last 200 ms the
        // oscillograms of the interruption (from 14:59:59.900) overlap: 144 - 2 of the day's
        // intervals. The one ending at 02:00 keeps its own: the dip's oscillograms begin
        // 150 ms after it.
        const int column = oscillogramColumn(table, model);
        QVERIFY(column > 0);
        int marked = 0;
        for (int row = 0; row < model->rowCount(); ++row)
            marked += model->data(model->index(row, column)).toBool() ? 1 : 0;
        QCOMPARE(marked, 142);
        const int row = VtlTest::rowAt(model, kRecordedDay, QTime(0, 10));
        QVERIFY(row >= 0);
        const QModelIndex cell = model->index(row, column);
        QCOMPARE(model->data(cell).toString(), QStringLiteral("X"));

        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("waveform.csv"));
        Vtl15CewPlotSupport::setFileChooser([path](int) { return path; });
        Reports::ReportsModelSettingsCsv& settings =
            Vtl15CagPresenterExport::instance()->exportModel()->reportSettings();
        settings.setSeparatorType(Reports::ReportsModelSettingsCsv::Comma);
        settings.setTextDelimiterType(Reports::ReportsModelSettingsCsv::QuotationMark);

        table->scrollTo(cell);
        QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier,
                          table->visualRect(cell).center());
        Vtl15CwiPlot* plot = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT(
            (plot = Vtl15CagUserInterface::instance()->mainWindow()->findChild<Vtl15CwiPlot*>())
                && plot->isVisible(),
            VtlTest::kWaitTimeoutMs);
        QAction* exportCsv = plot->action(Vtl15CwiPlot::ExportToCsv);
        QVERIFY(exportCsv->isVisible() && exportCsv->isEnabled());
        VtlTest::screenshot(QStringLiteral("waveform-plot"));
        exportCsv->trigger();

        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
        QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
        if (!lines.isEmpty() && lines.last().isEmpty())
            lines.removeLast();
        QVERIFY(lines.size() > kPeriodSamples);
        // The time, then a voltage of each phase in volts.
        const QStringList header = lines.first().split(QLatin1Char(','));
        QCOMPARE(header.size(), 4);
        QCOMPARE(header.first(), QStringLiteral("\"Time UTC\""));
        for (int phase = 1; phase <= 3; ++phase) {
            QVERIFY2(header.at(phase).startsWith(QStringLiteral("\"U"))
                         && header.at(phase).endsWith(QStringLiteral("[V]\"")),
                     qPrintable(lines.first()));
        }
        double largest = 0.0;
        for (int i = 1; i < lines.size(); ++i) {
            const QStringList cells = lines.at(i).split(QLatin1Char(','));
            QCOMPARE(cells.size(), 4);
            for (int phase = 1; phase <= 3; ++phase) {
                bool ok = false;
                const double volts = cells.at(phase).toDouble(&ok);
                QVERIFY2(ok && std::fabs(volts) <= kCrestVolts + kStepVolts,
                         qPrintable(lines.at(i)));
                largest = std::max(largest, std::fabs(volts));
            }
        }
        QVERIFY(largest >= kCrestVolts - kStepVolts);
        QCOMPARE(messages.asked(), QList<int>());
    }
};

VTL_JOURNEY_MAIN(TstUserJobWaveformExport)
#include "tst_userjobwaveformexport.moc"
