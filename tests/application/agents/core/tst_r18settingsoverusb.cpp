// ctest-labels: integration
// ctest-links: vtl_simulator vtl_models_catalogue
// A simulated OQT-R18 on a pseudo-terminal, reached through the program's own R18 module, the
// admiral and the transfer commander: its single point and disk information travel in one
// container (no disk quota, no GPS), an edited value comes back in the next read, the four
// configuration flags of the R18 are the only ones read and written, and what the R18 has not
// (keyboard code, interharmonics, a remote change of the active point) is refused before
// anything is sent.
#include "AdmiralTasks.h"
#include "ModelModules.h"
#include "ReadRemoteSettingsTelegram.h"
#include "ReadSettingsTelegram.h"
#include "SimOptions.h"
#include "SimTelegramCounter.h"
#include "SimThread.h"
#include "Vtl15CagModuleFactory.h"
#include "Vtl15CagPresenterSettings.h"
#include "Vtl15CagTaskAdmiral.h"
#include "Vtl15CagTaskCommanderTransfer.h"
#include "Vtl15CagUnitsTransfer.h"
#include "Vtl15CctR18Card.h"
#include "Vtl15CctR18SerialUsb.h"
#include "Vtl15CegProgressManager.h"
#include "Vtl15CmgR18ModuleId.h"
#include "Vtl15CmotAnalyzerControl.h"
#include "Vtl15CmotAnalyzerSettingsRead.h"
#include "Vtl15CmotAnalyzerSettingsWrite.h"
#include "Vtl15CmotInterharmonics.h"
#include "Vtl15CmotKeyboardCodeWrite.h"
#include "Vtl15CmotUnitConnect.h"
#include "Vtl15CmotUnitDisconnect.h"
#include "Vtl15CmtR35ProtocolConsts.h"
#include "Vtl15IasSettingsDocuments.h"
#include "Vtl15IcgCommunicator.h"
#include "Vtl15IcgMainModule.h"
#include "Vtl15IctStorage.h"
#include "Vtl15IegProgressDisplay.h"
#include "VtlTest.h"
#include "WriteSettingsTelegram.h"

#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>

using namespace Vtl15;
using Consts = Vtl15CmtR35ProtocolConsts;

namespace {

// The simulator is set up with this PIN and connectAnalyzer presents the same one, so the two
// cannot drift apart.
constexpr quint16 kPin = 123;

// The bar maxima the progress manager shows while an operation runs.
class MaximaDisplay final : public Vtl15IegProgressDisplay
{
public:
    // Updates that report an inactive bar are passed over, so a reset at the end of an operation
    // adds no maximum to the list.
    void update(const QPair<QString, QColor>&, bool active, uint, uint displayMaximum) override
    {
        if (active)
            maxima.append(displayMaximum);
    }
    // Grows with each active update, oldest first, until a test clears it.
    QList<uint> maxima;
};

} // namespace

// The tests share one simulator and one set of settings documents, set up in initTestCase. Each
// test that exchanges telegrams connects first and leaves no connection behind, so the next one
// can start with its own.
class TstR18SettingsOverUsb : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        // The simulator gets this path in its options and the program gets it through the
        // environment, so both sides use the same file for the virtual ports. It lies in the
        // temporary folder and goes away with it.
        const QString registry = m_folder.filePath(QStringLiteral("ports"));
        qputenv("VTL_VIRTUAL_PORTS", registry.toUtf8());

        Vtl::SimOptions options;
        options.transport = Vtl::SimOptions::Transport_Pty;
        options.registryFile = registry;
        options.analyzers.first().model = Vtl15CmgR18ModuleId::name();
        options.analyzers.first().serialNumber = QStringLiteral("RA0123");
        // Below "1.04" the R18 speaks the first point layout throughout.
        options.analyzers.first().firmwareVersion = QStringLiteral("1.03");
        options.analyzers.first().pin = kPin;
        m_simulator = std::make_unique<Vtl::SimThread>(options);
        // The simulator has to run before a test connects, because connectAnalyzer takes the first
        // analyzer found on USB.
        QVERIFY(m_simulator->start());

        QVERIFY(installProgramModels(false));
        // The presenter's documents are installed for the whole run, so the tests can look at the
        // same documents the tasks work on; cleanupTestCase takes them out again.
        Vtl15IasSettingsDocuments::setInstalled(Vtl15CagPresenterSettings::instance());
        Vtl15CagUnitsTransfer::instance()->attach();
        // The manager gets the address of a member, so the display must be removed before this
        // object is destroyed.
        Vtl15CegProgressManager::instance()->addDisplay(&m_display);
    }

    void cleanupTestCase()
    {
        Vtl15CegProgressManager::instance()->removeDisplay(&m_display);
        // The admiral is shut down while the documents and the simulator still exist, so a task
        // still in hand loses neither of them midway.
        Vtl15CagTaskAdmiral::instance()->shutdown();
        Vtl15IasSettingsDocuments::setInstalled(nullptr);
        // QtTest runs the cleanup even after a failed initTestCase, and then there may be no
        // simulator yet.
        if (m_simulator)
            m_simulator->stop();
    }

    // The module's store holds the R18's USB serial link and its card link.
    void storeHoldsTheR18Links()
    {
        Vtl15IcgMainModule* module =
            Vtl15CagModuleFactory::instance()->moduleByName(Vtl15CmgR18ModuleId::name());
        QVERIFY(module);
        QVERIFY(module->communicator());
        Vtl15IctStorage* store = module->communicator()->storage();
        QVERIFY(store);
        // The store must lead back to the module it was reached from.
        QCOMPARE(store->mainModule(), module);
        QCOMPARE(store->transfers().size(), 2);
        // The position counts as well: the USB link comes first and the card link second.
        QVERIFY(qobject_cast<Vtl15CctR18SerialUsb*>(store->transfers().at(0)));
        QVERIFY(qobject_cast<Vtl15CctR18Card*>(store->transfers().at(1)));
    }

    void readEditWriteReadBack()
    {
        QVERIFY(connectAnalyzer());

        Vtl15CagPresenterSettings& presenter = *Vtl15CagPresenterSettings::instance();
        Vtl15Cps& edited = presenter.settings(Vtl15CagPresenterSettings::SettingsSource_Local);
        Vtl15Cps& remote = presenter.settings(Vtl15CagPresenterSettings::SettingsSource_Remote);
        const auto point = Vtl15CmgMeasurementPointNumber::fromNumber(1);

        const Vtl::SimTelegramCounter& counter = *m_simulator->counter();
        // The counters run on for the whole life of the simulator, and connecting may already have
        // sent telegrams. The checks below therefore compare with these starting values.
        const int containers = counter.count(Consts::TelegramIdentifier_Other_Transport);
        const int points = counter.count(Consts::TelegramIdentifier_Settings_MeasurementPoint);
        const int disks = counter.count(Consts::TelegramIdentifier_Settings_DiskInfo);
        QCOMPARE(status(Vtl15CmgTask(present(), ReadSettingsTelegram())), Status_Ok);
        // One more container, one more point and one more disk information show that both parts
        // went together and were asked for once.
        QCOMPARE(counter.count(Consts::TelegramIdentifier_Other_Transport), containers + 1);
        QCOMPARE(counter.count(Consts::TelegramIdentifier_Settings_MeasurementPoint), points + 1);
        QCOMPARE(counter.count(Consts::TelegramIdentifier_Settings_DiskInfo), disks + 1);
        // Here the absolute zero is meant: neither telegram may have been sent since the simulator
        // started, connecting included.
        QCOMPARE(counter.count(Consts::TelegramIdentifier_Settings_DiskQuota), 0);
        QCOMPARE(counter.count(Consts::TelegramIdentifier_Settings_GpsConfiguration), 0);
        QVERIFY(remote.isLoaded());

        const int averaging = edited.measurementPoint(point).general().averagingCode();
        // The new code must differ from the present one, or the read at the end would succeed
        // without a write. A present 4 becomes 5, and any other code, such as 7, becomes 4.
        const quint8 changed = averaging == 4 ? 5 : 4;
        edited.measurementPoint(point).general().setAveragingTime(changed);
        // Forgets the maxima of the read before, so that only the write can supply the 2 looked
        // for below.
        m_display.maxima.clear();
        QCOMPARE(status(Vtl15CmgTask(present(), WriteSettingsTelegram())), Status_Ok);
        QCOMPARE(counter.count(Consts::TelegramIdentifier_Other_Transport), containers + 2);
        // The count is taken from before the read: one point telegram for the read and one for the
        // write.
        QCOMPARE(counter.count(Consts::TelegramIdentifier_Settings_MeasurementPoint), points + 2);
        QCOMPARE(counter.count(Consts::TelegramIdentifier_Settings_DiskQuota), 0);
        QCOMPARE(counter.count(Consts::TelegramIdentifier_Settings_GpsConfiguration), 0);
        // The display may be updated only after the task has ended, so the check runs the event
        // loop and tries again until the timeout.
        QTRY_VERIFY_WITH_TIMEOUT(m_display.maxima.contains(2u), VtlTest::kWaitTimeoutMs);

        // The edit was made in the local document, while this read fills the remote one. The
        // changed code can therefore only have come back from the analyzer.
        QCOMPARE(status(Vtl15CmgTask(present(), ReadRemoteSettingsTelegram())), Status_Ok);
        QCOMPARE(int(remote.measurementPoint(point).general().averagingCode()), int(changed));

        QCOMPARE(status(Vtl15CmgTask(present(), Vtl15CmotUnitDisconnect(false))), Status_Ok);
    }

    // Only the heater, auto-off, key-lock and sleep flags (keys 4 to 7) are read and written.
    void fourConfigurationFlags()
    {
        QVERIFY(connectAnalyzer());
        // The values are taken from the operation of the returned task, not from the one handed
        // over.
        Vtl15CmgTask done = run(Vtl15CmgTask(present(), Vtl15CmotAnalyzerSettingsRead()));
        QVERIFY(done.operation());
        QCOMPARE(done.operation()->status(), Status_Ok);
        const auto* read = dynamic_cast<const Vtl15CmotAnalyzerSettingsRead*>(done.operation());
        QVERIFY(read);
        // The map is copied because the operation belongs to the task in done, which is replaced
        // by the second read.
        const QMap<int, QVariant> first = read->values();
        QCOMPARE(first.keys(), QList<int>({4, 5, 6, 7}));

        Vtl15CmotAnalyzerSettingsWrite write;
        // All eight keys are offered, although the R18 knows four. Keys 0 to 3 are missing in the
        // first read, so their empty value counts as false and true is written for them; they must
        // still be absent when read back.
        for (int key = 0; key < 8; ++key)
            write.valueRef(key) = !first.value(key).toBool();
        QCOMPARE(status(Vtl15CmgTask(present(), write)), Status_Ok);
        done = run(Vtl15CmgTask(present(), Vtl15CmotAnalyzerSettingsRead()));
        QVERIFY(done.operation());
        const auto* back = dynamic_cast<const Vtl15CmotAnalyzerSettingsRead*>(done.operation());
        QVERIFY(back);
        QCOMPARE(back->values().keys(), QList<int>({4, 5, 6, 7}));
        // Each flag must have changed to its opposite, so neither a lost write nor a fixed answer
        // of the simulator can pass.
        for (int key = 4; key < 8; ++key)
            QCOMPARE(back->value(key).toBool(), !first.value(key).toBool());
        QCOMPARE(status(Vtl15CmgTask(present(), Vtl15CmotUnitDisconnect(false))), Status_Ok);
    }

    void refusedWithoutExchange()
    {
        QVERIFY(connectAnalyzer());
        const Vtl::SimTelegramCounter& counter = *m_simulator->counter();
        // Taken after connecting, so that the telegrams of the connection do not count.
        const int total = counter.total();

        // Each refusal logs one warning, which has to be announced before the call that causes it.
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("^Operation not supported: ")));
        // The refusal is the return value of queueTask itself, so there is no task to wait for.
        QVERIFY(!Vtl15CagTaskAdmiral::instance()->queueTask(
            Vtl15CmgTask(present(), Vtl15CmotKeyboardCodeWrite())));
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("^Operation not supported: ")));
        QVERIFY(!Vtl15CagTaskAdmiral::instance()->queueTask(
            Vtl15CmgTask(present(), Vtl15CmotInterharmonics(Wire_L1))));

        // Both refused tasks together must not have added a single telegram of any kind.
        QCOMPARE(counter.total(), total);

        // Start and stop go out as on the family's other models.
        const auto point = Vtl15CmgMeasurementPointNumber::fromNumber(1);
        const int controls = counter.count(Consts::TelegramIdentifier_Settings_RegistrationControl);
        QCOMPARE(status(Vtl15CmgTask(present(), Vtl15CmotAnalyzerControl(false, true, point))),
                 Status_Ok);
        QCOMPARE(status(Vtl15CmgTask(present(), Vtl15CmotAnalyzerControl(false, false, point))),
                 Status_Ok);
        // One control telegram for the start and one for the stop.
        QCOMPARE(counter.count(Consts::TelegramIdentifier_Settings_RegistrationControl),
                 controls + 2);

        // A change of the active point fails before anything is sent (the failure ends the
        // connection).
        const int sent = counter.total();
        QTest::ignoreMessage(
            QtWarningMsg,
            QRegularExpression(QStringLiteral("^unable to preprate model. status: ")));
        // Compared with the accepted start above, only the first argument differs, and that makes
        // it a change of the active point.
        QCOMPARE(status(Vtl15CmgTask(present(), Vtl15CmotAnalyzerControl(true, true, point))),
                 Status_NotSupported);
        QCOMPARE(counter.total(), sent);
        // The failed task normally leaves no unit present; a disconnect is asked for only if one
        // is still there.
        if (present().isValid())
            QCOMPARE(status(Vtl15CmgTask(present(), Vtl15CmotUnitDisconnect(false))), Status_Ok);
    }

private:
    bool connectAnalyzer()
    {
        return VtlTest::connectFirstFound(Vtl15CmgR18ModuleId::name(), Vtl15Imd::Medium_Usb, kPin);
    }

    // Asked anew for each task, because the unit changes with connecting and disconnecting and is
    // no longer valid after a lost connection.
    static Vtl15CmgAnalyzerUnit present() { return VtlTest::presentUnit(); }

    // Gives back the finished task, for tests that need the values its operation has read; status
    // is enough where only the outcome counts.
    Vtl15CmgTask run(const Vtl15CmgTask& task) { return VtlTest::runAdmiralTask(task); }

    Status status(const Vtl15CmgTask& task) { return VtlTest::admiralTaskStatus(task); }

    // Declared before the simulator and so destroyed after it: the folder with the port file
    // outlives the thread that uses it.
    QTemporaryDir m_folder;
    std::unique_ptr<Vtl::SimThread> m_simulator;
    MaximaDisplay m_display;
};

VTL_TEST_MAIN(TstR18SettingsOverUsb)
#include "tst_r18settingsoverusb.moc"
