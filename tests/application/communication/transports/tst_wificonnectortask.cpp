// ctest-labels: integration
// ctest-links: vtl_testfakes
#include "FakeModule.h"
#include "Vtl15CagModuleFactory.h"
#include "Vtl15CagTaskAdmiral.h"
#include "Vtl15CagUnitsTransfer.h"
#include "Vtl15CctWiFiConnector.h"
#include "Vtl15CmotUnitConnect.h"
#include "Vtl15CmotUnitDisconnect.h"
#include "VtlTest.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>
#include <QtCore/QRegularExpression>
#include <QtCore/QThread>
#include <QtCore/QTimer>
#include <QtTest/QSignalSpy>

#include <memory>

using namespace Vtl15;
using VtlTest::FakeModule;
using VtlTest::FakeTransport;

namespace {

const QString kModule = QStringLiteral("MOD-W");

// Stands in for the main window: counts the live-mode switches and where they ran.
class LiveModeWindow : public QObject
{
    Q_OBJECT

public:
    int switches = 0;
    QThread* ranOn = nullptr;

public slots:
    void slotActionLiveMode()
    {
        ++switches;
        ranOn = QThread::currentThread();
    }
};

enum Target {
    Target_None,
    Target_Window,
    Target_WithoutSlot
};

} // namespace

// The connector's connect task through the real admiral and transfer commander: the request
// queues it, its completion ends the request, clears the admiral's download flag and switches
// the live-mode target to live mode; nothing else completes it.
class TstWiFiConnectorTask : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_module = std::make_unique<FakeModule>(kModule, kModule);
        m_transport = m_module->store().addTransport(kModule, Vtl15Imd::Medium_WiFi);
        m_transport->addAnalyzer(analyzer());
        Vtl15CagModuleFactory::instance()->installModule(m_module.get());
        Vtl15CagUnitsTransfer::instance()->attach();
        QVERIFY(Vtl15CagTaskAdmiral::instance()->hasCommanders());
    }

    void cleanupTestCase()
    {
        Vtl15CagTaskAdmiral::instance()->shutdown();
        Vtl15CagModuleFactory::instance()->removeModule(m_module.get());
    }

    void init()
    {
        m_transport->setOpenStatus(Status_Ok);
        Vtl15CagTaskAdmiral::instance()->setDownloadActive(true);
    }

    // Each case leaves no analyzer connected for the next one.
    void cleanup()
    {
        if (!Vtl15CagUnitsTransfer::instance()->presentUnit().isValid())
            return;
        Vtl15CagTaskAdmiral* admiral = Vtl15CagTaskAdmiral::instance();
        QSignalSpy done(admiral, &Vtl15CagTaskAdmiral::signalTaskCompleted);
        const Vtl15CmgTask disconnect(authorised(), Vtl15CmotUnitDisconnect(false));
        QVERIFY(admiral->queueTask(disconnect));
        QTRY_VERIFY_WITH_TIMEOUT(completed(done, disconnect), VtlTest::kWaitTimeoutMs);
    }

    void theCompletedTaskEndsTheRequest_data()
    {
        QTest::addColumn<int>("openStatus");
        QTest::addColumn<int>("target");
        QTest::addColumn<int>("switches");
        QTest::addColumn<QString>("warning");
        QTest::newRow("connected") << int(Status_Ok) << int(Target_Window) << 1 << QString();
        // The switch follows every completion of the own task, a failed connect too.
        QTest::newRow("connect failed")
            << int(Status_TimedOut) << int(Target_Window) << 1
            << QStringLiteral("^Failure to connect analyzer\\. Status: .*Status_TimedOut");
        QTest::newRow("no live-mode target")
            << int(Status_Ok) << int(Target_None) << 0
            << QStringLiteral("^Wi-Fi connector has no live-mode target$");
        QTest::newRow("target without the slot")
            << int(Status_Ok) << int(Target_WithoutSlot) << 0
            << QStringLiteral("^Live-mode target has no slot slotActionLiveMode$");
    }

    void theCompletedTaskEndsTheRequest()
    {
        QFETCH(int, openStatus);
        QFETCH(int, target);
        QFETCH(int, switches);
        QFETCH(QString, warning);
        m_transport->setOpenStatus(Status(openStatus));
        Vtl15CagTaskAdmiral* admiral = Vtl15CagTaskAdmiral::instance();
        QSignalSpy done(admiral, &Vtl15CagTaskAdmiral::signalTaskCompleted);
        LiveModeWindow window;
        QObject plain;
        Vtl15CctWiFiConnector connector(0, 0);
        connector.setLiveModeTarget(target == Target_Window            ? &window
                                        : target == Target_WithoutSlot ? &plain
                                                                       : nullptr);
        const Vtl15CmgTask own(authorised(), Vtl15CmotUnitConnect());
        connector.setTask(own);
        if (!warning.isEmpty())
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(warning));

        connector.slotRequestConnect();
        QVERIFY(connector.waitForTask(VtlTest::kWaitTimeoutMs));
        QVERIFY(completed(done, own));
        QVERIFY(!connector.task().operation());
        QVERIFY(!admiral->isDownloadActive());
        QCOMPARE(Vtl15CagUnitsTransfer::instance()->presentUnit().isValid(),
                 openStatus == Status_Ok);
        // The switch is queued; it has run once the events have turned.
        QCoreApplication::processEvents();
        QCOMPARE(window.switches, switches);
        if (switches > 0)
            QCOMPARE(window.ranOn, window.thread());

        // The connector stopped listening: a later completion of its next task is not seen.
        const Vtl15CmgTask next(authorised(), Vtl15CmotUnitConnect());
        connector.setTask(next);
        admiral->setDownloadActive(true);
        emit admiral->signalTaskCompleted(next);
        QCoreApplication::processEvents();
        QCOMPARE(connector.task().id(), next.id());
        QVERIFY(admiral->isDownloadActive());
        QCOMPARE(window.switches, switches);
    }

    // Only the own task counts, and only with its operation.
    void otherCompletionsChangeNothing()
    {
        LiveModeWindow window;
        Vtl15CctWiFiConnector connector(0, 0);
        connector.setLiveModeTarget(&window);
        const Vtl15CmgTask own(authorised(), Vtl15CmotUnitConnect());
        connector.setTask(own);
        Vtl15CmgTask other(authorised(), Vtl15CmotUnitConnect());
        other.operation()->setStatus(Status_Ok);
        connector.slotTaskCompleted(other);
        connector.slotTaskCompleted(Vtl15CmgTask());
        QCoreApplication::processEvents();
        QCOMPARE(connector.task().id(), own.id());
        QVERIFY(Vtl15CagTaskAdmiral::instance()->isDownloadActive());
        QCOMPARE(window.switches, 0);
    }

    void aRequestThatCannotBeQueuedLeavesNothingListening_data()
    {
        QTest::addColumn<bool>("hasTask");
        QTest::addColumn<QStringList>("warnings");
        QTest::newRow("no task") << false
                                 << QStringList{
                                        QStringLiteral("Wi-Fi connector has no task to request")};
        QTest::newRow("unit not authorised")
            << true
            << QStringList{QStringLiteral("Unit not authorized"),
                           QStringLiteral("Wi-Fi connector's task was refused")};
    }

    void aRequestThatCannotBeQueuedLeavesNothingListening()
    {
        QFETCH(bool, hasTask);
        QFETCH(QStringList, warnings);
        LiveModeWindow window;
        Vtl15CctWiFiConnector connector(0, 0);
        connector.setLiveModeTarget(&window);
        Vtl15CmgTask own;
        if (hasTask) {
            own = Vtl15CmgTask(Vtl15CmgAnalyzerUnit(), Vtl15CmotUnitConnect());
            connector.setTask(own);
        }
        for (const QString& warning : warnings)
            QTest::ignoreMessage(QtWarningMsg, warning.toLatin1().constData());
        connector.slotRequestConnect();
        // A refused task stays for another request.
        QCOMPARE(connector.task().id(), own.id());

        Vtl15CagTaskAdmiral* admiral = Vtl15CagTaskAdmiral::instance();
        if (hasTask) {
            Vtl15CmgTask echoed = own;
            echoed.operation()->setStatus(Status_Ok);
            emit admiral->signalTaskCompleted(echoed);
        }
        QCoreApplication::processEvents();
        QCOMPARE(connector.task().id(), own.id());
        QVERIFY(admiral->isDownloadActive());
        QCOMPARE(window.switches, 0);
    }

    // The wait for a pending task is bounded, and a cancel ends it early; the task stays.
    void theWaitIsBounded_data()
    {
        QTest::addColumn<bool>("cancelled");
        QTest::addColumn<int>("timeoutMs");
        QTest::newRow("cancelled while waiting") << true << VtlTest::kWaitTimeoutMs;
        QTest::newRow("time out") << false << 100;
    }

    void theWaitIsBounded()
    {
        QFETCH(bool, cancelled);
        QFETCH(int, timeoutMs);
        Vtl15CctWiFiConnector connector(0, 0);
        const Vtl15CmgTask own(authorised(), Vtl15CmotUnitConnect());
        connector.setTask(own);
        if (cancelled)
            QTimer::singleShot(50, &connector, [&connector]() { connector.cancel(); });
        QElapsedTimer clock;
        clock.start();
        QVERIFY(!connector.waitForTask(timeoutMs));
        QVERIFY(clock.elapsed() >= (cancelled ? 50 : timeoutMs));
        QVERIFY(clock.elapsed() < VtlTest::kWaitTimeoutMs);
        QCOMPARE(connector.task().id(), own.id());
    }

private:
    static Vtl15Imd analyzer()
    {
        return Vtl15Imd(kModule, kModule + QStringLiteral("07"), QStringLiteral(""),
                        QStringLiteral("1.20"), kModule, QString(), Vtl15Imd::Medium_WiFi);
    }
    static Vtl15CmgAnalyzerUnit authorised() { return Vtl15CmgAnalyzerUnit(analyzer(), 123); }
    static bool completed(const QSignalSpy& spy, const Vtl15CmgTask& task)
    {
        for (const QList<QVariant>& arguments : spy) {
            if (arguments.first().value<Vtl15CmgTask>().id() == task.id())
                return true;
        }
        return false;
    }

    std::unique_ptr<FakeModule> m_module;
    FakeTransport* m_transport = nullptr;
};

VTL_TEST_MAIN_CORE(TstWiFiConnectorTask)
#include "tst_wificonnectortask.moc"
