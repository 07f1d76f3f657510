// ctest-labels: gui integration journey
// ctest-links: vtl_testjourney vtl_simulator
// The analyzer gone in the middle of a job: live mode from the main window polls the registered
// simulated OQT-R69P, the simulator goes away, and the user gets "Connection lost!" once; the
// log tells the loss in one line, the polls stop, the analyzer is no longer present and the log
// stays quiet. The analyzer back and connected again, the live window still open shows its
// values again, and Analysis reads its point as before the loss.
#include "AnalysisJourney.h"
#include "ScriptedRunWidgets.h"
#include "SimThread.h"
#include "UserJourney.h"
#include "Vtl15CagUnitsTransfer.h"
#include "Vtl15CagUserInterface.h"
#include "Vtl15CmlMeasurementTable.h"
#include "Vtl15CwpTableMeasurements.h"
#include "Vtl15CwsAnalysis.h"
#include "Vtl15CwsLiveMode.h"
#include "Vtl15CwsMain.h"
#include "Vtl15CwvMeasurements.h"
#include "Vtl15CwwMeasurements.h"
#include "Vtl15IwsScreens.h"
#include "VtlTest.h"

#include <QtTest/QtTest>
#include <QtWidgets/QAction>
#include <QtWidgets/QToolButton>

#include <atomic>
#include <memory>

using namespace Vtl15;
using namespace Vtl15::SemiFunctionalTestingSpace;

namespace {

// How long the log is watched once the loss was told.
constexpr int kQuietWatchMs = 2000;
// The polls answered before the analyzer goes.
constexpr int kPollsBeforeTheLoss = 2;
// Reading the simulator's day of recording and putting it on the timeline.
constexpr int kReadTimeoutMs = 120000;
constexpr int kRecordedDays = 1;
// A few of the live window's 400 ms polls over the network once connected again.
constexpr int kResumeTimeoutMs = 8000;

std::atomic<int> g_warnings{0};
QtMessageHandler g_previousHandler = nullptr;

// Counts the warnings of every thread and passes every line on to Qt Test.
void countingHandler(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtWarningMsg || type == QtCriticalMsg)
        ++g_warnings;
    if (g_previousHandler)
        g_previousHandler(type, context, text);
}

} // namespace

class TstUserJobLostLink : public QObject
{
    Q_OBJECT

public:
    explicit TstUserJobLostLink(VtlTest::JourneyProgram& program)
        : m_program(program)
    {
    }

private:
    VtlTest::JourneyProgram& m_program;
    std::unique_ptr<Vtl::SimThread> m_simulator;

    // The run command's analyzer with a recorded day on its card.
    static VtlTest::RunCommandStart oneDay()
    {
        VtlTest::RunCommandStart start;
        start.overrides =
            QStringList{QStringLiteral("--recording-days"), QString::number(kRecordedDays)};
        return start;
    }

private slots:
    void initTestCase()
    {
        m_simulator = VtlTest::startRunCommandSimulator(m_program, oneDay());
        QVERIFY(m_simulator);
        g_previousHandler = qInstallMessageHandler(countingHandler);
    }

    // The program lets the analyzer go before it goes: gone first, its loss would be found and
    // told (a modal "Connection lost!") while the program quits.
    void cleanupTestCase()
    {
        if (Vtl15CagUnitsTransfer::instance()->presentUnit().isValid())
            QVERIFY(VtlTest::disconnectFromMainWindow());
        m_simulator.reset();
        qInstallMessageHandler(g_previousHandler);
    }

    void analyzerGoneDuringLiveMode()
    {
        VtlTest::MessageAnswers messages;
        QVERIFY(VtlTest::connectToRunCommandAnalyzer());
        Vtl15CagUserInterface::instance()
            ->mainWindow()
            ->action(QStringLiteral("actionLiveMode"))
            ->trigger();
        Vtl15CwsLiveMode* screen = Vtl15CagUserInterface::instance()->liveModeScreen();
        QVERIFY(screen);
        QTRY_VERIFY_WITH_TIMEOUT(screen->isStatusReceived(), VtlTest::kWaitTimeoutMs);
        screen->tabWidget()->setCurrentIndex(Vtl15CwsLiveMode::Tab_Phasors);
        // The analyzer goes while the screen polls it.
        QVERIFY(VtlTest::awaitCompletedTasks(kPollsBeforeTheLoss, VtlTest::kWaitTimeoutMs));

        const int warningsBeforeTheLoss = g_warnings;
        m_simulator.reset();
        QTRY_VERIFY_WITH_TIMEOUT(messages.asked().contains(Message_ConnectionLost),
                                 VtlTest::kWaitTimeoutMs);
        QTRY_VERIFY_WITH_TIMEOUT(!Vtl15CagUnitsTransfer::instance()->presentUnit().isValid(),
                                 VtlTest::kWaitTimeoutMs);
        VtlTest::screenshot(QStringLiteral("lost-link-live-mode"));
        const int warningsAtTheLoss = g_warnings;
        // A check that nothing happens (no line is written): a watch of a few polls.
        QTest::qWait(kQuietWatchMs);
        // Five polls would have gone out meanwhile: none of them writes a line.
        QCOMPARE(g_warnings - warningsAtTheLoss, 0);
        // The loss itself is one failure: one line tells it.
        QCOMPARE(warningsAtTheLoss - warningsBeforeTheLoss, 1);
        QCOMPARE(messages.asked(), QList<int>{Message_ConnectionLost});
        QVERIFY(!Vtl15CagUserInterface::instance()
                     ->mainWindow()
                     ->action(QStringLiteral("actionDisconnect"))
                     ->isEnabled());
    }

    // The analyzer back and connected again from the main window: the live window left open over
    // the loss shows the analyzer's values again, without Live mode pressed once more.
    void liveWindowResumesWithTheLink()
    {
        VtlTest::MessageAnswers messages;
        Vtl15CwsLiveMode* screen = Vtl15CagUserInterface::instance()->liveModeScreen();
        QVERIFY(screen && screen->isVisible());
        m_simulator = VtlTest::startRunCommandSimulator(m_program, oneDay());
        QVERIFY(m_simulator);
        QVERIFY(VtlTest::connectToRunCommandAnalyzer());
        screen->tabWidget()->setCurrentIndex(Vtl15CwsLiveMode::Tab_Measurements);
        Vtl15CmlMeasurementTable* table = screen->measurementsTab()->view()->table()->model();
        // The first phase's voltage, the first value row.
        const QModelIndex voltage = table->index(0, 1);
        QTRY_VERIFY_WITH_TIMEOUT(table->data(voltage).toString() != QStringLiteral("---")
                                     && !table->data(voltage).toString().isEmpty(),
                                 kResumeTimeoutMs);
        VtlTest::screenshot(QStringLiteral("lost-link-live-mode-resumed"));
        QCOMPARE(messages.asked(), QList<int>());
        QVERIFY(VtlTest::disconnectFromMainWindow());
        m_simulator.reset();
    }

    // The link lost while the data retrieval page is shown, the analyzer back and connected
    // again: Read data reads the point onto the timeline.
    void readDataAfterTheLinkCameBack()
    {
        VtlTest::MessageAnswers messages;
        m_simulator = VtlTest::startRunCommandSimulator(m_program, oneDay());
        QVERIFY(m_simulator);
        QVERIFY(VtlTest::connectToRunCommandAnalyzer());
        Vtl15CagUserInterface::instance()
            ->mainWindow()
            ->action(QStringLiteral("actionAnalyze"))
            ->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(
            Vtl15CagUserInterface::instance()->isScreenOpen(ScreenType_Analysis),
            VtlTest::kWaitTimeoutMs);

        m_simulator.reset();
        QTRY_VERIFY_WITH_TIMEOUT(messages.asked().contains(Message_ConnectionLost),
                                 VtlTest::kWaitTimeoutMs);
        QTRY_VERIFY_WITH_TIMEOUT(!Vtl15CagUnitsTransfer::instance()->presentUnit().isValid(),
                                 VtlTest::kWaitTimeoutMs);
        // Without the analyzer the page offers no reading that could only come to nothing.
        if (Vtl15CagUserInterface::instance()->isScreenOpen(ScreenType_Analysis)) {
            QWidget* retrieval = ScriptedRunWidgets::analysisScreen()->dataRetrieval();
            auto* read = retrieval
                ? retrieval->findChild<QToolButton*>(QStringLiteral("readDataButton"))
                : nullptr;
            if (read)
                QTRY_VERIFY_WITH_TIMEOUT(!read->isEnabled(), VtlTest::kWaitTimeoutMs);
        }

        m_simulator = VtlTest::startRunCommandSimulator(m_program, oneDay());
        QVERIFY(m_simulator);
        QVERIFY(VtlTest::connectToRunCommandAnalyzer());
        const bool read = VtlTest::readPointIntoAnalysis(
            m_program.home() + QStringLiteral("/after-loss.oqtR35"), kReadTimeoutMs);
        QVERIFY(read);
    }
};

VTL_JOURNEY_MAIN(TstUserJobLostLink)
#include "tst_userjoblostlink.moc"
