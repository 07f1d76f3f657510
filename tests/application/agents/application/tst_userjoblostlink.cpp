// ctest-labels: gui integration journey
// ctest-links: vtl_testjourney vtl_simulator
// The analyzer gone in the middle of a job: live mode from the main window polls the registered
// simulated OQT-R69P, the simulator goes away, and the user gets "Connection lost!" once; the
// polls stop, the analyzer is no longer present and the log stays quiet. The analyzer back and
// connected again, Analysis reads its point as before the loss.
#include "AnalysisJourney.h"
#include "ScriptedRunWidgets.h"
#include "SimThread.h"
#include "UserJourney.h"
#include "Vtl15AnalyzerKey.h"
#include "Vtl15CagUnitsTransfer.h"
#include "Vtl15CagUserInterface.h"
#include "Vtl15CwsAnalysis.h"
#include "Vtl15CwsLiveMode.h"
#include "Vtl15CwsMain.h"
#include "Vtl15IwsScreens.h"
#include "VtlTest.h"

#include <QtCore/QDir>
#include <QtTest/QtTest>
#include <QtWidgets/QAction>
#include <QtWidgets/QToolButton>

#include <atomic>
#include <memory>

using namespace Vtl15;
using namespace Vtl15::SemiFunctionalTestingSpace;

namespace {

const QString kModule = QStringLiteral("OQT-R69P");
const QString kSerial = QStringLiteral("WA0000");
constexpr quint16 kCode = 472;
// How long the log is watched once the loss was told.
constexpr int kQuietWatchMs = 2000;
// Reading the simulator's day of recording and putting it on the timeline.
constexpr int kReadTimeoutMs = 120000;
constexpr int kRecordedDays = 1;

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

private slots:
    void initTestCase()
    {
        m_simulator = VtlTest::startRegisteredSimulator(kModule, kSerial, kCode);
        QVERIFY(m_simulator);
        g_previousHandler = qInstallMessageHandler(countingHandler);
    }

    void cleanupTestCase() { qInstallMessageHandler(g_previousHandler); }

    void analyzerGoneDuringLiveMode()
    {
        VtlTest::MessageAnswers messages;
        QVERIFY(VtlTest::connectFromMainWindow(kSerial));
        Vtl15CagUserInterface::instance()
            ->mainWindow()
            ->action(QStringLiteral("actionLiveMode"))
            ->trigger();
        Vtl15CwsLiveMode* screen = Vtl15CagUserInterface::instance()->liveModeScreen();
        QVERIFY(screen);
        QTRY_VERIFY_WITH_TIMEOUT(screen->isStatusReceived(), VtlTest::kWaitTimeoutMs);
        QTest::qWait(1000);

        m_simulator.reset();
        QTRY_VERIFY_WITH_TIMEOUT(messages.asked().contains(Message_ConnectionLost),
                                 VtlTest::kWaitTimeoutMs);
        QTRY_VERIFY_WITH_TIMEOUT(!Vtl15CagUnitsTransfer::instance()->presentUnit().isValid(),
                                 VtlTest::kWaitTimeoutMs);
        VtlTest::screenshot(QStringLiteral("lost-link-live-mode"));
        const int warningsAtTheLoss = g_warnings;
        QTest::qWait(kQuietWatchMs);
        // Five polls would have gone out meanwhile: none of them writes a line.
        QCOMPARE(g_warnings - warningsAtTheLoss, 0);
        QCOMPARE(messages.asked(), QList<int>{Message_ConnectionLost});
        QVERIFY(!Vtl15CagUserInterface::instance()
                     ->mainWindow()
                     ->action(QStringLiteral("actionDisconnect"))
                     ->isEnabled());
    }

    // The link lost while the data retrieval page is shown, the analyzer back and connected
    // again: Read data reads the point onto the timeline.
    void readDataAfterTheLinkCameBack()
    {
        VtlTest::MessageAnswers messages;
        const QString card = m_program.home() + QStringLiteral("/analyzer-card");
        m_simulator = recordingSimulator(card);
        QVERIFY(m_simulator);
        // The simulated analyzer hands its recording over as a folder beside the program.
        const QString startFolder = QDir::currentPath();
        QVERIFY(QDir::setCurrent(card));
        QVERIFY(VtlTest::connectFromMainWindow(kSerial));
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

        m_simulator = recordingSimulator(card);
        QVERIFY(m_simulator);
        QVERIFY(VtlTest::connectFromMainWindow(kSerial));
        const bool read = VtlTest::readPointIntoAnalysis(
            m_program.home() + QStringLiteral("/after-loss.oqtR35"), kReadTimeoutMs);
        QDir::setCurrent(startFolder);
        QVERIFY(read);
    }

private:
    // The registered simulated analyzer with a recorded day on its card, on a free port.
    static std::unique_ptr<Vtl::SimThread> recordingSimulator(const QString& card)
    {
        Vtl::SimOptions options;
        options.transport = Vtl::SimOptions::Transport_Tcp;
        options.port = 0;
        options.cardFolder = card;
        options.identityKey = Vtl15::defaultAnalyzerKey();
        options.recordingDays = kRecordedDays;
        Vtl::SimR35Identity identity;
        identity.model = kModule;
        identity.serialNumber = kSerial;
        identity.pin = kCode;
        options.analyzers = {identity};
        auto simulator = std::make_unique<Vtl::SimThread>(options);
        if (!simulator->start())
            return nullptr;
        const quint16 port = quint16(simulator->endpoint().section(QLatin1Char(':'), -1).toUInt());
        if (!VtlTest::pointSimulatorAt(kModule, port))
            return nullptr;
        return simulator;
    }
};

VTL_JOURNEY_MAIN(TstUserJobLostLink)
#include "tst_userjoblostlink.moc"
