// ctest-links: vtl_testfakes
#include "FakeModule.h"
#include "FakeOperation.h"
#include "FakeOperationFactory.h"
#include "FirmwareUpdaterInstallation.h"
#include "TaskCommanders.h"
#include "UserFolders.h"
#include "Vtl15CagFirmwareUpdater.h"
#include "Vtl15CagModuleFactory.h"
#include "Vtl15CagTaskAdmiral.h"
#include "Vtl15CagTaskCommanderTransfer.h"
#include "Vtl15CagUnitsTransfer.h"
#include "VtlTest.h"

#include <memory>

using namespace Vtl15;
using Updater = Vtl15CagFirmwareUpdater;

namespace {

const VtlTest::FakeOperationFactory kOperations;

} // namespace

// The program's firmware updater installed in the admiral's transfer commander: every connect is
// followed by its check, and the user's answer decides whether the connection goes on.
class TstFirmwareUpdaterInstallation : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_module =
            std::make_unique<VtlTest::FakeModule>(QStringLiteral("OQT-R35"), QStringLiteral("WA"));
        m_transport =
            m_module->store().addTransport(QStringLiteral("OQT-R35"), Vtl15Imd::Medium_Usb);
        m_transport->addAnalyzer(analyzer());
        Vtl15CagModuleFactory::instance()->installModule(m_module.get());
        QVERIFY(installTaskCommanders(Vtl15CagTaskAdmiral::instance(), &kOperations));
        QVERIFY(installFirmwareUpdater(Vtl15CagTaskAdmiral::instance()));

        Updater::Environment environment;
        environment.notificationEnabled = [] { return true; };
        environment.transferSupportsUpgrade = [](const Vtl15Imd&) { return 1; };
        environment.announcedVersion = [](const Updates::Analyzer& key) {
            return key == Updates::Analyzer(5, "hwg") ? Vtl15CmgVersion(1, 58, 0)
                                                      : Vtl15CmgVersion();
        };
        environment.currentFirmwareVersion = [](const Vtl15Imd&, Vtl15CmgVersion& version) {
            version = Vtl15CmgVersion(1, 57, 0);
            return true;
        };
        Updater::instance()->setEnvironment(environment);
    }

    void cleanupTestCase()
    {
        Vtl15CagTaskAdmiral::instance()->shutdown();
        Vtl15CagModuleFactory::instance()->removeModule(m_module.get());
    }

    void theCommanderHasTheProgramsUpdater()
    {
        auto* transfer = qobject_cast<Vtl15CagTaskCommanderTransfer*>(
            Vtl15CagTaskAdmiral::instance()->transferCommander());
        QVERIFY(transfer);
        QCOMPARE(transfer->firmwareUpdater(),
                 static_cast<Vtl15IagFirmwareUpdater*>(Updater::instance()));
        QVERIFY(!installFirmwareUpdater(nullptr));
    }

    void answerDecidesTheConnection_data()
    {
        QTest::addColumn<int>("decision");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("connected");
        QTest::newRow("skip: the connection goes on")
            << int(Updater::Decision_Skip) << int(Status_Ok) << true;
        QTest::newRow("reject: the connection ends")
            << int(Updater::Decision_Reject) << int(Status_Terminated) << false;
    }

    void answerDecidesTheConnection()
    {
        QFETCH(int, decision);
        QFETCH(int, status);
        QFETCH(bool, connected);
        Vtl15CagUnitsTransfer::instance()->setPresentUnit(Vtl15CmgAnalyzerUnit());
        // The answer comes from the GUI thread while the commander's thread waits.
        const QMetaObject::Connection answer = connect(
            Updater::instance(), &Updater::signalFirmwareUpgradeAvailable, this,
            [decision] { Updater::instance()->setDecision(decision); }, Qt::QueuedConnection);
        Vtl15IagTaskCommander* transfer = Vtl15CagTaskAdmiral::instance()->transferCommander();
        QSignalSpy done(transfer, &Vtl15IagTaskCommander::signalTaskCompleted);
        const int closes = m_transport->closes();
        transfer->queueTask(Vtl15CmgTask(Vtl15CmgAnalyzerUnit(analyzer(), 123),
                                         VtlTest::FakeOperation(Vtl15Imo::Operation_Connect)));
        QTRY_COMPARE_WITH_TIMEOUT(done.count(), 1, VtlTest::kWaitTimeoutMs);
        disconnect(answer);
        QCOMPARE(int(done.first().first().value<Vtl15CmgTask>().operation()->status()), status);
        QCOMPARE(Vtl15CagUnitsTransfer::instance()->presentUnit().isValid(), connected);
        QCOMPARE(m_transport->closes() > closes, !connected);
        if (connected) {
            QSignalSpy disconnected(transfer, &Vtl15IagTaskCommander::signalTaskCompleted);
            transfer->queueTask(
                Vtl15CmgTask(Vtl15CmgAnalyzerUnit(analyzer(), 123),
                             VtlTest::FakeOperation(Vtl15Imo::Operation_Disconnect)));
            QTRY_COMPARE_WITH_TIMEOUT(disconnected.count(), 1, VtlTest::kWaitTimeoutMs);
        }
    }

private:
    static Vtl15Imd analyzer()
    {
        return Vtl15Imd(QStringLiteral("R35"), QStringLiteral("WA0007"), QStringLiteral("HWg"),
                        QStringLiteral("1.57"), QStringLiteral("OQT-R35"), QString(),
                        Vtl15Imd::Medium_Usb);
    }

    VtlTest::TemporaryUserFolders m_folders;
    std::unique_ptr<VtlTest::FakeModule> m_module;
    VtlTest::FakeTransport* m_transport = nullptr;
};

VTL_TEST_MAIN_CORE(TstFirmwareUpdaterInstallation)
#include "tst_firmwareupdaterinstallation.moc"
