// ctest-labels: integration
// ctest-links: vtl_simulator
// The program's own OQT-R69P simulator module, installed as at start-up, reaches the analyzer
// simulator over TCP on loopback (a free port where production uses 127.0.0.1:4001): its store
// holds the link to the simulator, the scan finds the registered simulated analyzer, and the
// admiral and the transfer commander log in, poll and log out.
#include "FakeNetworkUnits.h"
#include "ModelModules.h"
#include "SimTelegramCounter.h"
#include "SimThread.h"
#include "Vtl15CagModuleFactory.h"
#include "Vtl15CagTaskAdmiral.h"
#include "Vtl15CagTaskCommanderTransfer.h"
#include "Vtl15CagUnitsTransfer.h"
#include "Vtl15CctR69pTcpSocketLocalhost.h"
#include "Vtl15CmotAnalyzerStatus.h"
#include "Vtl15CmotMeasurements.h"
#include "Vtl15CmotUnitConnect.h"
#include "Vtl15CmotUnitDisconnect.h"
#include "Vtl15IcgCommunicator.h"
#include "Vtl15IcgMainModule.h"
#include "Vtl15IctStorage.h"
#include "VtlTest.h"

#include <memory>

using namespace Vtl15;

namespace {

const QString kModule = QStringLiteral("OQT-R69P");
const QString kSerial = QStringLiteral("WA0000");
constexpr int kPin = 472;

} // namespace

class TstR69pModuleOverTcp : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        Vtl::SimOptions options;
        options.transport = Vtl::SimOptions::Transport_Tcp;
        options.port = 0;
        Vtl::SimR35Identity identity;
        identity.model = kModule;
        identity.serialNumber = kSerial;
        identity.pin = quint16(kPin);
        options.analyzers = {identity};
        m_simulator = std::make_unique<Vtl::SimThread>(options);
        QVERIFY(m_simulator->start());
        const quint16 port =
            quint16(m_simulator->endpoint().section(QLatin1Char(':'), -1).toUInt());
        m_units.setUnits({VtlTest::FakeNetworkUnits::gsmUnit(
            kModule, kSerial, QStringLiteral("127.0.0.1"), port, QVariant(QString::number(kPin)))});
        // Neither GPRS nor Wi-Fi is on: the simulator needs no network medium.
        m_units.setScanned(false, false);

        QVERIFY(installProgramModels(false));
        Vtl15CagUnitsTransfer::instance()->attach();
    }

    void cleanupTestCase()
    {
        Vtl15CagTaskAdmiral::instance()->shutdown();
        m_simulator.reset();
    }

    void moduleInstallsItsSimulatorLink()
    {
        Vtl15IcgMainModule* module = Vtl15CagModuleFactory::instance()->moduleByName(kModule);
        QVERIFY(module && module->communicator());
        Vtl15IctStorage* store = module->communicator()->storage();
        QVERIFY(store);
        QCOMPARE(store->transfers().size(), 1);
        auto* link = qobject_cast<Vtl15CctR69pTcpSocketLocalhost*>(store->transfers().at(0));
        QVERIFY(link);
        QTest::ignoreMessage(QtWarningMsg, "Can't upload firmware to simulator");
        QVERIFY(!link->uploadHandler());
    }

    void scanLoginPollAndLogout()
    {
        auto* commander = qobject_cast<Vtl15CagTaskCommanderTransfer*>(
            Vtl15CagTaskAdmiral::instance()->transferCommander());
        QVERIFY(commander);
        QSignalSpy found(commander, &Vtl15CagTaskCommanderTransfer::signalAnalyzerFound);
        commander->scanModule(kModule, Vtl15Imd::Medium_GSM);
        QTRY_COMPARE_WITH_TIMEOUT(found.count(), 1, VtlTest::kWaitTimeoutMs);
        const Vtl15Imd analyzer = found.at(0).at(0).value<Vtl15Imd>();
        QCOMPARE(analyzer.serial(), kSerial);
        QCOMPARE(analyzer.module(), kModule);
        QCOMPARE(analyzer.medium(), Vtl15Imd::Medium_GSM);

        Vtl15CmgTask done = run(
            Vtl15CmgTask(Vtl15CmgAnalyzerUnit(analyzer, QVariant(kPin)), Vtl15CmotUnitConnect()));
        QVERIFY(done.operation());
        QCOMPARE(int(done.operation()->status()), int(Status_Ok));
        const Vtl15CmgAnalyzerUnit present = Vtl15CagUnitsTransfer::instance()->presentUnit();
        QVERIFY(present.isValid());

        const int before = m_simulator->counter()->total();
        done = run(Vtl15CmgTask(present, Vtl15CmotAnalyzerStatus()));
        QVERIFY(done.operation());
        QCOMPARE(int(done.operation()->status()), int(Status_Ok));
        done = run(Vtl15CmgTask(
            present,
            Vtl15CmotMeasurements(Wire_L1 | Wire_L2 | Wire_L3 | Wire_N, true, false, false)));
        QVERIFY(done.operation());
        QCOMPARE(int(done.operation()->status()), int(Status_Ok));
        QVERIFY(m_simulator->counter()->total() > before);

        done = run(Vtl15CmgTask(present, Vtl15CmotUnitDisconnect(false)));
        QVERIFY(done.operation());
        QCOMPARE(int(done.operation()->status()), int(Status_Ok));
        QVERIFY(!Vtl15CagUnitsTransfer::instance()->presentUnit().isValid());
    }

private:
    // Queues the task with the admiral and waits for its completion on this thread.
    Vtl15CmgTask run(const Vtl15CmgTask& task)
    {
        Vtl15CmgTask received;
        const QMetaObject::Connection connection = QObject::connect(
            Vtl15CagTaskAdmiral::instance(), &Vtl15CagTaskAdmiral::signalTaskCompleted, this,
            [&](const Vtl15CmgTask& completed) {
                if (completed.id() == task.id())
                    received = completed;
            });
        if (!Vtl15CagTaskAdmiral::instance()->queueTask(task))
            qWarning() << "task refused";
        const bool completed = QTest::qWaitFor([&] { return received.operation() != nullptr; },
                                               VtlTest::kWaitTimeoutMs);
        QObject::disconnect(connection);
        if (!completed)
            qWarning() << "task not completed in time";
        return received;
    }

    VtlTest::FakeNetworkUnits m_units;
    std::unique_ptr<Vtl::SimThread> m_simulator;
};

VTL_TEST_MAIN_CORE(TstR69pModuleOverTcp)
#include "tst_r69pmoduleovertcp.moc"
