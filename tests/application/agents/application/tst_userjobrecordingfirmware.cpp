// ctest-labels: gui integration journey slow
// ctest-links: vtl_testjourney vtl_simulator vtl_engines_archive
// ctest-timeout: 900
// ctest-part r35: "recordedDayReadAsRecorded:OQT-R35 1.17"
// ctest-part r82: "recordedDayReadAsRecorded:OQT-R82 1.16"
// ctest-part r18: "recordedDayReadAsRecorded:OQT-R18 1.30"
// A recording of an analyzer whose firmware records in the model's newer format is read as the
// OQT-R35's is: the simulator's card of the model at that firmware (an OQT-R82 below the firmware
// its settings call supported, an OQT-R18 at 1.30, whose settings name no supported firmware, an
// OQT-R35 at the first firmware of the newer format) is opened from the main window and imported,
// nothing is asked on the way, the user's measurements show every 10-minute mean of L1 the
// simulator recorded, and the time plot of that column reads the recorded voltage. The program
// runs with "--oqtR82", so that the OQT-R82 is installed beside the others.
#include "AnalysisJourney.h"
#include "MeasurementsPage.h"
#include "PackedRecording.h"
#include "ScriptedRunWidgets.h"
#include "SimCard.h"
#include "SimModels.h"
#include "SimRecordingCard.h"
#include "SimRecordingSignal.h"
#include "UserJourney.h"
#include "UserMeasurementsPage.h"
#include "Vtl15AnalyzerKey.h"
#include "Vtl15Averaging.h"
#include "Vtl15CagUserInterface.h"
#include "Vtl15CmgValueType.h"
#include "Vtl15CmstAggregateQTableModel.h"
#include "Vtl15CwgMeasurementsTableView.h"
#include "Vtl15CwgpCompositePlotMarkers.h"
#include "Vtl15CwgrMarker.h"
#include "Vtl15CwgrMarkerContainer.h"
#include "Vtl15CwiPlot.h"
#include "Vtl15CwiReport50160.h"
#include "Vtl15CwsAnalysis.h"
#include "Vtl15CwsMain.h"
#include "Vtl15CwvMeasurementsPreview.h"
#include "Vtl15IwvPlotScreens.h"
#include "Vtl15MeasureChannel.h"
#include "Vtl15MeasureType.h"
#include "VtlTest.h"
#include "WarningCollector.h"

#include <QtCore/QFile>
#include <QtCore/QLocale>
#include <QtCore/QRegularExpression>
#include <QtTest/QtTest>
#include <QtWidgets/QAction>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QToolButton>

using namespace Vtl15;
using Vtl15::SemiFunctionalTestingSpace::ScriptedRunWidgets;

namespace {

const QDate kRecordedDay(2026, 1, 1);
constexpr int kRowsOfTheDay = 144;
constexpr qint64 kRowMs = 600000;
constexpr int kImportTimeoutMs = 120000;

} // namespace

class TstUserJobRecordingFirmware : public QObject
{
    Q_OBJECT

public:
    explicit TstUserJobRecordingFirmware(VtlTest::JourneyProgram& program)
        : m_program(program)
    {
    }

    static bool prepareStart(VtlTest::JourneyProgram& program)
    {
        program.setProgramArguments({QStringLiteral("--oqtR82")});
        return true;
    }

private:
    VtlTest::JourneyProgram& m_program;

    Vtl15CwsMain* window() { return Vtl15CagUserInterface::instance()->mainWindow(); }

    // The card of the model's analyzer at the firmware with the simulator's recorded day, packed
    // into a recording file named with the model's suffix.
    QString writeRecording(const QString& model, const QString& firmware, const QString& suffix)
    {
        Vtl::SimR35Identity identity;
        identity.model = model;
        identity.serialNumber = QString::fromLatin1(Vtl::simModel(model).defaultSerialNumber);
        identity.firmwareVersion = firmware;
        const QString card = m_program.home() + QStringLiteral("/card-%1-%2").arg(model, firmware);
        const QString file =
            m_program.home() + QStringLiteral("/site-%1-%2.%3").arg(model, firmware, suffix);
        if (!Vtl::SimCard::generate(card, identity, 7, {}, defaultAnalyzerKey())
            || !Vtl::SimRecordingCard::writeDays(card, identity, defaultAnalyzerKey(), kRecordedDay,
                                                 1)
            || !VtlTest::packRecording(card, file))
            return QString();
        return file;
    }

    // Open, the recording on the timeline chosen and imported.
    bool openAndImport(const QString& file)
    {
        VtlTest::FileAnswers files;
        files.choose(file);
        window()->action(QStringLiteral("actionOpen"))->trigger();
        Vtl15CwsAnalysis* screen = ScriptedRunWidgets::analysisScreen();
        if (!screen
            || !QTest::qWaitFor(
                [screen] { return screen->page() == Vtl15CwsAnalysis::Page_Timeline; },
                VtlTest::kWaitTimeoutMs)) {
            qWarning("no timeline");
            return false;
        }
        return VtlTest::importShownRecording(screen, kImportTimeoutMs, nullptr);
    }

private slots:
    void recordedDayReadAsRecorded_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("firmware");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<bool>("normRecorded");
        QTest::newRow("OQT-R35 1.17") << "OQT-R35"
                                      << "1.17"
                                      << "oqtR35" << true;
        QTest::newRow("OQT-R82 1.16") << "OQT-R82"
                                      << "1.16"
                                      << "oqtR82" << false;
        QTest::newRow("OQT-R18 1.30") << "OQT-R18"
                                      << "1.30"
                                      << "oqtR18" << false;
    }

    void recordedDayReadAsRecorded()
    {
        QFETCH(QString, model);
        QFETCH(QString, firmware);
        QFETCH(QString, suffix);
        QFETCH(bool, normRecorded);
        const QString file = writeRecording(model, firmware, suffix);
        QVERIFY(!file.isEmpty());

        VtlTest::MessageAnswers messages;
        QVERIFY(openAndImport(file));
        QAbstractButton* measurements =
            ScriptedRunWidgets::selectorButton(QStringLiteral("toolButton_Measurements"));
        QVERIFY(measurements);
        QTest::mouseClick(measurements, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(ScriptedRunWidgets::measurementsPreview(),
                                 VtlTest::kWaitTimeoutMs);
        QAbstractButton* userData =
            ScriptedRunWidgets::previewButton(QStringLiteral("radioButton_aggregationData_user"));
        QVERIFY(userData);
        QVERIFY(userData->isEnabled());
        QTest::mouseClick(userData, Qt::LeftButton);
        const Vtl15CmstAggregateQTableModel* table =
            VtlTest::tableModel(*ScriptedRunWidgets::measurementsPreview());
        QTRY_VERIFY_WITH_TIMEOUT(table && table->rowCount() == kRowsOfTheDay,
                                 VtlTest::kWaitTimeoutMs);
        const int column = VtlTest::meanL1VoltageColumn(*table);
        QVERIFY2(column > 0, "no mean L1 voltage of 10 minutes");
        const Vtl::SimRecordingSignal signal =
            Vtl::SimRecordingCard::standardSignal(kRecordedDay, 1);
        const qint64 midnight = QDateTime(kRecordedDay, QTime(0, 0), Qt::UTC).toMSecsSinceEpoch();
        double least = 0.0;
        double largest = 0.0;
        for (int row = 0; row < kRowsOfTheDay; ++row) {
            const qint64 from = midnight + row * kRowMs;
            const double expected = signal.meanVoltsRms(MeasureChannel_L1N, from, from + kRowMs);
            least = row == 0 ? expected : qMin(least, expected);
            largest = row == 0 ? expected : qMax(largest, expected);
            const QString text = table->data(table->index(row, column)).toString().trimmed();
            bool ok = false;
            const double value = QLocale().toDouble(text, &ok);
            QVERIFY2(ok && qAbs(value - expected) < 0.006,
                     qPrintable(QStringLiteral("row %1: %2 instead of %3")
                                    .arg(row)
                                    .arg(text, QString::number(expected))));
        }

        // The time plot of the column: its markers stand on the recorded voltage.
        Vtl15CwgMeasurementsTableView* view = ScriptedRunWidgets::measurementsTable();
        QVERIFY(view);
        view->scrollTo(view->model()->index(0, column));
        QHeaderView* header = view->horizontalHeader();
        QTest::mouseClick(
            header->viewport(), Qt::LeftButton, Qt::NoModifier,
            QPoint(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                   header->height() / 2));
        auto* plotButton = qobject_cast<QToolButton*>(
            ScriptedRunWidgets::previewButton(QStringLiteral("toolButton_Plot")));
        QVERIFY(plotButton);
        QTRY_VERIFY_WITH_TIMEOUT(plotButton->isEnabled(), VtlTest::kWaitTimeoutMs);
        QAction* timePlot = plotButton->actions().value(0);
        QVERIFY(timePlot && timePlot->isEnabled());
        Vtl15IwvPlotScreens* plots = Vtl15IwvPlotScreens::installed();
        QVERIFY(plots);
        const int before = plots->plotScreenCount();
        timePlot->trigger();
        QTRY_COMPARE_WITH_TIMEOUT(plots->plotScreenCount(), before + 1, kImportTimeoutMs);
        auto* plot = qobject_cast<Vtl15CwgpCompositePlotMarkers*>(
            plots->plotWindows().last()->centralWidget());
        QVERIFY(plot);
        QTRY_VERIFY_WITH_TIMEOUT(plot->isVisible(), VtlTest::kWaitTimeoutMs);
        Vtl15CwgrMarkerContainer* readOut = plot->markerContainer();
        QVERIFY(readOut);
        QTRY_VERIFY_WITH_TIMEOUT(!readOut->markerWidgets().isEmpty(), VtlTest::kWaitTimeoutMs);
        plot->repaintMarkers();
        for (const Vtl15CwgrMarker* marker : readOut->markerWidgets()) {
            const double value = marker->dot().y;
            QVERIFY2(value >= least - 0.006 && value <= largest + 0.006,
                     qPrintable(QString::number(value)));
        }

        // The norm report of the day counts every value of the norm's record: 8,640 ten-second
        // values, 144 ten-minute values and 12 two-hour values, none excluded (a day short of
        // the norm's week). The simulator's cards keep the norm's record from the firmware on that
        // the model's settings call supported (an OQT-R82 from 1.17, never an OQT-R18): the
        // others record the user's aggregation only and offer no norm report.
        if (normRecorded) {
            QStringList warnings;
            const VtlTest::WarningCollector collector(&warnings);
            QString chosenNorm;
            Vtl15CwiReport50160* report =
                VtlTest::makeNormReport(messages, chosenNorm, kImportTimeoutMs);
            QVERIFY(report);
            const QString path =
                m_program.home() + QStringLiteral("/report-%1-%2.html").arg(model, firmware);
            QVERIFY(VtlTest::saveReport(report, {path}));
            QFile saved(path);
            QVERIFY(saved.open(QIODevice::ReadOnly));
            const QString html = QString::fromUtf8(saved.readAll());
            QString text = html;
            text.replace(QRegularExpression(QStringLiteral("<[^>]*>")), QStringLiteral(" "));
            QVERIFY2(
                text.contains(QRegularExpression(QStringLiteral(
                    "every 2 h:\\s*Number of excluded samples:\\s*8,640\\s+144\\s+12\\s+0\\b"))),
                qPrintable(text.left(2000)));
            // No warning of the program's own (the offscreen platform's notes aside).
            for (const QString& warning : warnings)
                QVERIFY2(warning.startsWith(QLatin1String("This plugin does not support")),
                         qPrintable(warning));
        }
        QCOMPARE(messages.asked(), QList<int>());
    }
};

VTL_JOURNEY_MAIN_WITH_START(TstUserJobRecordingFirmware)
#include "tst_userjobrecordingfirmware.moc"
