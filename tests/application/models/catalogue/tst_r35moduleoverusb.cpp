// ctest-labels: integration
// ctest-links: vtl_simulator
// The program's own OQT-R35 module, installed as at start-up, reaches a simulated analyzer on a
// pseudo-terminal: its device store finds the port by the model's USB identity in the
// virtual-port registry, the real validator accepts the simulator's serial number, and the admiral
// and the transfer commander log in and poll live values.
#include "ModelModules.h"
#include "SimModels.h"
#include "SimR35Analyzer.h"
#include "SimTelegramCounter.h"
#include "SimThread.h"
#include "Vtl15CagModuleFactory.h"
#include "Vtl15CagTaskAdmiral.h"
#include "Vtl15CagTaskCommanderTransfer.h"
#include "Vtl15CagUnitsTransfer.h"
#include "Vtl15CclR35.h"
#include "Vtl15CctR35Card.h"
#include "Vtl15CctR35SerialWireless.h"
#include "Vtl15CctR35TcpSocketWrapper.h"
#include "Vtl15CmgR35ModuleId.h"
#include "Vtl15CmotAnalyzerStatus.h"
#include "Vtl15CmotMeasurements.h"
#include "Vtl15CmotUnitConnect.h"
#include "Vtl15CmotUnitDisconnect.h"
#include "Vtl15IcgAnalyzerValidator.h"
#include "Vtl15IcgCommunicator.h"
#include "Vtl15IcgMainModule.h"
#include "Vtl15IctR35SerialUsb.h"
#include "Vtl15IctStorage.h"
#include "VtlTest.h"

#include <QtCore/QTemporaryDir>

using namespace Vtl15;

namespace {

constexpr quint16 kPin = 123;

} // namespace

class TstR35ModuleOverUsb : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        const QString registry = m_folder.filePath(QStringLiteral("ports"));
        qputenv("VTL_VIRTUAL_PORTS", registry.toUtf8());

        Vtl::SimOptions options;
        options.transport = Vtl::SimOptions::Transport_Pty;
        options.registryFile = registry;
        options.analyzers.first().pin = kPin;
        // The firmware the checks below were written against.
        options.analyzers.first().firmwareVersion = QStringLiteral("1.30");
        m_simulator = std::make_unique<Vtl::SimThread>(options);
        QVERIFY(m_simulator->start());

        QVERIFY(installProgramModels(false));
        Vtl15CagUnitsTransfer::instance()->attach();
    }

    void cleanupTestCase()
    {
        Vtl15CagTaskAdmiral::instance()->shutdown();
        if (m_simulator)
            m_simulator->stop();
    }

    // Installing the module installed the store with its USB serial, card, radio and TCP links.
    void moduleInstallsItsSerialLink()
    {
        Vtl15IctStorage* store = r35Store();
        QVERIFY(store);
        QCOMPARE(store->mainModule(),
                 Vtl15CagModuleFactory::instance()->moduleByName(Vtl15CmgR35ModuleId::name()));
        QCOMPARE(store->transfers().size(), 4);
        QVERIFY(qobject_cast<Vtl15IctR35SerialUsb*>(store->transfers().at(0)));
        QVERIFY(qobject_cast<Vtl15CctR35Card*>(store->transfers().at(1)));
        QVERIFY(qobject_cast<Vtl15CctR35SerialWireless*>(store->transfers().at(2)));
        QVERIFY(qobject_cast<Vtl15CctR35TcpSocketWrapper*>(store->transfers().at(3)));
    }

    void simulatorDefaultsPassTheValidators_data()
    {
        QTest::addColumn<QString>("model");
        for (const char* model : {"OQT-R35", "OQT-R43", "OQT-R57", "HQZ-R57", "OQT-R64", "OQT-R18",
                                  "OQT-R26", "OQT-R26K", "OQT-R26Kx"})
            QTest::newRow(model) << QString::fromLatin1(model);
    }

    // Without --serial the simulator plays an analyzer the program accepts.
    void simulatorDefaultsPassTheValidators()
    {
        QFETCH(QString, model);
        Vtl15IcgMainModule* module = Vtl15CagModuleFactory::instance()->moduleByName(model);
        QVERIFY(module);
        QVERIFY(module->communicator());
        const Vtl15IcgAnalyzerValidator* validator = module->communicator()->validator();
        QVERIFY(validator);
        const QString serial = QString::fromLatin1(Vtl::simModel(model).defaultSerialNumber);
        QVERIFY2(validator->isSerialNumberValid(serial), qPrintable(serial));
    }

    void scanLoginAndLivePoll()
    {
        auto* commander = qobject_cast<Vtl15CagTaskCommanderTransfer*>(
            Vtl15CagTaskAdmiral::instance()->transferCommander());
        QVERIFY(commander);
        QSignalSpy found(commander, &Vtl15CagTaskCommanderTransfer::signalAnalyzerFound);
        commander->scanModule(Vtl15CmgR35ModuleId::name(), Vtl15Imd::Medium_Usb);
        QTRY_COMPARE_WITH_TIMEOUT(found.count(), 1, VtlTest::kWaitTimeoutMs);
        const Vtl15Imd analyzer = found.at(0).at(0).value<Vtl15Imd>();
        QCOMPARE(analyzer.serial(), QStringLiteral("PA0123"));
        QCOMPARE(analyzer.module(), Vtl15CmgR35ModuleId::name());
        QCOMPARE(analyzer.medium(), Vtl15Imd::Medium_Usb);
        QCOMPARE(analyzer.firmware(), QStringLiteral("1.30"));

        // A wrong code is refused by the analyzer; the right one connects.
        Vtl15CmgTask done = run(
            Vtl15CmgTask(Vtl15CmgAnalyzerUnit(analyzer, QVariant(321)), Vtl15CmotUnitConnect()));
        QVERIFY(done.operation());
        QCOMPARE(int(done.operation()->status()), int(Status_Analyzer_AccessDenied));
        QVERIFY(!present().isValid());
        done = run(Vtl15CmgTask(Vtl15CmgAnalyzerUnit(analyzer, QVariant(int(kPin))),
                                Vtl15CmotUnitConnect()));
        QVERIFY(done.operation());
        QCOMPARE(int(done.operation()->status()), int(Status_Ok));
        QVERIFY(present().isValid());

        const Vtl::SimTelegramCounter& counter = *m_simulator->counter();
        const int before = counter.total();
        done = run(Vtl15CmgTask(present(), Vtl15CmotAnalyzerStatus()));
        QVERIFY(done.operation());
        QCOMPARE(int(done.operation()->status()), int(Status_Ok));
        done = run(Vtl15CmgTask(
            present(),
            Vtl15CmotMeasurements(Wire_L1 | Wire_L2 | Wire_L3 | Wire_N, true, false, false)));
        QVERIFY(done.operation());
        QCOMPARE(int(done.operation()->status()), int(Status_Ok));
        QVERIFY(counter.total() > before);

        auto* live =
            dynamic_cast<Vtl15CclR35*>(Vtl15CagTaskCommanderTransfer::presentLiveController());
        QVERIFY(live);
        const Vtl15CmlR35 data = live->pointData();
        QCOMPARE(data.analyzerInfo().serialNumber(), QStringLiteral("PA0123"));
        QCOMPARE(data.analyzerInfo().meterName(), QStringLiteral("OQT-R35"));
        QVERIFY(data.parameters().aggregateValues() != nullptr);

        done = run(Vtl15CmgTask(present(), Vtl15CmotUnitDisconnect(false)));
        QVERIFY(done.operation());
        QCOMPARE(int(done.operation()->status()), int(Status_Ok));
        QVERIFY(!present().isValid());
    }

private:
    static Vtl15IctStorage* r35Store()
    {
        Vtl15IcgMainModule* module =
            Vtl15CagModuleFactory::instance()->moduleByName(Vtl15CmgR35ModuleId::name());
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

    QTemporaryDir m_folder;
    std::unique_ptr<Vtl::SimThread> m_simulator;
};

VTL_TEST_MAIN_CORE(TstR35ModuleOverUsb)
#include "tst_r35moduleoverusb.moc"
