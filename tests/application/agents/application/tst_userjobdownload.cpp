// ctest-labels: gui integration journey slow
// ctest-links: vtl_testjourney vtl_simulator
// Reading a day's recording from an analyzer into an analysis, as the user takes it from the main
// window: Connect, Analysis, point 1 chosen and read (the import window beside the download), the
// recorded period chosen on the timeline and imported without a notice of invalid records; the
// measurements the analysis window then shows are the simulator's recorded values, row by row. The OQT-R35 on its cable and on a memory
// card and the OQT-R26 on its cable are read; the OQT-R26's recording shows its flicker Pst and
// its two-hour Plt beside the voltages and the frequency. A saved recording opens again with Open
// and through the start window's "Open data file".
#include "AnalysisJourney.h"
#include "DescriptiveButton.h"
#include "MeasurementsPage.h"
#include "ScriptedRunWidgets.h"
#include "SimModels.h"
#include "SimRecordingCard.h"
#include "SimThread.h"
#include "StartupWindowDialog.h"
#include "UserJourney.h"
#include "Vtl15Averaging.h"
#include "Vtl15CagUnitsTransfer.h"
#include "Vtl15CagUserInterface.h"
#include "Vtl15CdaImportProgress.h"
#include "Vtl15CdeEraseData.h"
#include "Vtl15CmaHistoryProjectionTimeLine.h"
#include "Vtl15CmgValueType.h"
#include "Vtl15CmstAggregateQTableModel.h"
#include "Vtl15CwgMeasurementsTableView.h"
#include "Vtl15CwiReportUser.h"
#include "Vtl15CwsAnalysis.h"
#include "Vtl15CwsMain.h"
#include "Vtl15CwvDataRetrieval.h"
#include "Vtl15CwvMeasurementsPreview.h"
#include "Vtl15CwvTimelineSelector.h"
#include "Vtl15MeasureChannel.h"
#include "Vtl15MeasureType.h"
#include "VtlTest.h"

#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QLocale>
#include <QtCore/QRegularExpression>
#include <QtCore/QTimer>
#include <QtTest/QtTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QAction>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QToolButton>

#include <memory>

using namespace Vtl15;
using namespace Vtl15::SemiFunctionalTestingSpace;

namespace {

constexpr quint16 kPin = 123;
constexpr int kDownloadTimeoutMs = 120000;

const QString kCardSerial = QStringLiteral("PA0456");
const QString kUsbR26 = QStringLiteral("OQT-R26");
// The day the simulator's cards record (--recording-days) and its 10-minute rows.
const QDate kRecordedDay(2026, 1, 1);
constexpr int kRowsOfTheDay = 144;
constexpr qint64 kRowMs = 600000;

} // namespace

class TstUserJobDownload : public QObject
{
    Q_OBJECT

public:
    explicit TstUserJobDownload(VtlTest::JourneyProgram& program)
        : m_program(program)
    {
    }

private:
    VtlTest::JourneyProgram& m_program;
    std::unique_ptr<Vtl::SimThread> m_simulator;
    std::unique_ptr<Vtl::SimThread> m_r26;
    QString m_serial;

    Vtl15CwsMain* window() { return Vtl15CagUserInterface::instance()->mainWindow(); }

    // The recorded files of a point folder of the card: those in its day folders (the point's
    // own files beside them stay with a removal).
    static int recordedFiles(const QString& folder)
    {
        int files = 0;
        for (const QFileInfo& day : QDir(folder).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot))
            files += QDir(day.filePath()).entryList(QDir::Files).size();
        return files;
    }

    // The recording on the timeline chosen and imported, as the user does; the import's notice
    // of invalid records, which a recording the simulator wrote does not give.
    static void importShownRecording(Vtl15CwsAnalysis* screen)
    {
        Vtl15CwvTimelineSelector* selector = screen->timelineSelector();
        QVERIFY(selector);
        QTRY_VERIFY_WITH_TIMEOUT(bool(selector->projection()), VtlTest::kWaitTimeoutMs);
        VtlTest::screenshot(QStringLiteral("download-timeline"));
        QString notice;
        QVERIFY(VtlTest::importShownRecording(screen, kDownloadTimeoutMs, &notice));
        QVERIFY2(notice.isEmpty(), qPrintable(notice));
    }

    // The question a job that opens an analysis asks while another analysis is shown (whether
    // to give it up, which the user's answer Yes does); none without one.
    static QList<int> giveUpQuestion(int message)
    {
        auto* shown = qobject_cast<Vtl15CwsAnalysis*>(
            Vtl15CagUserInterface::instance()->existingScreen(ScreenType_Analysis));
        return shown && shown->isLoaded() ? QList<int>{message} : QList<int>();
    }

    // The measurements of the shown analysis as the user asks for them: Measurements, then the
    // user's aggregation; null when the table stays empty.
    static Vtl15CwvMeasurementsPreview* showUserMeasurements()
    {
        if (!ScriptedRunWidgets::analysisWindow()) {
            qWarning("no analysis window");
            return nullptr;
        }
        QAbstractButton* measurements =
            ScriptedRunWidgets::selectorButton(QStringLiteral("toolButton_Measurements"));
        if (!measurements) {
            qWarning("no Measurements button");
            return nullptr;
        }
        QTest::mouseClick(measurements, Qt::LeftButton);
        if (!QTest::qWaitFor([] { return ScriptedRunWidgets::measurementsPreview() != nullptr; },
                             VtlTest::kWaitTimeoutMs)) {
            qWarning("no measurements preview");
            return nullptr;
        }
        Vtl15CwvMeasurementsPreview* preview = ScriptedRunWidgets::measurementsPreview();
        QAbstractButton* userData =
            ScriptedRunWidgets::previewButton(QStringLiteral("radioButton_aggregationData_user"));
        if (!userData) {
            qWarning("no user aggregation choice");
            return nullptr;
        }
        QTest::mouseClick(userData, Qt::LeftButton);
        Vtl15CwgMeasurementsTableView* table = ScriptedRunWidgets::measurementsTable();
        if (!table
            || !QTest::qWaitFor(
                [table] { return table->model() && table->model()->rowCount() > 0; },
                VtlTest::kWaitTimeoutMs)) {
            qWarning("no measurement rows");
            return nullptr;
        }
        return preview;
    }

    // The 10-minute rows of the recorded day as the simulator recorded them: the least, largest
    // and mean RMS of each phase voltage (230 V but for the dip, swell and interruption) and
    // 50 Hz. flicker: the recording also holds the flicker of each phase voltage, which the
    // simulated signal does not carry: Pst 0 in every row, and Plt 0 in the rows that end one of
    // its two hours, "---" (not measured) in the others.
    static void verifyRecordedRows(const Vtl15CmstAggregateQTableModel* table, bool flicker = false)
    {
        QVERIFY(table);
        QCOMPARE(table->rowCount(), kRowsOfTheDay);
        const Vtl::SimRecordingSignal signal =
            Vtl::SimRecordingCard::standardSignal(kRecordedDay, 1);
        const qint64 midnight = QDateTime(kRecordedDay, QTime(0, 0), Qt::UTC).toMSecsSinceEpoch();
        int voltages = 0;
        int frequencies = 0;
        int psts = 0;
        int plts = 0;
        for (int column = 1; column < table->columnCount(); ++column) {
            const Vtl15CmstAggregateQTableModel::ColumnValueType shown =
                table->valueTypeOfColumn(column);
            const Vtl15CmgValueType& type = shown.first;
            const int phase = int(type.channel());
            const bool phaseVoltage = type.measureType() == MTVoltage && phase >= MeasureChannel_L1N
                && phase <= MeasureChannel_L3N;
            const bool pst = type.measureType() == MTVoltagePst && shown.second == Averaging_10min;
            const bool plt = type.measureType() == MTVoltagePlt && shown.second == Averaging_120min;
            if (pst || plt) {
                (pst ? psts : plts) += 1;
                for (int row = 0; row < table->rowCount(); ++row) {
                    const bool endsTwoHours = (row + 1) % 12 == 0;
                    const QString text =
                        table->data(table->index(row, column)).toString().trimmed();
                    const QString expected = pst || endsTwoHours ? QLocale().toString(0.0, 'f', 2)
                                                                 : QStringLiteral("---");
                    QVERIFY2(text == expected,
                             qPrintable(QStringLiteral("row %1, flicker %2 of %3: %4 instead of %5")
                                            .arg(row)
                                            .arg(int(type.measureType()))
                                            .arg(phase)
                                            .arg(text, expected)));
                }
                continue;
            }
            if (shown.second != Averaging_10min
                || (!phaseVoltage && type.measureType() != MTVoltageFreq))
                continue;
            (phaseVoltage ? voltages : frequencies) += 1;
            for (int row = 0; row < table->rowCount(); ++row) {
                const qint64 from = midnight + row * kRowMs;
                const qint64 to = from + kRowMs;
                double expected = Vtl::SimRecordingSignal::kFrequencyHz;
                if (phaseVoltage && type.value() == Vtl15CmgValueType::kValueMinimum)
                    expected = signal.minVoltsRms(phase, from, to);
                else if (phaseVoltage && type.value() == Vtl15CmgValueType::kValueMaximum)
                    expected = signal.maxVoltsRms(phase, from, to);
                else if (phaseVoltage)
                    expected = signal.meanVoltsRms(phase, from, to);
                const QString text = table->data(table->index(row, column)).toString();
                bool ok = false;
                const double value = QLocale().toDouble(text.trimmed(), &ok);
                QVERIFY2(ok && qAbs(value - expected) < 0.006,
                         qPrintable(QStringLiteral("row %1, %2 %3 %4: %5 instead of %6")
                                        .arg(row)
                                        .arg(int(type.measureType()))
                                        .arg(phase)
                                        .arg(type.value())
                                        .arg(text)
                                        .arg(expected)));
            }
        }
        // Least, largest and mean of L1, L2 and L3 and of the frequency.
        QCOMPARE(voltages, 9);
        QCOMPARE(frequencies, 3);
        // Pst and Plt of L1, L2 and L3.
        if (flicker) {
            QCOMPARE(psts, 3);
            QCOMPARE(plts, 3);
        }
    }

private slots:
    void initTestCase()
    {
        const QString model = QStringLiteral("OQT-R35");
        m_serial = QString::fromLatin1(Vtl::simModel(model).defaultSerialNumber);
        m_simulator = VtlTest::startUsbAnalyzer(
            m_program, model, kPin, m_program.home() + QStringLiteral("/analyzer-card"), 1);
        QVERIFY(m_simulator);

        // A memory card taken out of another analyzer, in a card reader.
        QVERIFY(
            VtlTest::putRecordedCardInReader(m_program, model, kCardSerial, kPin, kRecordedDay, 1));

        m_r26 = VtlTest::startUsbAnalyzer(m_program, kUsbR26, kPin,
                                          m_program.home() + QStringLiteral("/r26-card"), 1);
        QVERIFY(m_r26);
    }

    void cleanupTestCase()
    {
        m_simulator.reset();
        m_r26.reset();
    }

    // Every job ends disconnected, whatever it came to.
    void cleanup()
    {
        if (Vtl15CagUnitsTransfer::instance()->presentUnit().isValid())
            QVERIFY(VtlTest::disconnectFromMainWindow());
    }

    // From the analyzer on its cable (with its PIN) and from the card in a reader.
    void readPointIntoAnalysis_data()
    {
        QTest::addColumn<QString>("serial");
        QTest::addColumn<QString>("pin");
        QTest::addColumn<QString>("saved");
        QTest::newRow("analyzer on USB")
            << QString::fromLatin1(Vtl::simModel("OQT-R35").defaultSerialNumber)
            << QString::number(kPin) << QStringLiteral("site.oqtR35");
        QTest::newRow("memory card")
            << kCardSerial << QString::number(kPin) << QStringLiteral("card.oqtR35");
        QTest::newRow("OQT-R26 on USB")
            << QString::fromLatin1(Vtl::simModel(kUsbR26).defaultSerialNumber)
            << QString::number(kPin) << QStringLiteral("site.oqtR26");
    }
    void readPointIntoAnalysis()
    {
        QFETCH(QString, serial);
        QFETCH(QString, pin);
        QFETCH(QString, saved);
        VtlTest::MessageAnswers messages;
        VtlTest::FileAnswers files;
        const QString recording = m_program.home() + QLatin1Char('/') + saved;
        files.choose(recording);
        QVERIFY(VtlTest::connectFromMainWindow(serial, pin));

        const QList<int> questions = giveUpQuestion(Message_OpenAnalysis);
        window()->action(QStringLiteral("actionAnalyze"))->trigger();
        Vtl15CwsAnalysis* screen = ScriptedRunWidgets::analysisScreen();
        QVERIFY(screen);
        QTRY_COMPARE_WITH_TIMEOUT(screen->page(), int(Vtl15CwsAnalysis::Page_DataRetrieval),
                                  VtlTest::kWaitTimeoutMs);
        auto* retrieval = qobject_cast<Vtl15CwvDataRetrieval*>(screen->dataRetrieval());
        QVERIFY(retrieval);
        QTRY_VERIFY_WITH_TIMEOUT(retrieval->pointCheckBox(0)->isEnabled(), VtlTest::kWaitTimeoutMs);
        VtlTest::screenshot(QStringLiteral("download-points"));
        if (!retrieval->pointCheckBox(0)->isChecked())
            retrieval->pointCheckBox(0)->click();
        auto* read = retrieval->findChild<QToolButton*>(QStringLiteral("readDataButton"));
        QVERIFY(read && read->isEnabled());
        // The import window beside the download: shown while it runs, gone once it ended. A short
        // download shows it for less than any poll's step: its showing is watched.
        QString importWindow;
        {
            const VtlTest::ShowWatch watch([&importWindow](QWidget* widget) {
                if (auto* window = qobject_cast<Vtl15CdaImportProgress*>(widget))
                    importWindow = window->windowTitle();
            });
            read->click();
            QTRY_COMPARE_WITH_TIMEOUT(screen->page(), int(Vtl15CwsAnalysis::Page_Timeline),
                                      kDownloadTimeoutMs);
        }
        QCOMPARE(importWindow, QStringLiteral("Importing data"));
        QTRY_VERIFY_WITH_TIMEOUT(!VtlTest::shownWindow<Vtl15CdaImportProgress>(),
                                 VtlTest::kWaitTimeoutMs);
        // The downloaded recording is kept where the user saved it.
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(recording).size() > 0, VtlTest::kWaitTimeoutMs);
        importShownRecording(screen);
        if (QTest::currentTestFailed())
            return;
        VtlTest::screenshot(QStringLiteral("download-analysis"));
        QCOMPARE(messages.asked(), questions);
    }

    // The saved recording opened again from the disk with Open: the rows it shows are those the
    // simulator recorded. The OQT-R35's comes last, for the export and reports after it.
    // The second OQT-R26 row takes the way in of the start window: Startup window, then its
    // "Open data file".
    void openSavedRecording_data()
    {
        QTest::addColumn<QString>("saved");
        QTest::addColumn<bool>("flicker");
        QTest::addColumn<bool>("fromStartWindow");
        QTest::newRow("OQT-R26") << QStringLiteral("site.oqtR26") << true << false;
        QTest::newRow("OQT-R26 from the start window")
            << QStringLiteral("site.oqtR26") << true << true;
        QTest::newRow("OQT-R35") << QStringLiteral("site.oqtR35") << false << false;
    }
    void openSavedRecording()
    {
        QFETCH(QString, saved);
        QFETCH(bool, flicker);
        QFETCH(bool, fromStartWindow);
        VtlTest::MessageAnswers messages;
        VtlTest::FileAnswers files;
        files.choose(m_program.home() + QLatin1Char('/') + saved);
        const QList<int> questions = giveUpQuestion(Message_OpenNewAnalysisFile);
        if (fromStartWindow) {
            VtlTest::UserSteps steps(
                {{"the start window",
                  [] {
                      return qobject_cast<Vtl::StartupWindowDialog*>(
                                 QApplication::activeModalWidget())
                          != nullptr;
                  },
                  [] {
                      for (auto* button : QApplication::activeModalWidget()
                                              ->findChildren<Vtl::DescriptiveButton*>()) {
                          if (button->title() == QLatin1String("Open data file")) {
                              QTest::mouseClick(button, Qt::LeftButton);
                              return;
                          }
                      }
                  }}});
            window()->action(QStringLiteral("actionQuickStart"))->trigger();
            QVERIFY2(steps.finished(), qPrintable(steps.waitedFor()));
            QVERIFY(!VtlTest::shownWindow<Vtl::StartupWindowDialog>());
        } else {
            window()->action(QStringLiteral("actionOpen"))->trigger();
        }
        Vtl15CwsAnalysis* screen = ScriptedRunWidgets::analysisScreen();
        QVERIFY(screen);
        QTRY_COMPARE_WITH_TIMEOUT(screen->page(), int(Vtl15CwsAnalysis::Page_Timeline),
                                  VtlTest::kWaitTimeoutMs);
        importShownRecording(screen);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(messages.asked(), questions);
        Vtl15CwvMeasurementsPreview* preview = showUserMeasurements();
        QVERIFY(preview);
        verifyRecordedRows(VtlTest::tableModel(*preview), flicker);
    }

    // On the opened analysis: the measurements of the user's recording, the signal the
    // simulator recorded in every row, the whole table chosen, saved as CSV and as a user report
    // in PDF and HTML.
    void measurementsExportedAndReported()
    {
        VtlTest::MessageAnswers messages;
        VtlTest::FileAnswers files;
        Vtl15CwvMeasurementsPreview* preview = showUserMeasurements();
        QVERIFY(preview);
        Vtl15CwgMeasurementsTableView* table = ScriptedRunWidgets::measurementsTable();
        verifyRecordedRows(VtlTest::tableModel(*preview));
        if (QTest::currentTestFailed())
            return;
        table->selectAll();
        VtlTest::screenshot(QStringLiteral("download-measurements"));

        const QString csv = m_program.home() + QStringLiteral("/site.csv");
        files.choose(csv);
        QVERIFY(VtlTest::csvReportAction(*preview)->isEnabled());
        VtlTest::csvReportAction(*preview)->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(csv).size() > 0, VtlTest::kWaitTimeoutMs);
        QFile csvFile(csv);
        QVERIFY(csvFile.open(QIODevice::ReadOnly));
        const QByteArray csvText = csvFile.readAll();
        QVERIFY2(csvText.contains("2026-01-01"), csvText.left(400).constData());
        // The flags, the date and the time of every row in columns of their own, the flags as
        // letters under "Flags".
        const QStringList csvLines =
            QString::fromUtf8(csvText).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(csvLines.size(), kRowsOfTheDay + 1);
        QVERIFY2(QRegularExpression(QStringLiteral("^Flags.Date.Time \\(UTC[^)]*\\)."))
                     .match(csvLines.first())
                     .hasMatch(),
                 qPrintable(csvLines.first()));
        const QRegularExpression row(
            QStringLiteral("^[forgpe]*.2026-01-0[12].\\d\\d:\\d\\d:\\d\\d\\.\\d{3}."));
        for (const QString& line : csvLines.mid(1))
            QVERIFY2(row.match(line).hasMatch(), qPrintable(line));

        QVERIFY(VtlTest::userReportAction(*preview)->isEnabled());
        VtlTest::userReportAction(*preview)->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(VtlTest::shownWindow<Vtl15CwiReportUser>()
                                     || Vtl15CagUserInterface::instance()
                                            ->mainWindow()
                                            ->findChild<Vtl15CwiReportUser*>(),
                                 VtlTest::kWaitTimeoutMs);
        auto* report =
            Vtl15CagUserInterface::instance()->mainWindow()->findChild<Vtl15CwiReportUser*>();
        QVERIFY(report);
        VtlTest::screenshot(QStringLiteral("download-user-report"));
        for (const QString& name :
             {QStringLiteral("site-report.pdf"), QStringLiteral("site-report.html")}) {
            const QString path = m_program.home() + QLatin1Char('/') + name;
            files.choose(path);
            report->findChild<QAction*>(QStringLiteral("actionSave"))->trigger();
            QTRY_VERIFY2_WITH_TIMEOUT(QFileInfo(path).size() > 0, qPrintable(path),
                                      VtlTest::kWaitTimeoutMs);
        }
        QFile html(m_program.home() + QStringLiteral("/site-report.html"));
        QVERIFY(html.open(QIODevice::ReadOnly));
        QVERIFY(html.readAll().contains(m_serial.toUtf8()));
        QCOMPARE(messages.asked(), QList<int>());
    }

    // Data removal from the main window after the reading: point 1 ticked and removed; the
    // dialog shows its new usage and the analyzer's card keeps no recording of it.
    void removedPointIsEmpty()
    {
        VtlTest::MessageAnswers messages;
        QVERIFY(VtlTest::connectFromMainWindow(m_serial, QString::number(kPin)));
        const QString point1 = m_program.home() + QStringLiteral("/analyzer-card/POINT1");
        QVERIFY(recordedFiles(point1) > 0);
        Vtl15CdeEraseData* dialog = nullptr;
        QString usageBefore;
        QString usageAfter;
        const auto usage = [&dialog] {
            return dialog->findChild<QLabel*>(QStringLiteral("labelUsage_1"))->text();
        };
        VtlTest::UserSteps user({
            {"the points' sizes",
             [&] {
                 dialog = VtlTest::shownWindow<Vtl15CdeEraseData>();
                 return dialog && dialog->pointCheckBox(0)->isEnabled()
                     && !usage().trimmed().startsWith(QLatin1Char('0'));
             },
             [&] {
                 usageBefore = usage();
                 dialog->pointCheckBox(0)->click();
                 VtlTest::clickButton(dialog, "toolButton_remove");
             }},
            {"point 1 emptied",
             // The removal ends with its message; closing before it would cancel the rest.
             [&] {
                 return messages.asked().contains(Message_DataRemoved) && usage() != usageBefore
                     && recordedFiles(point1) == 0;
             },
             [&] {
                 usageAfter = usage();
                 VtlTest::screenshot(QStringLiteral("removal-done"));
                 VtlTest::clickButton(dialog, "toolButton_close");
             }},
        });
        QTimer::singleShot(0, window()->action(QStringLiteral("actionEraseData")),
                           &QAction::trigger);
        QVERIFY(user.wait());
        // What stays is the point's own files: less than the recording took.
        QVERIFY2(usageAfter != usageBefore, qPrintable(usageAfter));
        // Asked whether to remove, then told it is done.
        QCOMPARE(messages.asked(), (QList<int>{Message_ConfirmRemoveData, Message_DataRemoved}));
    }
};

VTL_JOURNEY_MAIN(TstUserJobDownload)
#include "tst_userjobdownload.moc"
