// ctest-labels: integration
// ctest-links: vtl_simulator
// The program's own OQT-R35 module, installed as at start-up, reaches a registered analyzer by
// radio: its device store's radio link finds the XR-9 receiver by its USB identity in the
// virtual-port registry, the receiver (simulated inside a fake serial port) hears the analyzer,
// and the admiral and the transfer commander connect, poll the status and live values and
// disconnect through it.
#include "FakeNetworkUnits.h"
#include "ModelModules.h"
#include "SimR35Analyzer.h"
#include "SimR35Peer.h"
#include "SimTelegramCounter.h"
#include "SimXr9DriverPort.h"
#include "SimXr9Port.h"
#include "UsbSerialIdentities.h"
#include "Vtl15CagModuleFactory.h"
#include "Vtl15CagTaskAdmiral.h"
#include "Vtl15CagTaskCommanderTransfer.h"
#include "Vtl15CagUnitsTransfer.h"
#include "Vtl15CdmXr9.h"
#include "Vtl15CesUsbSerialEnumerator.h"
#include "Vtl15CmgR35ModuleId.h"
#include "Vtl15CmotAnalyzerStatus.h"
#include "Vtl15CmotMeasurements.h"
#include "Vtl15CmotUnitConnect.h"
#include "Vtl15CmotUnitDisconnect.h"
#include "Vtl15IcgCommunicator.h"
#include "Vtl15IcgMainModule.h"
#include "Vtl15IctSerialWireless.h"
#include "Vtl15IctStorage.h"
#include "VtlTest.h"

#include <QtCore/QTemporaryDir>

using namespace Vtl15;

namespace {

// The code the simulated analyzer expects, also stored with the registered unit and sent with the
// connect task.
constexpr quint16 kPin = 123;
// The telegram whose count shows that connecting logged in exactly once.
constexpr int kLogin = 1;

Vtl::SimR35Identity identity()
{
    // Fields not set here keep their defaults, and the serial number PA0123 in the checks below
    // rests on them.
    Vtl::SimR35Identity id;
    id.pin = kPin;
    // The firmware the checks below were written against.
    id.firmwareVersion = QStringLiteral("1.30");
    return id;
}

// The analyzer in range and the receiver the radio links of the program's stores open. It lives
// as long as the process: the stores are never deleted.
struct Radio
{
    // The order of these members matters: the analyzer takes the counter's address, the peer the
    // analyzer's and the receiver the peer's, and members are initialized in the order they are
    // declared.
    Vtl::SimTelegramCounter counter;
    Vtl::SimR35Analyzer analyzer{identity(), nullptr, &counter};
    Vtl::SimR35Peer peer{&analyzer, nullptr};
    Vtl::SimXr9Port receiver{QList<Vtl::SimXr9Port::Analyzer>{{identity(), &peer}}};
    Vtl::SimXr9DriverPort::Record record;
};

Radio& radio()
{
    static Radio* instance = new Radio;
    return *instance;
}

} // namespace

// The whole chain from port search to disconnect runs in one slot, because each step needs the
// state the one before it left. The checks look at both ends: the program's present unit and link,
// and the simulated receiver with its telegram counter.
class TstR35ModuleOverRadio : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        const QString registry = m_folder.filePath(QStringLiteral("ports"));
        qputenv("VTL_VIRTUAL_PORTS", registry.toUtf8());
        // The USB identity comes from the program's own table, so the registered port carries the
        // same identity that the radio link looks for.
        const UsbSerialIdentity* receiver = usbSerialIdentity(QStringLiteral("XR9"));
        QVERIFY(receiver);
        QVERIFY(Vtl15CesUsbSerialEnumerator::registerPort(
            registry, receiver->vendorId, receiver->productId,
            QString::fromLatin1(Vtl::SimXr9DriverPort::kPortName)));
        // Each opening of the port makes a new driver port, but they all work on the one receiver
        // and record in radio(), so the receiver's state can still be checked after the link has
        // closed its port.
        Vtl15CdmXr9::setDefaultPortFactory([](const QString& name) {
            return std::make_unique<Vtl::SimXr9DriverPort>(&radio().receiver, &radio().record,
                                                           name);
        });

        QVERIFY(installProgramModels(false));
        Vtl15CagUnitsTransfer::instance()->attach();
        const Vtl15Imd registered(QStringLiteral("OQT-R35"), QStringLiteral("PA0123"), QString(),
                                  QString(), Vtl15CmgR35ModuleId::name(), QString(),
                                  Vtl15Imd::Medium_Radio);
        // The analyzer is registered by model, serial number and radio medium, together with its
        // code, before the scan is started.
        m_units.setUnits({Vtl15CmgAnalyzerUnit(registered, QVariant(int(kPin)))});
    }

    void cleanupTestCase()
    {
        // The admiral stops before the port factory is taken back, so no running task can open a
        // port through the empty factory.
        Vtl15CagTaskAdmiral::instance()->shutdown();
        Vtl15CdmXr9::setDefaultPortFactory(Vtl15CdmXr9::PortFactory());
    }

    void scanConnectPollAndDisconnect()
    {
        auto* commander = qobject_cast<Vtl15CagTaskCommanderTransfer*>(
            Vtl15CagTaskAdmiral::instance()->transferCommander());
        QVERIFY(commander);
        // Created before the scan, since a signal emitted earlier would not be recorded.
        QSignalSpy found(commander, &Vtl15CagTaskCommanderTransfer::signalAnalyzerFound);
        commander->scanModule(Vtl15CmgR35ModuleId::name(), Vtl15Imd::Medium_Radio);
        QTRY_COMPARE_WITH_TIMEOUT(found.count(), 1, VtlTest::kWaitTimeoutMs);
        const Vtl15Imd analyzer = found.at(0).at(0).value<Vtl15Imd>();
        QCOMPARE(analyzer.serial(), QStringLiteral("PA0123"));
        QCOMPARE(analyzer.medium(), Vtl15Imd::Medium_Radio);
        // An analyzer heard by radio has no port of its own; its path is that of the receiver.
        QCOMPARE(analyzer.path(), QString::fromLatin1(Vtl::SimXr9DriverPort::kPortName));

        Vtl15CmgTask done = run(Vtl15CmgTask(Vtl15CmgAnalyzerUnit(analyzer, QVariant(int(kPin))),
                                             Vtl15CmotUnitConnect()));
        QVERIFY(done.operation());
        QCOMPARE(int(done.operation()->status()), int(Status_Ok));
        QVERIFY(present().isValid());
        QCOMPARE(present().medium().medium(), Vtl15Imd::Medium_Radio);
        // The link read the analyzer's identity; the present unit keeps the scan's descriptor.
        auto* link = qobject_cast<Vtl15IctSerialWireless*>(r35Store()->transfers().at(2));
        // The radio link is taken by position, the third in the store. If the order of the links
        // changed, the cast would give null and this check would stop the test before the pointer
        // is used.
        QVERIFY(link);
        QCOMPARE(link->current().firmware(), QStringLiteral("1.30"));
        QCOMPARE(link->current().serial(), QStringLiteral("PA0123"));
        // The receiver's state letter is G while the analyzer is connected and an underscore after
        // the disconnect below.
        QCOMPARE(radio().receiver.linkState(), 'G');
        QCOMPARE(radio().counter.count(kLogin), 1);

        // The count is taken after the login, so the larger total below shows that polling sent
        // telegrams to the analyzer and was not answered from values already held.
        const int before = radio().counter.total();
        done = run(Vtl15CmgTask(present(), Vtl15CmotAnalyzerStatus()));
        QVERIFY(done.operation());
        QCOMPARE(int(done.operation()->status()), int(Status_Ok));
        done = run(Vtl15CmgTask(
            present(),
            Vtl15CmotMeasurements(Wire_L1 | Wire_L2 | Wire_L3 | Wire_N, true, false, false)));
        QVERIFY(done.operation());
        QCOMPARE(int(done.operation()->status()), int(Status_Ok));
        QVERIFY(radio().counter.total() > before);

        done = run(Vtl15CmgTask(present(), Vtl15CmotUnitDisconnect(false)));
        QVERIFY(done.operation());
        QCOMPARE(int(done.operation()->status()), int(Status_Ok));
        QVERIFY(!present().isValid());
        // Disconnecting must release both the radio connection and the port, so the receiver is
        // checked for each.
        QCOMPARE(radio().receiver.linkState(), '_');
        QVERIFY(!radio().receiver.isOpen());
    }

private:
    static Vtl15IctStorage* r35Store()
    {
        Vtl15IcgMainModule* module =
            Vtl15CagModuleFactory::instance()->moduleByName(Vtl15CmgR35ModuleId::name());
        // A missing module or communicator gives null here and is not dereferenced.
        return module && module->communicator() ? module->communicator()->storage() : nullptr;
    }

    static Vtl15CmgAnalyzerUnit present()
    {
        return Vtl15CagUnitsTransfer::instance()->presentUnit();
    }

    // Queues the task with the admiral and waits for its completion on this thread.
    Vtl15CmgTask run(const Vtl15CmgTask& task)
    {
        Vtl15CmgTask received;
        // Connected before queueing so that no completion is missed; the lambda refers to locals,
        // which is why the connection is cut before returning.
        const QMetaObject::Connection connection = QObject::connect(
            Vtl15CagTaskAdmiral::instance(), &Vtl15CagTaskAdmiral::signalTaskCompleted, this,
            [&](const Vtl15CmgTask& completed) {
                if (completed.id() == task.id())
                    received = completed;
            });
        // After a refusal no completion follows, so the wait runs out and the caller receives a
        // task whose operation is null.
        if (!Vtl15CagTaskAdmiral::instance()->queueTask(task))
            qWarning() << "task refused";
        const bool completed = QTest::qWaitFor([&] { return received.operation() != nullptr; },
                                               VtlTest::kWaitTimeoutMs);
        QObject::disconnect(connection);
        if (!completed)
            qWarning() << "task not completed in time";
        return received;
    }

    QTemporaryDir m_folder;
    // A member, so that the registered unit stays available after initTestCase returns, while the
    // scan and the tasks run.
    VtlTest::FakeNetworkUnits m_units;
};

VTL_TEST_MAIN_CORE(TstR35ModuleOverRadio)
#include "tst_r35moduleoverradio.moc"
