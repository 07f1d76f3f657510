// ctest-labels: gui integration journey
// ctest-links: vtl_testjourney vtl_simulator
// The analyzer gone in the middle of a job: live mode from the main window polls the registered
// simulated OQT-R69P, the simulator goes away, and the user gets "Connection lost!" once; the
// polls stop, the analyzer is no longer present and the log stays quiet.
#include "SimThread.h"
#include "UserJourney.h"
#include "Vtl15CagUnitsTransfer.h"
#include "Vtl15CagUserInterface.h"
#include "Vtl15CwsLiveMode.h"
#include "Vtl15CwsMain.h"
#include "VtlTest.h"

#include <QtTest/QtTest>
#include <QtWidgets/QAction>

#include <atomic>
#include <memory>

using namespace Vtl15;

namespace {

const QString kModule = QStringLiteral("OQT-R69P");
const QString kSerial = QStringLiteral("WA0000");
constexpr quint16 kCode = 472;
// How long the log is watched once the loss was told.
constexpr int kQuietWatchMs = 2000;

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
    explicit TstUserJobLostLink(VtlTest::JourneyProgram&) { }

private:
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
};

VTL_JOURNEY_MAIN(TstUserJobLostLink)
#include "tst_userjoblostlink.moc"
