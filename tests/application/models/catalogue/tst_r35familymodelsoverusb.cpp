// ctest-labels: integration
// ctest-links: vtl_simulator
// The program's own modules of the R35-family models, installed as at start-up with the R82
// switch, reach simulated analyzers of their models on pseudo-terminals: each device store finds
// its port by the model's USB identity, the model's link logs in and reads the state in the
// model's status layout, and the model's spooler serves (or refuses) what the model has.
#include "ModelModules.h"
#include "SimModels.h"
#include "SimR35Identity.h"
#include "SimThread.h"
#include "Vtl15CagModuleFactory.h"
#include "Vtl15CagTaskAdmiral.h"
#include "Vtl15CagTaskCommanderTransfer.h"
#include "Vtl15CagUnitsTransfer.h"
#include "Vtl15CclR35.h"
#include "Vtl15CctHQZR57SerialUsb.h"
#include "Vtl15CctR43SerialUsb.h"
#include "Vtl15CctR57SerialUsb.h"
#include "Vtl15CctR64SerialUsb.h"
#include "Vtl15CctR69SerialUsb.h"
#include "Vtl15CctR82SerialUsb.h"
#include "Vtl15CmotAnalyzerStatus.h"
#include "Vtl15CmotInterharmonics.h"
#include "Vtl15CmotUnitConnect.h"
#include "Vtl15CmotUnitDisconnect.h"
#include "Vtl15CmotWiFiConfigRead.h"
#include "Vtl15CmotWiFiConfigWrite.h"
#include "Vtl15IcgCommunicator.h"
#include "Vtl15IcgMainModule.h"
#include "Vtl15IctR35SerialUsb.h"
#include "Vtl15IctStorage.h"
#include "Vtl15ImtcCapabilities.h"
#include "VtlTest.h"

#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>

using namespace Vtl15;

namespace {

// The login code of both sides: initTestCase gives it to each simulated analyzer, and model()
// sends it with the connect task.
constexpr quint16 kPin = 123;

// The models that get a simulated analyzer. Each model named in model_data must also be here,
// since otherwise nothing answers that row's scan and it times out.
const QStringList& models()
{
    static const QStringList kModels{QStringLiteral("OQT-R43"), QStringLiteral("OQT-R57"),
                                     QStringLiteral("HQZ-R57"), QStringLiteral("OQT-R64"),
                                     QStringLiteral("OQT-R69"), QStringLiteral("OQT-R82")};
    return kModels;
}

// The store's single link, when it is of the model's own class.
bool isModelLink(const QString& model, Vtl15Ict* link)
{
    // The cast gives null for a link of another class, and null converts to false. It would also
    // accept a class derived from the named one, so model() compares the base classes as well.
    if (model == QLatin1String("OQT-R43"))
        return qobject_cast<Vtl15CctR43SerialUsb*>(link);
    if (model == QLatin1String("OQT-R57"))
        return qobject_cast<Vtl15CctR57SerialUsb*>(link);
    if (model == QLatin1String("HQZ-R57"))
        return qobject_cast<Vtl15CctHQZR57SerialUsb*>(link);
    if (model == QLatin1String("OQT-R64"))
        return qobject_cast<Vtl15CctR64SerialUsb*>(link);
    if (model == QLatin1String("OQT-R69"))
        return qobject_cast<Vtl15CctR69SerialUsb*>(link);
    if (model == QLatin1String("OQT-R82"))
        return qobject_cast<Vtl15CctR82SerialUsb*>(link);
    // A model without a branch above ends here, so a new row in model_data needs its own link
    // class added or its link check fails.
    return false;
}

} // namespace

// One simulator and one installation of the modules serve every row. Each row scans for its model,
// connects, polls and disconnects, and the present unit it works on is shared by the whole
// process, so a row has to end with no unit present.
class TstR35FamilyModelsOverUsb : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        // The simulator and the program's port search meet through this one file, so the
        // environment variable and the simulator's options must name the same path.
        const QString registry = m_folder.filePath(QStringLiteral("ports"));
        qputenv("VTL_VIRTUAL_PORTS", registry.toUtf8());

        Vtl::SimOptions options;
        options.transport = Vtl::SimOptions::Transport_Pty;
        options.registryFile = registry;
        // Dropping whatever analyzers the options start with leaves exactly one for each model,
        // which the count of 1 after each scan relies on.
        options.analyzers.clear();
        for (const QString& model : models()) {
            Vtl::SimR35Identity identity;
            identity.model = model;
            identity.serialNumber = QString::fromLatin1(Vtl::simModel(model).defaultSerialNumber);
            identity.pin = kPin;
            options.analyzers << identity;
        }
        m_simulator = std::make_unique<Vtl::SimThread>(options);
        QVERIFY(m_simulator->start());

        QVERIFY(installProgramModels(true));
        Vtl15CagUnitsTransfer::instance()->attach();
    }

    void cleanupTestCase()
    {
        // The admiral stops first, while the analyzers can still answer a task that is under way.
        // The simulator is null when initTestCase failed before creating it, because this slot
        // runs even then.
        Vtl15CagTaskAdmiral::instance()->shutdown();
        if (m_simulator)
            m_simulator->stop();
    }

    void model_data()
    {
        // The wiFi column decides both the number of links and whether the Wi-Fi settings are
        // exchanged or refused; interharmonics decides whether the operation must be listed or
        // refused.
        QTest::addColumn<QString>("model");
        QTest::addColumn<bool>("wiFi");
        QTest::addColumn<bool>("interharmonics");
        // The link's bases below the family's USB serial link, nearest first.
        QTest::addColumn<QString>("linkBases");
        QTest::newRow("R43") << "OQT-R43" << false << true << "Vtl15::Vtl15IctR43SerialUsb";
        QTest::newRow("R57") << "OQT-R57" << false << false << "Vtl15::Vtl15IctR57SerialUsb";
        // The HQZ-R57's link builds on the R57's, and those of the R69 and R82 on the R43's, so
        // these rows name two bases. They are compared as one string, so order and the single
        // space between the names matter.
        QTest::newRow("HQZ-R57") << "HQZ-R57" << false << false
                                 << "Vtl15::Vtl15IctHQZR57SerialUsb Vtl15::Vtl15IctR57SerialUsb";
        QTest::newRow("R64") << "OQT-R64" << true << true << "Vtl15::Vtl15IctR64SerialUsb";
        QTest::newRow("R69") << "OQT-R69" << true << true
                             << "Vtl15::Vtl15IctR69SerialUsb Vtl15::Vtl15IctR43SerialUsb";
        QTest::newRow("R82") << "OQT-R82" << true << true
                             << "Vtl15::Vtl15IctR82SerialUsb Vtl15::Vtl15IctR43SerialUsb";
    }

    // Found over its store's link, connected with its code, its status polled; the Wi-Fi module
    // written and read back where the model has one; interharmonics refused by the admiral where
    // the model's live set lacks them.
    void model()
    {
        QFETCH(QString, model);
        QFETCH(bool, wiFi);
        QFETCH(bool, interharmonics);
        QFETCH(QString, linkBases);

        Vtl15IcgMainModule* module = Vtl15CagModuleFactory::instance()->moduleByName(model);
        QVERIFY(module);
        QVERIFY(module->communicator());
        Vtl15IctStorage* store = module->communicator()->storage();
        QVERIFY(store);
        QCOMPARE(store->mainModule(), module);
        // The USB serial link first, then the radio link, the GSM link, with Wi-Fi the Wi-Fi link,
        // then the card.
        QCOMPARE(store->transfers().size(), wiFi ? 5 : 4);
        QVERIFY(isModelLink(model, store->transfers().at(0)));
        QList<Vtl15Imd::Medium> media;
        for (Vtl15Ict* link : store->transfers())
            media << link->capabilities()->medium();
        QList<Vtl15Imd::Medium> expected{Vtl15Imd::Medium_Usb, Vtl15Imd::Medium_Radio,
                                         Vtl15Imd::Medium_GSM, Vtl15Imd::Medium_SDCard};
        // Index 3 is the card's place, so the insertion gives Usb, Radio, GSM, WiFi, SDCard and
        // keeps the card last.
        if (wiFi)
            expected.insert(3, Vtl15Imd::Medium_WiFi);
        QCOMPARE(media, expected);
        QStringList bases;
        // The walk starts above the link's own class and stops before the family's link, which is
        // not listed. A link outside the family would run on to the null after QObject, and the
        // extra names would fail the comparison.
        for (const QMetaObject* base = store->transfers().at(0)->metaObject()->superClass();
             base && base != &Vtl15IctR35SerialUsb::staticMetaObject; base = base->superClass())
            bases << QString::fromLatin1(base->className());
        QCOMPARE(bases.join(QLatin1Char(' ')), linkBases);

        auto* commander = qobject_cast<Vtl15CagTaskCommanderTransfer*>(
            Vtl15CagTaskAdmiral::instance()->transferCommander());
        QVERIFY(commander);
        // The spy has to exist before the scan starts, since it records only signals emitted after
        // its creation.
        QSignalSpy found(commander, &Vtl15CagTaskCommanderTransfer::signalAnalyzerFound);
        commander->scanModule(model, Vtl15Imd::Medium_Usb);
        // This runs the event loop until the signal arrives or the time is up, so a result
        // delivered from another thread can get through.
        QTRY_COMPARE_WITH_TIMEOUT(found.count(), 1, VtlTest::kWaitTimeoutMs);
        const Vtl15Imd analyzer = found.at(0).at(0).value<Vtl15Imd>();
        QCOMPARE(analyzer.serial(), QString::fromLatin1(Vtl::simModel(model).defaultSerialNumber));
        QCOMPARE(analyzer.module(), model);
        QCOMPARE(analyzer.medium(), Vtl15Imd::Medium_Usb);

        // The scan's descriptor and the code together make the unit to connect to. The later tasks
        // are addressed to present(), which is valid only once this one has succeeded.
        Vtl15CmgTask done = run(Vtl15CmgTask(Vtl15CmgAnalyzerUnit(analyzer, QVariant(int(kPin))),
                                             Vtl15CmotUnitConnect()));
        // run() returns a task without an operation when it was refused or timed out, so the
        // pointer is checked before each status is read.
        QVERIFY(done.operation());
        QCOMPARE(int(done.operation()->status()), int(Status_Ok));
        QVERIFY(present().isValid());

        done = run(Vtl15CmgTask(present(), Vtl15CmotAnalyzerStatus()));
        QVERIFY(done.operation());
        QCOMPARE(int(done.operation()->status()), int(Status_Ok));
        // The poll's values are not taken from the finished task but from the live controller of
        // the present connection, which must be of the R35 family.
        auto* live =
            dynamic_cast<Vtl15CclR35*>(Vtl15CagTaskCommanderTransfer::presentLiveController());
        QVERIFY(live);
        QCOMPARE(live->pointData().analyzerStatus().serialNumber(), analyzer.serial());
        // Each model name in the rows has seven characters, so left(7) keeps it whole; a longer
        // one such as OQT-R35B would be cut to OQT-R35.
        QCOMPARE(live->pointData().analyzerInfo().meterName(), model.left(7));

        if (wiFi) {
            Vtl15CmotWiFiConfigWrite write;
            write.setSsid(QStringLiteral("site-net"));
            write.setDhcp(true);
            write.setPort(4001);
            done = run(Vtl15CmgTask(present(), write));
            QVERIFY(done.operation());
            QCOMPARE(int(done.operation()->status()), int(Status_Ok));
            // The settings are read with a new operation object, so values that match cannot be
            // left over from the one that wrote them.
            done = run(Vtl15CmgTask(present(), Vtl15CmotWiFiConfigRead()));
            QVERIFY(done.operation());
            QCOMPARE(int(done.operation()->status()), int(Status_Ok));
            const auto* read = dynamic_cast<const Vtl15CmotWiFiConfigRead*>(done.operation());
            QVERIFY(read);
            QCOMPARE(read->ssid(), QStringLiteral("site-net"));
            QVERIFY(read->dhcp());
            QCOMPARE(read->port(), 4001);
        } else {
            // The expected warning must be announced before the call that logs it, and the test
            // also fails if it never comes. The pattern ends after the colon, so any operation
            // name may follow.
            QTest::ignoreMessage(QtWarningMsg,
                                 QRegularExpression(QStringLiteral("^Operation not supported: ")));
            QVERIFY(!Vtl15CagTaskAdmiral::instance()->queueTask(
                Vtl15CmgTask(present(), Vtl15CmotWiFiConfigRead())));
        }

        const Vtl15CmgTask harmonics(present(), Vtl15CmotInterharmonics(Wire_L1));
        if (interharmonics) {
            // Where the model has interharmonics only the spooler's list is checked; the task
            // built above is not sent.
            QVERIFY(store->taskSpooler()->supportedOperations().contains(
                Vtl15Imo::Operation_Interharmonics));
        } else {
            QTest::ignoreMessage(QtWarningMsg,
                                 QRegularExpression(QStringLiteral("^Operation not supported: ")));
            QVERIFY(!Vtl15CagTaskAdmiral::instance()->queueTask(harmonics));
        }

        done = run(Vtl15CmgTask(present(), Vtl15CmotUnitDisconnect(false)));
        QVERIFY(done.operation());
        QCOMPARE(int(done.operation()->status()), int(Status_Ok));
        QVERIFY(!present().isValid());
    }

private:
    static Vtl15CmgAnalyzerUnit present()
    {
        // Read anew for each task, because connecting and disconnecting change the unit.
        return Vtl15CagUnitsTransfer::instance()->presentUnit();
    }

    // Queues the task with the admiral and waits for its completion on this thread.
    Vtl15CmgTask run(const Vtl15CmgTask& task)
    {
        Vtl15CmgTask received;
        // Connected before the task is queued, so a quick completion cannot be missed. The lambda
        // holds references to locals of this call.
        const QMetaObject::Connection connection = QObject::connect(
            Vtl15CagTaskAdmiral::instance(), &Vtl15CagTaskAdmiral::signalTaskCompleted, this,
            [&](const Vtl15CmgTask& completed) {
                // Completions of other tasks are ignored, so only the queued task can end the
                // wait.
                if (completed.id() == task.id())
                    received = completed;
            });
        // A refusal only logs a warning here; the wait below then runs its full time and the
        // caller gets the empty task.
        if (!Vtl15CagTaskAdmiral::instance()->queueTask(task))
            qWarning() << "task refused";
        const bool completed = QTest::qWaitFor([&] { return received.operation() != nullptr; },
                                               VtlTest::kWaitTimeoutMs);
        // Disconnected on success and on timeout alike, because a late completion would otherwise
        // write to locals that are gone.
        QObject::disconnect(connection);
        if (!completed)
            qWarning() << "task not completed in time";
        return received;
    }

    // Declared before the simulator and so destroyed after it: the folder with the port registry
    // outlasts the analyzers entered there.
    QTemporaryDir m_folder;
    std::unique_ptr<Vtl::SimThread> m_simulator;
};

VTL_TEST_MAIN_CORE(TstR35FamilyModelsOverUsb)
#include "tst_r35familymodelsoverusb.moc"
