// ctest-labels: integration
// ctest-links: vtl_testr35module vtl_simulator
#include "FakeSettingsDocuments.h"
#include "FakeSettingsWithNorms.h"
#include "R35TestModule.h"
#include "SimR35Analyzer.h"
#include "SimThread.h"
#include "Vtl15Action.h"
#include "Vtl15CagModuleFactory.h"
#include "Vtl15CagTaskAdmiral.h"
#include "Vtl15CagTaskCommanderTransfer.h"
#include "Vtl15CagUnitsTransfer.h"
#include "Vtl15CclR35.h"
#include "Vtl15CctR35TaskSpooler.h"
#include "Vtl15CenNormStreamer.h"
#include "Vtl15CmotAnalyzerControl.h"
#include "Vtl15CmotAnalyzerStatus.h"
#include "Vtl15CmotDirectoryChange.h"
#include "Vtl15CmotDirectoryList.h"
#include "Vtl15CmotDiskFormat.h"
#include "Vtl15CmotFileRead.h"
#include "Vtl15CmotFileRemove.h"
#include "Vtl15CmotLogUpdate.h"
#include "Vtl15CmotMassStorageEnter.h"
#include "Vtl15CmotMeasurements.h"
#include "Vtl15CmotPhasor.h"
#include "Vtl15CmotSMSAlarmRead.h"
#include "Vtl15CmotSMSAlarmWrite.h"
#include "Vtl15CmotTimePlot.h"
#include "Vtl15CmotUnitConnect.h"
#include "Vtl15CmotUnitDisconnect.h"
#include "Vtl15CpsControl.h"
#include "Vtl15IctR35SerialUsb.h"
#include "VtlTest.h"

#include <QtCore/QDir>
#include <QtCore/QDirIterator>
#include <QtCore/QElapsedTimer>
#include <QtCore/QTemporaryDir>

#include <memory>

using namespace Vtl15;
using Vtl::SimR35Analyzer;

namespace {

const QString kModule = QStringLiteral("OQT-R35");
// The link's answer wait in these tests; the counts of sends and repeats stay those of
// production.
constexpr int kTestAnswerTimeoutMs = 100;
constexpr quint16 kPin = 123;

} // namespace

// An R35 analyzer on a pseudo-terminal, end to end: found by its USB identity through the real
// device store, connected with its PIN through the admiral and the transfer commander, polled
// live, controlled, and disconnected; a silent analyzer ends a poll with a status.
class TstVtl15CctR35Storage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_registry.isValid());
        QVERIFY(m_card.isValid());
        qputenv("VTL_VIRTUAL_PORTS", m_registry.filePath("ports").toUtf8());
        // The simulated analyzer enters its pseudo-terminal under the model's USB identity; its
        // card starts empty.
        Vtl::SimOptions options;
        options.transport = Vtl::SimOptions::Transport_Pty;
        options.registryFile = m_registry.filePath("ports");
        m_identity.serialNumber = QStringLiteral("R35001");
        m_identity.firmwareVersion = QStringLiteral("1.30");
        m_identity.hardwareVersion = QStringLiteral("B");
        m_identity.pin = kPin;
        options.analyzers = {m_identity};
        m_simulator = std::make_unique<Vtl::SimThread>(options);
        QVERIFY(m_simulator->start());
        simulated()->setCardFolder(m_card.path());

        Vtl15CagModuleFactory::instance()->installModule(&m_module);
        // The USB serial link, the card link, the radio link and the TCP wrapper.
        QCOMPARE(m_module.store().transfers().size(), 4);
        link()->setAnswerTimeoutMs(kTestAnswerTimeoutMs);
        Vtl15CagUnitsTransfer::instance()->attach();
        // The session reads a recording command from the edited document's control section.
        Vtl15IasSettingsDocuments::setInstalled(&m_documents);
    }

    void cleanupTestCase()
    {
        Vtl15CagTaskAdmiral::instance()->shutdown();
        Vtl15IasSettingsDocuments::setInstalled(nullptr);
        Vtl15CagModuleFactory::instance()->removeModule(&m_module);
        m_simulator->stop();
    }

    // Each test starts from an analyzer with an empty card that is stopped and answers
    // everything, whichever tests ran before it.
    void init()
    {
        simulated()->setAnalyzerState(1);
        simulated()->setFormatStepPercent(SimR35Analyzer::kFormatStepPercent);
        m_simulator->faults()->clear();
        Vtl15IasSettingsDocuments::setInstalled(&m_documents);
        spooler()->files().setFormatPollIntervalMs(1);
        simulated()->setIdentity(m_identity);
        // The card as a format leaves it: the points' folders, empty.
        QVERIFY(QDir(m_card.path()).removeRecursively());
        for (int number = 1; number <= 4; ++number)
            QVERIFY(QDir().mkpath(m_card.path() + QStringLiteral("/POINT%1").arg(number)));
    }

    void scanFindsTheAnalyzerByItsUsbIdentity()
    {
        // A connected analyzer's port is taken: the scan looks at free ports.
        ensureDisconnected();
        m_analyzer = Vtl15Imd();
        scan();
        QCOMPARE(m_analyzer.serial(), QStringLiteral("R35001"));
        QCOMPARE(m_analyzer.module(), kModule);
        QCOMPARE(m_analyzer.medium(), Vtl15Imd::Medium_Usb);
        QCOMPARE(m_analyzer.firmware(), QStringLiteral("1.30"));
        QVERIFY(m_module.store().accepts(m_analyzer));
    }

    void connect_data()
    {
        QTest::addColumn<int>("pin");
        QTest::addColumn<int>("wireState");
        QTest::addColumn<int>("status");
        QTest::newRow("wrong PIN") << 321 << 1 << int(Status_Analyzer_AccessDenied);
        QTest::newRow("no card") << 123 << 4 << int(Status_Analyzer_Card_NotPresent);
        QTest::newRow("right PIN") << 123 << 1 << int(Status_Ok);
    }

    // Login with the unit's access code, then the state check.
    void connect()
    {
        QFETCH(int, pin);
        QFETCH(int, wireState);
        QFETCH(int, status);
        ensureDisconnected();
        scan();
        simulated()->setAnalyzerState(wireState);
        const Vtl15CmgTask done = run(
            Vtl15CmgTask(Vtl15CmgAnalyzerUnit(m_analyzer, QVariant(pin)), Vtl15CmotUnitConnect()));
        QVERIFY(done.operation());
        QCOMPARE(int(done.operation()->status()), status);
        const Vtl15CmgAnalyzerUnit present = Vtl15CagUnitsTransfer::instance()->presentUnit();
        QCOMPARE(present.isValid(), status == Status_Ok);
    }

    // The measurements tab's tick and the status window's poll fill the point data; the live
    // screens' requests never wait while a poll writes them.
    void livePollsFillThePointData()
    {
        ensureConnected();
        for (const Vtl15Imo* poll :
             std::initializer_list<const Vtl15Imo*>{&m_measurements, &m_timePlot, &m_status}) {
            const Vtl15CmgTask done = run(Vtl15CmgTask(present(), *poll));
            QVERIFY(done.operation());
            QCOMPARE(int(done.operation()->status()), int(Status_Ok));
        }
        auto* live =
            dynamic_cast<Vtl15CclR35*>(Vtl15CagTaskCommanderTransfer::presentLiveController());
        QVERIFY(live);
        const Vtl15CmlR35 data = live->pointData();
        QCOMPARE(data.analyzerInfo().serialNumber(), QStringLiteral("R35001"));
        QCOMPARE(data.analyzerInfo().meterName(), QStringLiteral("OQT-R35"));
        QVERIFY(data.parameters().aggregateValues() != nullptr);

        live->pointDataLock().lockForWrite();
        QTest::ignoreMessage(QtWarningMsg, "unable to lock for read");
        QCOMPARE(live->requestMeasurements(), Status_NotReady);
        live->pointDataLock().unlock();
        QTest::ignoreMessage(QtWarningMsg, "no adapter");
        QCOMPARE(live->requestMeasurements(), Status_NoResources);
    }

    // From the installation-check firmware on (the analyzer has 1.30), the phasor poll is three
    // exchanges: aggregate values, phasor, installation check.
    void phasorWithInstallationCheck()
    {
        ensureConnected();
        const int before = receivedCount();
        const Vtl15CmgTask done =
            run(Vtl15CmgTask(present(), Vtl15CmotPhasor(Wire_L1 | Wire_L2 | Wire_L3, true)));
        QVERIFY(done.operation());
        QCOMPARE(int(done.operation()->status()), int(Status_Ok));
        QList<int> identifiers;
        for (const QByteArray& frame : simulated()->received().mid(before))
            identifiers << SimR35Analyzer::identifierOf(frame);
        QCOMPARE(
            identifiers,
            (QList<int>{
                Vtl15CmtR35ProtocolConsts::TelegramIdentifier_Measurements_AggregatePhase,
                Vtl15CmtR35ProtocolConsts::TelegramIdentifier_Measurements_Phasor,
                Vtl15CmtR35ProtocolConsts::TelegramIdentifier_Settings_InstallationCorrectness}));
    }

    void control_data()
    {
        QTest::addColumn<int>("errorCode");
        QTest::addColumn<int>("status");
        QTest::newRow("accepted") << 6 << int(Status_Ok);
        QTest::newRow("memory full") << 36 << int(Status_Analyzer_ResourceFull);
        QTest::newRow("schedule passed") << 39 << int(Status_Analyzer_SchedulerTimePassed);
        QTest::newRow("probe detection") << 25 << int(Status_Analyzer_AutoProbesDetectionError);
        QTest::newRow("other refusal") << 32 << int(Status_ArgumentInvalid);
    }

    // The analyzer's refusal of a start becomes the status of the control table.
    void control()
    {
        QFETCH(int, errorCode);
        QFETCH(int, status);
        ensureConnected();
        // The analyzer's answer to the recording control carries the error code.
        addFault(
            QStringLiteral("error:%1@%2*1")
                .arg(errorCode)
                .arg(Vtl15CmtR35ProtocolConsts::TelegramIdentifier_Settings_RegistrationControl));
        m_documents.documents[0].control().setAction(Action_Start);
        const Vtl15CmgTask done = run(Vtl15CmgTask(
            present(), Vtl15CmotAnalyzerControl(false, true, Vtl15CmgMeasurementPointNumber())));
        QVERIFY(done.operation());
        QCOMPARE(int(done.operation()->status()), status);
    }

    // Into a folder, list it, read a file of ten blocks, remove it.
    void filesThroughTheLink()
    {
        ensureConnected();
        QByteArray recording(10 * 4096, Qt::Uninitialized);
        for (int i = 0; i < recording.size(); ++i)
            recording[i] = char(i * 7 + i / 4096);
        setFile(QStringLiteral("/POINT1/DATA.PQR"), recording);
        QVERIFY(QDir(m_card.path()).mkpath(QStringLiteral("POINT1/SUB")));

        Vtl15CmgTask done = run(Vtl15CmgTask(present(), Vtl15CmotDirectoryChange("/POINT1")));
        QVERIFY(done.operation());
        QCOMPARE(int(done.operation()->status()), int(Status_Ok));

        done = run(Vtl15CmgTask(present(), Vtl15CmotDirectoryList()));
        QVERIFY(done.operation());
        QCOMPARE(int(done.operation()->status()), int(Status_Ok));
        const auto* list = static_cast<const Vtl15CmotDirectoryList*>(done.operation());
        QCOMPARE(list->entries().size(), 2);
        QCOMPARE(list->entries().at(0).path(), QStringLiteral("/POINT1/DATA.PQR"));
        QCOMPARE(list->entries().at(0).size(), qint64(recording.size()));
        QVERIFY(list->entries().at(1).isDirectory());
        QCOMPARE(list->entries().at(1).path(), QStringLiteral("/POINT1/SUB"));

        const int before = receivedCount();
        done = run(Vtl15CmgTask(present(), Vtl15CmotFileRead("DATA.PQR", 0, 10)));
        QVERIFY(done.operation());
        QCOMPARE(int(done.operation()->status()), int(Status_Ok));
        QCOMPARE(static_cast<const Vtl15CmotFileRead*>(done.operation())->data(), recording);
        QList<int> perContainer;
        for (const QByteArray& frame : simulated()->received().mid(before)) {
            QCOMPARE(SimR35Analyzer::identifierOf(frame),
                     int(Vtl15CmtR35ProtocolConsts::TelegramIdentifier_Other_Transport));
            perContainer << innerFrames(frame);
        }
        QCOMPARE(perContainer, (QList<int>{3, 3, 3, 1}));

        done = run(Vtl15CmgTask(present(), Vtl15CmotFileRemove("DATA.PQR", true)));
        QVERIFY(done.operation());
        QCOMPARE(int(done.operation()->status()), int(Status_Ok));
        QVERIFY(!files().contains(QStringLiteral("/POINT1/DATA.PQR")));
    }

    // A name the card's 8.3 form cannot hold is refused before anything is sent: a cut suffix
    // would name another file.
    void longSuffixRefused()
    {
        ensureConnected();
        setFile(QStringLiteral("/POINT1/DATA.PQR"), "keep");
        const int before = receivedCount();
        const Vtl15CmgTask done =
            run(Vtl15CmgTask(present(), Vtl15CmotFileRemove("DATA.PQRX", true)));
        QVERIFY(done.operation());
        QCOMPARE(int(done.operation()->status()), int(Status_ArgumentInvalid));
        QCOMPARE(receivedCount(), before);
        QVERIFY(files().contains(QStringLiteral("/POINT1/DATA.PQR")));
    }

    void format_data()
    {
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("polls");
        QTest::newRow("completes") << 25 << int(Status_Ok) << 4;
        QTest::newRow("never completes") << 0 << int(Status_TimedOut) << 100;
    }

    // The format is polled until it reports 100 percent, at most 100 times.
    void format()
    {
        QFETCH(int, step);
        QFETCH(int, status);
        QFETCH(int, polls);
        ensureConnected();
        simulated()->setFormatStepPercent(step);
        const int before = receivedCount();
        const Vtl15CmgTask done = run(Vtl15CmgTask(present(), Vtl15CmotDiskFormat(false)));
        QVERIFY(done.operation());
        QCOMPARE(int(done.operation()->status()), status);
        int progressPolls = 0;
        for (const QByteArray& frame : simulated()->received().mid(before)) {
            if (SimR35Analyzer::identifierOf(frame)
                == int(Vtl15CmtR35ProtocolConsts::TelegramIdentifier_Settings_OperationProgress))
                ++progressPolls;
        }
        QCOMPARE(progressPolls, polls);
        QVERIFY(files().isEmpty());
    }

    // A format is sent only to an analyzer whose firmware text the model reads; another text
    // leaves the card as it was.
    void formatNeedsAFirmwareTextOfTheModel()
    {
        ensureDisconnected();
        Vtl::SimR35Identity unreadable = m_identity;
        unreadable.firmwareVersion = QStringLiteral("1.3a");
        simulated()->setIdentity(unreadable);
        ensureConnected();
        QCOMPARE(present().medium().firmware(), QStringLiteral("1.3a"));
        setFile(QStringLiteral("/POINT1/DATA.PQR"), "recorded");
        const int before = receivedCount();
        const Vtl15CmgTask done = run(Vtl15CmgTask(present(), Vtl15CmotDiskFormat(false)));
        QVERIFY(done.operation());
        QCOMPARE(int(done.operation()->status()), int(Status_ArgumentInvalid));
        QCOMPARE(receivedCount(), before);
        QCOMPARE(files(), QStringList{QStringLiteral("/POINT1/DATA.PQR")});
        ensureDisconnected();
    }

    void formatKeepsTheNormFiles_data()
    {
        QTest::addColumn<QList<int>>("withNorm");
        QTest::newRow("every point has its norm") << QList<int>{1, 2, 3, 4};
        QTest::newRow("a point lacks its norm") << QList<int>{1, 2, 4};
        QTest::newRow("one point has its norm") << QList<int>{2};
        QTest::newRow("no point has its norm") << QList<int>{};
    }

    // A format that keeps the norms reads every point's norm file first and writes each back
    // after the format to the point it came from, whatever the analyzer's settings say of the
    // point's EN 50160 recording; a point that had none stays without. The recordings go either
    // way.
    void formatKeepsTheNormFiles()
    {
        QFETCH(QList<int>, withNorm);
        ensureConnected();
        simulated()->setFormatStepPercent(50);
        const QString normFile = QStringLiteral("NORM.CFG");
        auto normPath = [&normFile](int number) {
            return QStringLiteral("/POINT%1/").arg(number) + normFile;
        };
        for (int number : withNorm) {
            setFile(normPath(number),
                    Vtl15CenNormStreamer::encodePayload(QStringLiteral("EN 50160 #%1").arg(number),
                                                        QByteArray("definition of point ")
                                                            + QByteArray::number(number)));
        }
        setFile(QStringLiteral("/POINT1/20260101/26010100.PQR"), "recorded");
        // The analyzer's settings evaluate points 1 and 3 against their norms; the norm files of
        // the others go back all the same.
        FakeSettingsWithNorms documents;
        for (int number = 1; number <= 4; ++number)
            documents.at(Vtl15CenNormStreamer::kSourceAnalyzer, number).en50160 = number % 2 == 1;
        Vtl15IasSettingsDocuments::setInstalled(&documents);
        const Vtl15CmgTask done = run(Vtl15CmgTask(present(), Vtl15CmotDiskFormat(true)));
        Vtl15IasSettingsDocuments::setInstalled(&m_documents);
        QVERIFY(done.operation());
        QCOMPARE(int(done.operation()->status()), int(Status_Ok));
        QVERIFY(!Vtl15CenNormStreamer::isBackupActive());
        QStringList expected;
        for (int number : withNorm)
            expected << normPath(number);
        QStringList left = files();
        left.sort();
        QCOMPARE(left, expected);
        for (int number : withNorm) {
            QString name;
            QByteArray definition;
            QFile written(m_card.path() + normPath(number));
            QVERIFY(written.open(QIODevice::ReadOnly));
            QVERIFY(Vtl15CenNormStreamer::decodePayload(written.readAll(), name, definition));
            QCOMPARE(name, QStringLiteral("EN 50160 #%1").arg(number));
            QCOMPARE(definition, QByteArray("definition of point ") + QByteArray::number(number));
        }
    }

    void logUpdate()
    {
        ensureConnected();
        const Vtl15CmgTask done =
            run(Vtl15CmgTask(present(), Vtl15CmotLogUpdate({Vtl15CmgMeasurementPointNumber()})));
        QVERIFY(done.operation());
        QCOMPARE(int(done.operation()->status()), int(Status_Ok));
        QCOMPARE(SimR35Analyzer::identifierOf(simulated()->received().constLast()),
                 int(Vtl15CmtR35ProtocolConsts::TelegramIdentifier_Other_ConfirmDataRemoval));
    }

    // The SMS list is read, and written as read-modify-write: entries the operation does not
    // carry keep the analyzer's values; more entries than the analyzer holds write nothing.
    void smsListReadModifiedWritten()
    {
        ensureConnected();
        Vtl15CmsR35GsmAlarmList alarms;
        alarms.setCount(4);
        for (int i = 0; i < 4; ++i) {
            alarms.setNumber(i, QStringLiteral("+4860000000%1").arg(i));
            alarms.setActive(i, i % 2 == 0);
        }
        simulated()->setGsmAlarms(alarms);

        Vtl15CmgTask done = run(Vtl15CmgTask(present(), Vtl15CmotSMSAlarmRead()));
        QVERIFY(done.operation());
        QCOMPARE(int(done.operation()->status()), int(Status_Ok));
        const auto* read = static_cast<const Vtl15CmotSMSAlarmRead*>(done.operation());
        QCOMPARE(read->count(), 4);
        QCOMPARE(read->number(2), QStringLiteral("+48600000002"));
        QVERIFY(read->isActive(2));

        Vtl15CmotSMSAlarmWrite write;
        write.append(QStringLiteral("+48111"), false);
        write.append(QStringLiteral("+48222"), true);
        done = run(Vtl15CmgTask(present(), write));
        QVERIFY(done.operation());
        QCOMPARE(int(done.operation()->status()), int(Status_Ok));
        const Vtl15CmsR35GsmAlarmList written = simulated()->gsmAlarms();
        QCOMPARE(written.number(0), QStringLiteral("+48111"));
        QVERIFY(!written.isActive(0));
        QCOMPARE(written.number(1), QStringLiteral("+48222"));
        QCOMPARE(written.number(3), QStringLiteral("+48600000003"));

        Vtl15CmotSMSAlarmWrite tooMany;
        for (int i = 0; i < 5; ++i)
            tooMany.append(QStringLiteral("+4800%1").arg(i), true);
        done = run(Vtl15CmgTask(present(), tooMany));
        QVERIFY(done.operation());
        QCOMPARE(int(done.operation()->status()), int(Status_ArgumentInvalid));
        QCOMPARE(simulated()->gsmAlarms().number(0), QStringLiteral("+48111"));
    }

    // A silent analyzer ends the poll after the counted repeats, and the unit is disconnected.
    void silentAnalyzerEndsThePoll()
    {
        ensureConnected();
        addFault(QStringLiteral("silence*1000"));
        QElapsedTimer clock;
        clock.start();
        const Vtl15CmgTask done = run(Vtl15CmgTask(present(), m_measurements));
        QVERIFY(done.operation());
        QCOMPARE(int(done.operation()->status()), int(Status_TimedOut));
        QVERIFY(clock.elapsed() < 30 * kTestAnswerTimeoutMs + 5000);
        QTRY_VERIFY_WITH_TIMEOUT(!Vtl15CagUnitsTransfer::instance()->presentUnit().isValid(),
                                 VtlTest::kWaitTimeoutMs);
    }

    // A disconnect ends the session with a logout.
    void disconnectLogsOut()
    {
        ensureConnected();
        const Vtl15CmgTask done = run(Vtl15CmgTask(present(), Vtl15CmotUnitDisconnect(false)));
        QVERIFY(done.operation());
        QCOMPARE(int(done.operation()->status()), int(Status_Ok));
        QCOMPARE(SimR35Analyzer::identifierOf(simulated()->received().constLast()),
                 int(Vtl15CmtR35ProtocolConsts::TelegramIdentifier_Settings_Logout));
        QVERIFY(!Vtl15CagUnitsTransfer::instance()->presentUnit().isValid());
    }

private:
    SimR35Analyzer* simulated() const { return m_simulator->analyzer(); }
    int receivedCount() const { return simulated()->received().size(); }

    // A fault of the simulator's notation ("silence*1000") on the frames to come.
    void addFault(const QString& text)
    {
        Vtl::SimFault fault;
        QVERIFY2(Vtl::SimFault::parse(text, &fault), qPrintable(text));
        m_simulator->faults()->add(fault);
    }

    // The files of the analyzer's card by their absolute paths on the card ("/POINT1/A.PQR").
    QStringList files() const
    {
        QStringList paths;
        QDirIterator it(m_card.path(), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            paths << it.next().mid(m_card.path().size());
        return paths;
    }

    void setFile(const QString& path, const QByteArray& bytes)
    {
        const QFileInfo info(m_card.path() + path);
        QFile file(info.filePath());
        if (!QDir().mkpath(info.path()) || !file.open(QIODevice::WriteOnly)
            || file.write(bytes) != bytes.size())
            qWarning() << "unable to write" << info.filePath();
    }

    static Vtl15CagTaskCommanderTransfer* transfer()
    {
        return qobject_cast<Vtl15CagTaskCommanderTransfer*>(
            Vtl15CagTaskAdmiral::instance()->transferCommander());
    }

    Vtl15IctR35SerialUsb* link()
    {
        return qobject_cast<Vtl15IctR35SerialUsb*>(m_module.store().transfers().value(0));
    }

    // The frames a container's payload holds.
    static int innerFrames(const QByteArray& container)
    {
        int count = 0;
        for (int at = 4; at + 2 <= container.size() - 2;) {
            const int size = int(uchar(container.at(at))) | (int(uchar(container.at(at + 1))) << 8);
            if (size < 6)
                break;
            at += size;
            ++count;
        }
        return count;
    }

    Vtl15CctR35TaskSpooler* spooler()
    {
        return static_cast<Vtl15CctR35TaskSpooler*>(link()->taskSpooler());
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

    // Finds the simulated analyzer through the module's scan, once.
    void scan()
    {
        if (!m_analyzer.serial().isEmpty())
            return;
        Vtl15CagTaskCommanderTransfer* commander = transfer();
        QSignalSpy found(commander, &Vtl15CagTaskCommanderTransfer::signalAnalyzerFound);
        commander->scanModule(kModule, Vtl15Imd::Medium_Usb);
        QTRY_COMPARE_WITH_TIMEOUT(found.count(), 1, VtlTest::kWaitTimeoutMs);
        m_analyzer = found.at(0).at(0).value<Vtl15Imd>();
    }

    void ensureDisconnected()
    {
        if (!present().isValid())
            return;
        const Vtl15CmgTask done = run(Vtl15CmgTask(present(), Vtl15CmotUnitDisconnect(false)));
        QVERIFY(done.operation());
        QVERIFY(!present().isValid());
    }

    void ensureConnected()
    {
        if (present().isValid())
            return;
        scan();
        m_simulator->faults()->clear();
        const Vtl15CmgTask done = run(
            Vtl15CmgTask(Vtl15CmgAnalyzerUnit(m_analyzer, QVariant(kPin)), Vtl15CmotUnitConnect()));
        QVERIFY(done.operation());
        QCOMPARE(int(done.operation()->status()), int(Status_Ok));
    }

    FakeSettingsDocuments m_documents;
    QTemporaryDir m_registry;
    QTemporaryDir m_card;
    std::unique_ptr<Vtl::SimThread> m_simulator;
    Vtl::SimR35Identity m_identity;
    VtlTest::R35TestModule m_module{kModule};
    Vtl15Imd m_analyzer;
    const Vtl15CmotMeasurements m_measurements{Wire_L1 | Wire_L2 | Wire_L3 | Wire_N, true, false,
                                               false};
    const Vtl15CmotTimePlot m_timePlot{Wire_L1 | Wire_L2 | Wire_L3, true};
    const Vtl15CmotAnalyzerStatus m_status;
};

VTL_TEST_MAIN_CORE(TstVtl15CctR35Storage)
#include "tst_vtl15cctr35storage.moc"
