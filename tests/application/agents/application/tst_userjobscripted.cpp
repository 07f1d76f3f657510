// ctest-labels: gui integration journey slow
// ctest-links: vtl_testjourney vtl_testprogramrun vtl_simulator vtl_simrecordings vtl_engines_archive
// The scripted runs of the command line over a recording downloaded into an archive. The program
// of this test starts with the plot run's arguments: the user imports the recording the start-up
// opened, the run then shows the time plot of its voltage and frequency, which saves as an image
// and prints on one page under the report header the user confirms, and the report of the
// columns the run chose saves as PDF and HTML. The other runs start the real program with the
// arguments a test harness gives it: the plot run keeps running until it is told to quit, and a
// quit signal ends it cleanly; a report run over a recording whose identity cannot be read
// (coded with another key, a damaged or a missing file) ends on its own with the reason in its
// result file and the failure status; and a report run obeys the quit signal, without leaving a
// result that passes for a report.
#include "MeasurementsPage.h"
#include "PackedRecording.h"
#include "ProgramRun.h"
#include "ScriptedRunSteps.h"
#include "ScriptedRunWidgets.h"
#include "SimCard.h"
#include "SimRecordingCard.h"
#include "TestHttpServer.h"
#include "UserJourney.h"
#include "Vtl15AnalyzerKey.h"
#include "Vtl15CagUserInterface.h"
#include "Vtl15CdrReportAdditionalData.h"
#include "Vtl15CegrGraphAnalysisTimeplot.h"
#include "Vtl15CewPlotSupport.h"
#include "Vtl15CmaHistoryProjectionTimeLine.h"
#include "Vtl15CwiPlot.h"
#include "Vtl15CwiReportUser.h"
#include "Vtl15CwsAnalysis.h"
#include "Vtl15CwsMain.h"
#include "Vtl15CwvMeasurementsPreview.h"
#include "Vtl15CwvTimelineSelector.h"
#include "Vtl15IwvPlotScreens.h"
#include "VtlTest.h"

#include <QtCore/QDirIterator>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QProcess>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtGui/QImage>
#include <QtGui/QTextDocument>
#include <QtPrintSupport/QPrinter>
#include <QtTest/QtTest>
#include <QtWidgets/QAction>

#include <csignal>
#include <memory>

#include <sys/types.h>

namespace {

// Asks a started program to end as the desktop would; a process that never started has no id,
// and a signal to id 0 would reach this test's whole process group.
void terminateProgram(QProcess& process)
{
    if (process.processId() > 0)
        ::kill(pid_t(process.processId()), SIGTERM);
}

// A run: its start delay, the opening and the waits between the steps.
constexpr int kRunTimeoutMs = 120000;
// How long the program may take to end once it got the quit signal.
constexpr int kQuitTimeoutMs = 15000;
// A saved plot with a curve: that many pixels of colour at least (the frame, grid and texts are
// grey).
constexpr int kCurveSaturation = 128;
constexpr int kCurvePixels = 200;
// Long enough for the start-up to open the file named on the command line.
constexpr int kStartUpMs = 5000;
// How long the plot run is watched for an end of its own once it began its steps.
constexpr int kKeepsRunningWatchMs = 2000;
const QByteArray kOtherKey = QByteArray::fromHex("ffeeddccbbaa99887766554433221100");
const QDate kFirstDay(2026, 3, 2);
constexpr int kRecordingDays = 1;
const char kUserReportResult[] = "_testUserReportResult.txt";

QByteArray cardKey()
{
    return QByteArray::fromHex("00112233445566778899aabbccddeeff");
}

QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

using VtlTest::ProgramRun;

// Whether the program's log in the run's home says that its start-up is done: its quit signal
// is handled and its scripted run scheduled.
bool startUpLogged(const ProgramRun& run)
{
    QDirIterator logs(run.home.path(), {QStringLiteral("*.txt")}, QDir::Files,
                      QDirIterator::Subdirectories);
    while (logs.hasNext()) {
        const QString path = logs.next();
        if (path.contains(QLatin1String("/LOG/")) && contentOf(path).contains("Vantrel started"))
            return true;
    }
    return false;
}

} // namespace

class TstUserJobScripted : public QObject
{
    Q_OBJECT

public:
    explicit TstUserJobScripted(VtlTest::JourneyProgram& program)
        : m_program(program)
    {
    }

    // A recording as a download leaves it, in the home and coded with the key of a fresh
    // installation, and the plot run's command line over it.
    static bool prepareStart(VtlTest::JourneyProgram& program)
    {
        const QString card = program.home() + QStringLiteral("/plotted-card");
        const QString archive = plottedRecording(program);
        if (!Vtl::SimCard::generate(card, Vtl::SimR35Identity(), 7, {}, Vtl15::defaultAnalyzerKey())
            || !Vtl::SimRecordingCard::writeDays(
                card, Vtl::SimR35Identity(), Vtl15::defaultAnalyzerKey(), kFirstDay, kRecordingDays)
            || !VtlTest::packRecording(card, archive))
            return false;
        program.setProgramArguments({QStringLiteral("--sft"), archive});
        return true;
    }

private:
    static QString plottedRecording(const VtlTest::JourneyProgram& program)
    {
        return program.home() + QStringLiteral("/plotted.trvar20");
    }

    VtlTest::JourneyProgram& m_program;
    QTemporaryDir m_folder;
    VtlTest::TestHttpServer m_updateServer;

    QString recording() const { return m_folder.filePath(QStringLiteral("recording.trvar20")); }
    QString damaged() const { return m_folder.filePath(QStringLiteral("damaged.trvar20")); }

    // The plot run ("sft") over file, or a report run of option with its output path in the
    // run's home.
    std::unique_ptr<ProgramRun> start(const QString& option, const QString& file,
                                      const QByteArray& key = cardKey())
    {
        auto run = std::make_unique<ProgramRun>(QString::fromLatin1(kUserReportResult));
        const QStringList arguments = option == QLatin1String("sft")
            ? QStringList{QStringLiteral("--sft"), file}
            : QStringList{QStringLiteral("--") + option, run->outputPath(), file};
        run->start(key, m_updateServer.rootUrl(), arguments);
        return run;
    }

    // Sends the quit signal and waits for the end; false when the program outlived the wait.
    static bool quit(ProgramRun& run)
    {
        terminateProgram(run.process);
        if (run.process.waitForFinished(kQuitTimeoutMs))
            return true;
        run.process.kill();
        run.process.waitForFinished();
        return false;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        QVERIFY(m_updateServer.start());
        const QString card = m_folder.filePath(QStringLiteral("card"));
        QVERIFY(Vtl::SimCard::generate(card, Vtl::SimR35Identity(), 7, {}, cardKey()));
        QVERIFY(Vtl::SimRecordingCard::writeDays(card, Vtl::SimR35Identity(), cardKey(), kFirstDay,
                                                 kRecordingDays));
        QVERIFY(VtlTest::packRecording(card, recording()));
        // The same archive cut off in the middle: its index, at the end, is gone.
        QFile whole(recording());
        QVERIFY(whole.open(QIODevice::ReadOnly));
        QFile cut(damaged());
        QVERIFY(cut.open(QIODevice::WriteOnly));
        cut.write(whole.read(whole.size() / 2));
    }

    // The start-up shows the recording on the time line; the user imports it, and the plot run
    // then opens the time plot of two of its columns, which draws them.
    void plotRunShowsTheImportedRecording()
    {
        Vtl15::Vtl15CwsAnalysis* screen =
            Vtl15::SemiFunctionalTestingSpace::ScriptedRunWidgets::analysisScreen();
        QVERIFY(screen);
        QTRY_COMPARE_WITH_TIMEOUT(screen->page(), int(Vtl15::Vtl15CwsAnalysis::Page_Timeline),
                                  VtlTest::kWaitTimeoutMs);
        Vtl15::Vtl15CwvTimelineSelector* selector = screen->timelineSelector();
        QVERIFY(selector);
        QTRY_VERIFY_WITH_TIMEOUT(bool(selector->projection()), VtlTest::kWaitTimeoutMs);
        selector->projection()->selectLine(0);
        selector->slotAccepted();
        QTRY_COMPARE_WITH_TIMEOUT(screen->page(), int(Vtl15::Vtl15CwsAnalysis::Page_Analysis),
                                  VtlTest::kWaitTimeoutMs);

        Vtl15::Vtl15IwvPlotScreens* plots = Vtl15::Vtl15IwvPlotScreens::installed();
        QVERIFY(plots);
        QTRY_COMPARE_WITH_TIMEOUT(plots->plotScreenCount(), 1, kRunTimeoutMs);
        Vtl15::Vtl15CwiPlot* window = plots->plotWindows().first();
        QCOMPARE(window->title(), QStringLiteral("Time plot"));
        auto* graph = qobject_cast<Vtl15::Vtl15CegrGraphAnalysisTimeplot*>(window->scene().data());
        QVERIFY(graph);
        QCOMPARE(graph->dataModels().size(), 2);
        VtlTest::screenshot(QStringLiteral("scripted-plot"));
        // The plot saved as an image, as the user saves it: it loads and shows the recorded
        // curves.
        const QString image = m_program.home() + QStringLiteral("/plot.png");
        VtlTest::FileAnswers files;
        files.choose(image);
        QAction* save = window->findChild<QAction*>(QStringLiteral("actionSave"));
        QVERIFY(save && save->isEnabled());
        save->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(image).size() > 0, VtlTest::kWaitTimeoutMs);
        const QImage loaded(image);
        QVERIFY(!loaded.isNull());
        int coloured = 0;
        for (int y = 0; y < loaded.height(); ++y) {
            for (int x = 0; x < loaded.width(); ++x) {
                const QColor pixel = loaded.pixelColor(x, y);
                coloured += pixel.hsvSaturation() > kCurveSaturation ? 1 : 0;
            }
        }
        QVERIFY2(coloured > kCurvePixels, qPrintable(QString::number(coloured)));

        // Printed from the window's Print: the user confirms the report header, and the print
        // dialog is answered with a printer that prints to a file. One page holds the plot.
        const QString printed = m_program.home() + QStringLiteral("/plot-printed.pdf");
        Vtl15::Vtl15CewPlotSupport::setPrintDialog([printed](QPrinter& printer, QWidget*) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(printed);
            return true;
        });
        QAction* print = window->findChild<QAction*>(QStringLiteral("actionPrint"));
        QVERIFY(print && print->isEnabled());
        VtlTest::UserSteps user(
            {{QStringLiteral("report header"),
              [] { return VtlTest::shownWindow<Vtl15::Vtl15CdrReportAdditionalData>() != nullptr; },
              [] {
                  VtlTest::screenshot(QStringLiteral("scripted-plot-header"));
                  VtlTest::clickButton(VtlTest::shownWindow<Vtl15::Vtl15CdrReportAdditionalData>(),
                                       "toolButton_ok");
              }}});
        QTimer::singleShot(0, print, &QAction::trigger);
        const bool confirmed = user.wait();
        QTRY_VERIFY_WITH_TIMEOUT(contentOf(printed).contains("%%EOF"), VtlTest::kWaitTimeoutMs);
        Vtl15::Vtl15CewPlotSupport::setPrintDialog({});
        QVERIFY2(confirmed, qPrintable(user.waitedFor()));
        // Searched as text, the NULs of its binary streams blanked.
        const QString pdf = QString::fromLatin1(contentOf(printed).replace('\0', ' '));
        QVERIFY(pdf.startsWith(QLatin1String("%PDF")));
        QCOMPARE(pdf.count(QRegularExpression(QStringLiteral("/Type\\s*/Page(?!s)"))), 1);
        QVERIFY(pdf.contains(QRegularExpression(QStringLiteral("/Subtype\\s*/Image"))));
    }

    // On the analysis the run left, the user saves the report of the two columns the run chose
    // as PDF and HTML: the PDF is one, and the HTML reads back with the recording's analyzer and
    // its voltages.
    void reportOfThePlottedColumnsSaved()
    {
        VtlTest::MessageAnswers messages;
        VtlTest::FileAnswers files;
        Vtl15::Vtl15CagUserInterface::instance()->closeAllPlotWindows();
        Vtl15::Vtl15CwvMeasurementsPreview* preview =
            Vtl15::SemiFunctionalTestingSpace::ScriptedRunWidgets::measurementsPreview();
        QVERIFY(preview);
        QTRY_VERIFY_WITH_TIMEOUT(VtlTest::userReportAction(*preview)->isEnabled(),
                                 VtlTest::kWaitTimeoutMs);
        VtlTest::userReportAction(*preview)->trigger();
        Vtl15::Vtl15CwsMain* main = Vtl15::Vtl15CagUserInterface::instance()->mainWindow();
        QTRY_VERIFY_WITH_TIMEOUT(main->findChild<Vtl15::Vtl15CwiReportUser*>(),
                                 VtlTest::kWaitTimeoutMs);
        auto* report = main->findChild<Vtl15::Vtl15CwiReportUser*>();
        VtlTest::screenshot(QStringLiteral("scripted-user-report"));
        const QString pdf = m_program.home() + QStringLiteral("/plotted-report.pdf");
        const QString html = m_program.home() + QStringLiteral("/plotted-report.html");
        for (const QString& path : {pdf, html}) {
            files.choose(path);
            report->findChild<QAction*>(QStringLiteral("actionSave"))->trigger();
            QTRY_VERIFY2_WITH_TIMEOUT(QFileInfo(path).size() > 0, qPrintable(path),
                                      VtlTest::kWaitTimeoutMs);
        }
        QVERIFY(contentOf(pdf).startsWith("%PDF-"));
        QTextDocument document;
        document.setHtml(QString::fromUtf8(contentOf(html)));
        const QString text = document.toPlainText();
        QVERIFY2(text.contains(QStringLiteral("OQT-R35")), qPrintable(text.left(300)));
        QVERIFY2(text.contains(QStringLiteral("230.00")), qPrintable(text.left(300)));
        QCOMPARE(messages.asked(), QList<int>());
    }

    // The plot run opens the recording's plot and keeps the program running; the quit signal
    // then ends it cleanly.
    void plotRunKeepsRunningUntilQuit()
    {
        std::unique_ptr<ProgramRun> run = start(QStringLiteral("sft"), recording());
        QVERIFY(run->process.waitForStarted());
        QElapsedTimer waited;
        waited.start();
        while (!run->process.readAllStandardOutput().contains("goToVoltageAndFrequencyPlot")
               && waited.elapsed() < kRunTimeoutMs)
            QVERIFY(!run->process.waitForFinished(200));
        QVERIFY(waited.elapsed() < kRunTimeoutMs);
        // A check that nothing happens (the program does not end by itself): a short watch.
        QTest::qWait(kKeepsRunningWatchMs);
        QCOMPARE(run->process.state(), QProcess::Running);
        QVERIFY(quit(*run));
        QCOMPARE(run->process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(run->process.exitCode(), 0);
    }

    // A report run over a recording it cannot read ends by itself, says why in the result file
    // and fails.
    void reportRunOverAnUnreadableRecordingFails_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("key");
        QTest::newRow("identity coded with another key") << recording() << kOtherKey;
        QTest::newRow("damaged archive") << damaged() << cardKey();
        QTest::newRow("missing file")
            << m_folder.filePath(QStringLiteral("none.trvar20")) << cardKey();
    }
    void reportRunOverAnUnreadableRecordingFails()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, key);
        std::unique_ptr<ProgramRun> run = start(QStringLiteral("rpu"), file, key);
        const bool ended = run->process.waitForFinished(kRunTimeoutMs);
        if (!ended)
            quit(*run);
        QVERIFY2(ended, "the run waited for ever");
        QCOMPARE(run->process.exitStatus(), QProcess::NormalExit);
        const QByteArray result = contentOf(run->resultPath());
        QVERIFY2(result.startsWith("Scripted report run failed: "), result.constData());
        QCOMPARE(run->process.exitCode(),
                 Vtl15::SemiFunctionalTestingSpace::kScriptedRunFailedExitStatus);
    }

    // The quit signal ends a report run soon, before it began or in the middle of its work, and
    // the run fails: what it leaves does not pass for a report.
    void reportRunObeysTheQuitSignal_data()
    {
        QTest::addColumn<bool>("underWay");
        QTest::addColumn<QByteArray>("reason");
        QTest::newRow("before the run began")
            << false << QByteArray("the program ended before the run began");
        QTest::newRow("under way") << true << QByteArray("the program was told to quit");
    }
    void reportRunObeysTheQuitSignal()
    {
        QFETCH(bool, underWay);
        QFETCH(QByteArray, reason);
        std::unique_ptr<ProgramRun> run = start(QStringLiteral("rpu"), recording());
        QVERIFY(run->process.waitForStarted());
        if (underWay) {
            // The run's first step removes a result an earlier run left: then it is under way.
            QFile earlier(run->resultPath());
            QVERIFY(earlier.open(QIODevice::WriteOnly));
            earlier.close();
            QTRY_VERIFY_WITH_TIMEOUT(!QFileInfo::exists(run->resultPath()), kRunTimeoutMs);
        } else {
            // The start-up is done, and the run waits for its start delay.
            QTRY_VERIFY_WITH_TIMEOUT(startUpLogged(*run), kRunTimeoutMs);
            QCOMPARE(run->process.state(), QProcess::Running);
        }
        QVERIFY2(quit(*run), "the run did not end on the quit signal");
        QCOMPARE(run->process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(run->process.exitCode(),
                 Vtl15::SemiFunctionalTestingSpace::kScriptedRunFailedExitStatus);
        QCOMPARE(contentOf(run->resultPath()), "Scripted report run failed: " + reason + '\n');
    }

    // The program that opened the file named on its command line shows, beneath the message
    // that its identity cannot be read, ends on the quit signal as well.
    void quitSignalEndsTheProgramBeneathAStartMessage()
    {
        std::unique_ptr<ProgramRun> run = start(QStringLiteral("sft"), recording(), kOtherKey);
        QVERIFY(run->process.waitForStarted());
        QTest::qWait(kStartUpMs);
        QCOMPARE(run->process.state(), QProcess::Running);
        QVERIFY2(quit(*run), "the program did not end on the quit signal");
        QCOMPARE(run->process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(run->process.exitCode(), 0);
    }
};

VTL_JOURNEY_MAIN_WITH_START(TstUserJobScripted)
#include "tst_userjobscripted.moc"
