// ctest-labels: integration
// ctest-links: vtl_testr35module vtl_simulator
#include "ConnectionFilter.h"
#include "FakeSettingsDocuments.h"
#include "R35TestModule.h"
#include "SimR35Analyzer.h"
#include "SimTelegramCounter.h"
#include "SimThread.h"
#include "Vtl15Action.h"
#include "Vtl15CagModuleFactory.h"
#include "Vtl15CagTaskAdmiral.h"
#include "Vtl15CagTaskCommanderTransfer.h"
#include "Vtl15CagUnitsTransfer.h"
#include "Vtl15CclR35.h"
#include "Vtl15CctR35SerialUsb.h"
#include "Vtl15CmotAnalyzerControl.h"
#include "Vtl15CmotAnalyzerLanguageRead.h"
#include "Vtl15CmotAnalyzerLanguageWrite.h"
#include "Vtl15CmotAnalyzerStatus.h"
#include "Vtl15CmotDirectoryChange.h"
#include "Vtl15CmotDirectoryList.h"
#include "Vtl15CmotDiskSize.h"
#include "Vtl15CmotFileRead.h"
#include "Vtl15CmotGsmApnConfigRead.h"
#include "Vtl15CmotGsmApnConfigWrite.h"
#include "Vtl15CmotHarmonics.h"
#include "Vtl15CmotInterharmonics.h"
#include "Vtl15CmotMassStorageEnter.h"
#include "Vtl15CmotMeasurements.h"
#include "Vtl15CmotSMSAlarmRead.h"
#include "Vtl15CmotSMSAlarmWrite.h"
#include "Vtl15CmotSimCardPinChange.h"
#include "Vtl15CmotSimCardPinEnter.h"
#include "Vtl15CmotSimCardUnlock.h"
#include "Vtl15CmotTimePlot.h"
#include "Vtl15CmotUnitConnect.h"
#include "Vtl15CmotUnitDisconnect.h"
#include "Vtl15CmotWaveforms.h"
#include "Vtl15CmtR35ProtocolConsts.h"
#include "Vtl15CpsControl.h"
#include "VtlTest.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QTemporaryDir>

using namespace Vtl15;

namespace {

using Consts = Vtl15CmtR35ProtocolConsts;
// The test module is built with this name and the scans ask for it, so both sides must use the
// same text.
const QString kModule = QStringLiteral("OQT-R35");
const QString kSerial = QStringLiteral("R35777");
constexpr quint16 kPin = 123;
// 10 * 4096 = 40960 bytes, exactly ten blocks. The block count, the container count and the size
// checked in tenBlocksInFourContainers() all rest on this figure.
constexpr int kRecordingBytes = 10 * 4096;
// The link's answer wait here; the counts of sends and repeats stay those of production.
constexpr int kTestAnswerTimeoutMs = 100;

} // namespace

// The R35 USB serial link end to end against the analyzer simulator on a pseudo-terminal,
// through the admiral and the transfer commander: found under its USB identity, login with the
// PIN, live polls, recording control, a file of ten blocks, the SMS list, and fault modes that
// end an operation with a status instead of a hang.
class TstVtl15CctR35SerialUsb : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the tests. The simulator is started before the module is installed, and the
    // shortened answer wait is set before the first test can queue a task.
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        Vtl::SimOptions options;
        options.transport = Vtl::SimOptions::Transport_Pty;
        options.registryFile = m_folder.filePath(QStringLiteral("ports"));
        options.cardFolder = m_folder.filePath(QStringLiteral("card"));
        Vtl::SimR35Identity identity;
        identity.serialNumber = kSerial;
        identity.pin = kPin;
        // The firmware the checks below were written against.
        identity.firmwareVersion = QStringLiteral("1.30");
        options.analyzers = {identity};
        // The text form is path, colon, size, here "POINT1/DATA.PQR:40960". The path is relative
        // to the card folder, where tenBlocksInFourContainers() later opens the same file.
        Vtl::SimCard::File recording;
        QVERIFY(Vtl::SimCard::parseFile(QStringLiteral("POINT1/DATA.PQR:%1").arg(kRecordingBytes),
                                        &recording));
        options.recordings << recording;
        // The variable holds the same path the simulator was given as its registry file. The two
        // must not drift apart, or the scans would have no entry to find.
        qputenv("VTL_VIRTUAL_PORTS", options.registryFile.toUtf8());
        m_simulator = std::make_unique<Vtl::SimThread>(options);
        QVERIFY(m_simulator->start());

        Vtl15CagModuleFactory::instance()->installModule(&m_module);
        link()->setAnswerTimeoutMs(kTestAnswerTimeoutMs);
        Vtl15CagUnitsTransfer::instance()->attach();
        // The session reads a recording command from the edited document's control section.
        Vtl15IasSettingsDocuments::setInstalled(&m_documents);
    }

    // The admiral goes down first, while the documents and the module its tasks use are still
    // installed. Both are members of this object, so their registrations have to be withdrawn
    // before it is destroyed.
    void cleanupTestCase()
    {
        Vtl15CagTaskAdmiral::instance()->shutdown();
        Vtl15IasSettingsDocuments::setInstalled(nullptr);
        Vtl15CagModuleFactory::instance()->removeModule(&m_module);
        m_simulator->stop();
    }

    // Qt Test calls this before each test function and each data row. A row that fails early and
    // leaves a fault planned therefore does not spoil the next one.
    void init() { m_simulator->faults()->clear(); }

    // While the user connects to one chosen analyzer, a scan lists only that one.
    void scanKeepsToTheConnectionFilter()
    {
        auto* commander = qobject_cast<Vtl15CagTaskCommanderTransfer*>(
            Vtl15CagTaskAdmiral::instance()->transferCommander());
        QSignalSpy found(commander, &Vtl15CagTaskCommanderTransfer::signalAnalyzerFound);
        QSignalSpy progress(commander, &Vtl15CagTaskCommanderTransfer::signalScanProgress);
        // The simulator's serial number is R35777, so with this filter a correct scan reports
        // nothing.
        setScanConnectionFilter(QStringLiteral("R35999"));
        commander->scanModule(kModule, Vtl15Imd::Medium_Usb);
        // That nothing was found can only be judged once the scan is over, so the test waits for
        // progress 100 before it counts.
        QTRY_VERIFY_WITH_TIMEOUT(!progress.isEmpty() && progress.last().at(0).toUInt() == 100,
                                 VtlTest::kWaitTimeoutMs);
        // Reset ahead of the comparison: a failed QCOMPARE returns from the function at once and
        // would leave the filter set for the next scan.
        setScanConnectionFilter(QString());
        QCOMPARE(found.count(), 0);
    }

    // Leaves the found analyzer in m_analyzer, which connect() and ensureConnected() use without
    // scanning themselves. Qt Test runs the slots in the order of their declaration, so this one
    // has to stay ahead of every test that connects.
    void scanFindsTheSimulatorByItsUsbIdentity()
    {
        auto* commander = qobject_cast<Vtl15CagTaskCommanderTransfer*>(
            Vtl15CagTaskAdmiral::instance()->transferCommander());
        QSignalSpy found(commander, &Vtl15CagTaskCommanderTransfer::signalAnalyzerFound);
        commander->scanModule(kModule, Vtl15Imd::Medium_Usb);
        QTRY_COMPARE_WITH_TIMEOUT(found.count(), 1, VtlTest::kWaitTimeoutMs);
        // The signal's first argument carries the analyzer. The whole value is kept, since a
        // connect needs its path as well as its serial number.
        m_analyzer = found.at(0).at(0).value<Vtl15Imd>();
        QCOMPARE(m_analyzer.serial(), kSerial);
        QCOMPARE(m_analyzer.path(), m_simulator->endpoint());
        QCOMPARE(m_analyzer.firmware(), QStringLiteral("1.30"));
    }

    // The wrong PIN comes first because that row must start without a connected unit. The row with
    // the right PIN leaves the unit connected for the tests that follow.
    void connect_data()
    {
        QTest::addColumn<int>("pin");
        QTest::addColumn<int>("status");
        QTest::newRow("wrong PIN") << 321 << int(Status_Analyzer_AccessDenied);
        QTest::newRow("right PIN") << int(kPin) << int(Status_Ok);
    }

    void connect()
    {
        QFETCH(int, pin);
        QFETCH(int, status);
        QCOMPARE(int(runStatus(Vtl15CmgTask(Vtl15CmgAnalyzerUnit(m_analyzer, QVariant(pin)),
                                            Vtl15CmotUnitConnect()))),
                 status);
        // A refused login must leave no present unit behind, so its validity is checked in both
        // rows and not just after a success.
        QCOMPARE(present().isValid(), status == Status_Ok);
    }

    // The measurements tab's tick and the status poll.
    void livePolls()
    {
        // Does nothing if the connect test left a unit present; otherwise it logs in again, so a
        // session lost in an earlier test does not fail this one.
        ensureConnected();
        QCOMPARE(runStatus(Vtl15CmgTask(present(),
                                        Vtl15CmotMeasurements(Wire_L1 | Wire_L2 | Wire_L3 | Wire_N,
                                                              true, true, false))),
                 Status_Ok);
        QCOMPARE(runStatus(
                     Vtl15CmgTask(present(), Vtl15CmotTimePlot(Wire_L1 | Wire_L2 | Wire_L3, true))),
                 Status_Ok);
        QCOMPARE(runStatus(Vtl15CmgTask(present(), Vtl15CmotAnalyzerStatus())), Status_Ok);
        // The cast gives null when there is no live controller or it belongs to another model,
        // hence the check before it is used.
        auto* live =
            dynamic_cast<Vtl15CclR35*>(Vtl15CagTaskCommanderTransfer::presentLiveController());
        QVERIFY(live);
        // Taken once, so that the checks below all look at the same state of the point data.
        const Vtl15CmlR35 data = live->pointData();
        QCOMPARE(data.analyzerInfo().serialNumber(), kSerial);
        QVERIFY(data.parameters().aggregateValues() != nullptr);
        QVERIFY(data.parameters().temperature() != nullptr);
    }

    // The expected value is a bit mask of quantities. For preset 0 it is 19 = 16 + 2 + 1.
    void harmonics_data()
    {
        QTest::addColumn<int>("preset");
        QTest::addColumn<bool>("inter");
        QTest::addColumn<int>("quantities");
        // Firmware 1.30 is below the harmonics version: no voltage and current angles.
        QTest::newRow("preset 0") << 0 << false << 19;
        // 112 = 64 + 32 + 16, so this preset shares just the bit 16 with preset 0.
        QTest::newRow("preset 1") << 1 << false << 112;
        // The preset is a filler here, as the interharmonics operation takes no preset. The mask
        // is 387 = 256 + 128 + 2 + 1.
        QTest::newRow("interharmonics") << 0 << true << 387;
    }

    // One container with the wire's phase values and its harmonics of the asked quantities.
    void harmonics()
    {
        QFETCH(int, preset);
        QFETCH(bool, inter);
        QFETCH(int, quantities);
        ensureConnected();
        const Status status = inter
            ? runStatus(Vtl15CmgTask(present(), Vtl15CmotInterharmonics(Wire_L2)))
            : runStatus(Vtl15CmgTask(present(), Vtl15CmotHarmonics(Wire_L2, quint32(preset))));
        QCOMPARE(status, Status_Ok);
        auto* live =
            dynamic_cast<Vtl15CclR35*>(Vtl15CagTaskCommanderTransfer::presentLiveController());
        QVERIFY(live);
        // The quantities are joined by OR, so neither their order nor a duplicate matters: 1, 2
        // and 16 give 19. The mask is compared for equality, so an unexpected extra quantity fails
        // the test just as a lacking one does.
        int mask = 0;
        for (const auto quantity : live->pointData().harmonics(Wire_L2).quantities())
            mask |= int(quantity);
        QCOMPARE(mask, quantities);
    }

    void waveforms_data()
    {
        QTest::addColumn<int>("resolution");
        QTest::addColumn<int>("status");
        QTest::newRow("full resolution") << 3 << int(Status_Ok);
        QTest::newRow("half rate") << 1 << int(Status_Ok);
        QTest::newRow("no such resolution") << 2 << int(Status_ArgumentInvalid);
    }

    void waveforms()
    {
        QFETCH(int, resolution);
        QFETCH(int, status);
        ensureConnected();
        QCOMPARE(int(runStatus(Vtl15CmgTask(
                     present(), Vtl15CmotWaveforms(Wire_L1 | Wire_L2, true, resolution)))),
                 status);
        // A refused request ends here. The point data may still hold the waveforms of an earlier
        // row, so looking at them would prove nothing about this one.
        if (status != Status_Ok)
            return;
        auto* live =
            dynamic_cast<Vtl15CclR35*>(Vtl15CagTaskCommanderTransfer::presentLiveController());
        QVERIFY(live);
        const Vtl15CmmR35Waveforms waves = live->pointData().waveforms();
        // Voltage is checked on one wire and current on the other, so both requested wires have to
        // be filled.
        QVERIFY(!waves.samples(Vtl15CmmR35Waveforms::Quantity_Voltage, Wire_L2).isEmpty());
        QVERIFY(!waves.samples(Vtl15CmmR35Waveforms::Quantity_Current, Wire_L1).isEmpty());
    }

    // A start is accepted; a second start while recording is refused with a full memory.
    void recordingControl()
    {
        ensureConnected();
        // The action goes into the installed document and not into the operation, so it has to be
        // set before the task is queued.
        m_documents.documents[0].control().setAction(Action_Start);
        // The second flag is true for a start and false for the stop below, in step with the
        // action in the document. The same operation serves both starts, so only the analyzer's
        // state differs between them.
        const Vtl15CmotAnalyzerControl start(false, true, Vtl15CmgMeasurementPointNumber());
        QCOMPARE(runStatus(Vtl15CmgTask(present(), start)), Status_Ok);
        QCOMPARE(runStatus(Vtl15CmgTask(present(), start)), Status_Analyzer_ResourceFull);
        // Logs in again if the refused start cost the session; with a unit still present it
        // changes nothing.
        ensureConnected();
        // The stop also keeps the simulator from going on recording in the tests that follow.
        m_documents.documents[0].control().setAction(Action_Stop);
        QCOMPARE(runStatus(Vtl15CmgTask(
                     present(),
                     Vtl15CmotAnalyzerControl(false, false, Vtl15CmgMeasurementPointNumber()))),
                 Status_Ok);
    }

    // A read of ten 4096-byte blocks travels in four containers of 3, 3, 3 and 1 blocks.
    void tenBlocksInFourContainers()
    {
        ensureConnected();
        // The read below names the file without its folder, so the folder has to be changed first.
        // The listing reports absolute paths all the same.
        QCOMPARE(runStatus(Vtl15CmgTask(present(), Vtl15CmotDirectoryChange("/POINT1"))),
                 Status_Ok);
        Vtl15CmgTask done = run(Vtl15CmgTask(present(), Vtl15CmotDirectoryList()));
        QVERIFY(done.operation());
        QCOMPARE(int(done.operation()->status()), int(Status_Ok));
        // Collected over all entries, so that an entry after the match does not undo it. Path and
        // size must agree in the same entry.
        bool listed = false;
        for (const Vtl15CmgFileInfo& entry :
             static_cast<const Vtl15CmotDirectoryList*>(done.operation())->entries())
            listed = listed
                || (entry.path() == QStringLiteral("/POINT1/DATA.PQR")
                    && entry.size() == kRecordingBytes);
        QVERIFY(listed);

        // The counters run on over the whole test program. Their values are taken right before the
        // read, so that the telegrams of the login, the folder change and the listing stay out of
        // the differences.
        Vtl::SimTelegramCounter* counter = m_simulator->counter();
        const int containers = counter->count(Consts::TelegramIdentifier_Other_Transport);
        const int reads = counter->count(Consts::TelegramIdentifier_FileSystem_FileRead);
        // From block 0, ten blocks: 10 * 4096 = 40960 bytes, the whole file.
        done = run(Vtl15CmgTask(present(), Vtl15CmotFileRead("DATA.PQR", 0, 10)));
        QVERIFY(done.operation());
        QCOMPARE(int(done.operation()->status()), int(Status_Ok));
        QCOMPARE(static_cast<const Vtl15CmotFileRead*>(done.operation())->data().size(),
                 kRecordingBytes);
        // The simulator serves its card from this folder, so the bytes on disk are the reference
        // for what came over the link.
        QFile card(m_folder.filePath(QStringLiteral("card/POINT1/DATA.PQR")));
        QVERIFY(card.open(QIODevice::ReadOnly));
        QCOMPARE(static_cast<const Vtl15CmotFileRead*>(done.operation())->data(), card.readAll());
        // The transport telegrams rise by 4 while the file reads rise by 10 = 3 + 3 + 3 + 1, so
        // the counter also counts the reads packed inside a container.
        QCOMPARE(counter->count(Consts::TelegramIdentifier_Other_Transport) - containers, 4);
        QCOMPARE(counter->count(Consts::TelegramIdentifier_FileSystem_FileRead) - reads, 10);
    }

    // The card geometry and the share of every point of the card layout.
    void diskSize()
    {
        ensureConnected();
        const Vtl15CmgTask done = run(Vtl15CmgTask(present(), Vtl15CmotDiskSize(false)));
        QVERIFY(done.operation());
        QCOMPARE(int(done.operation()->status()), int(Status_Ok));
        // run() returns the completed task with the id of the one queued, so its operation has the
        // type that was sent and the static cast holds.
        const auto* size = static_cast<const Vtl15CmotDiskSize*>(done.operation());
        QVERIFY(size->blockSize() > 0);
        QVERIFY(size->blockCount() > 0);
        QCOMPARE(size->points().size(), 4);
        float quotas = 0.0f;
        for (const Vtl15CmgMeasurementPointNumber& point : size->points()) {
            const Vtl15CmgPointUsage usage = size->pointUsage(point);
            QVERIFY(usage.used() <= usage.size());
            quotas += usage.quota();
        }
        // The shares are added up as floats, so a card that is fully divided may come out slightly
        // above 1. The small allowance covers that rounding.
        QVERIFY(quotas <= 1.0f + 1e-5f);
    }

    void smsListReadModifiedWritten()
    {
        ensureConnected();
        Vtl15CmgTask done = run(Vtl15CmgTask(present(), Vtl15CmotSMSAlarmRead()));
        QVERIFY(done.operation());
        QCOMPARE(int(done.operation()->status()), int(Status_Ok));
        // Kept as a number because done is assigned anew below, and pointers into its first
        // operation must not be used after that.
        const int entries = static_cast<const Vtl15CmotSMSAlarmRead*>(done.operation())->count();
        QVERIFY(entries > 0);
        Vtl15CmotSMSAlarmWrite write;
        // One entry only, which takes position 0. That the count read back is unchanged shows that
        // the list was not cut down to this single entry.
        write.append(QStringLiteral("+48123456"), true);
        QCOMPARE(runStatus(Vtl15CmgTask(present(), write)), Status_Ok);
        done = run(Vtl15CmgTask(present(), Vtl15CmotSMSAlarmRead()));
        QVERIFY(done.operation());
        const auto* read = static_cast<const Vtl15CmotSMSAlarmRead*>(done.operation());
        QCOMPARE(read->count(), entries);
        QCOMPARE(read->number(0), QStringLiteral("+48123456"));
        QVERIFY(read->isActive(0));
    }

    // The GSM access data and the display language are written and read back; the SIM card's
    // codes are accepted; no PIN, PUK or password reaches the log.
    void gsmLanguageAndSim()
    {
        ensureConnected();
        // The list is static and outlives a test, so lines from an earlier use have to go first.
        capturedLines().clear();
        // Up to the restoring call the results are only collected in locals and checked
        // afterwards. A failed QCOMPARE in between would return with this handler still installed.
        // The handler does not pass the lines on, so they do not show in the test output.
        const QtMessageHandler previous =
            qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) {
                capturedLines().append(text);
            });
        Vtl15CmotGsmApnConfigWrite apn;
        apn.setAddress(QHostAddress(QStringLiteral("10.1.2.3")));
        apn.setPort(4001);
        apn.setApn(QStringLiteral("internet.example"));
        apn.setUserName(QStringLiteral("meter"));
        apn.setPassword(QStringLiteral("s3cretPass"));
        const Status apnWritten = runStatus(Vtl15CmgTask(present(), apn));
        const Vtl15CmgTask apnRead = run(Vtl15CmgTask(present(), Vtl15CmotGsmApnConfigRead()));
        // A copy that differs in the port alone, 4002 instead of 4001, so the refusal can have no
        // other cause.
        Vtl15CmotGsmApnConfigWrite otherPort = apn;
        otherPort.setPort(4002);
        // Counted before and after the refused write. Equal counts show that the write was turned
        // down before a telegram of this kind went out.
        const int gsmTelegrams =
            m_simulator->counter()->count(Consts::TelegramIdentifier_Settings_GsmConfiguration);
        const Status portRefused = runStatus(Vtl15CmgTask(present(), otherPort));
        const int gsmAfter =
            m_simulator->counter()->count(Consts::TelegramIdentifier_Settings_GsmConfiguration);
        ensureConnected();
        Vtl15CmotAnalyzerLanguageWrite language;
        // The language travels as the number of a QLocale country, not of a QLocale language.
        language.setLanguage(int(QLocale::Germany));
        const Status languageWritten = runStatus(Vtl15CmgTask(present(), language));
        const Vtl15CmgTask languageRead =
            run(Vtl15CmgTask(present(), Vtl15CmotAnalyzerLanguageRead()));
        Vtl15CmotSimCardPinEnter pin;
        pin.setPin(QStringLiteral("8642"));
        const Status pinEntered = runStatus(Vtl15CmgTask(present(), pin));
        // The old PIN is the one entered just before, so the three SIM operations form one
        // sequence and keep their order.
        Vtl15CmotSimCardPinChange change;
        change.setOldPin(QStringLiteral("8642"));
        change.setNewPin(QStringLiteral("9753"));
        const Status pinChanged = runStatus(Vtl15CmgTask(present(), change));
        Vtl15CmotSimCardUnlock unlock;
        unlock.setPuk(QStringLiteral("13572468"));
        unlock.setNewPin(QStringLiteral("9753"));
        const Status unlocked = runStatus(Vtl15CmgTask(present(), unlock));
        // Restored before the first check, so that an early return cannot leave the capture in
        // place.
        qInstallMessageHandler(previous);

        QCOMPARE(apnWritten, Status_Ok);
        QVERIFY(apnRead.operation());
        const auto* read = static_cast<const Vtl15CmotGsmApnConfigRead*>(apnRead.operation());
        QCOMPARE(read->address(), QHostAddress(QStringLiteral("10.1.2.3")));
        QCOMPARE(read->apn(), QStringLiteral("internet.example"));
        QCOMPARE(read->userName(), QStringLiteral("meter"));
        QCOMPARE(read->port(), quint16(4001));
        QCOMPARE(portRefused, Status_ArgumentInvalid);
        QCOMPARE(gsmAfter, gsmTelegrams);
        QCOMPARE(languageWritten, Status_Ok);
        QVERIFY(languageRead.operation());
        QCOMPARE(
            static_cast<const Vtl15CmotAnalyzerLanguageRead*>(languageRead.operation())->language(),
            int(QLocale::Germany));
        QCOMPARE(pinEntered, Status_Ok);
        QCOMPARE(pinChanged, Status_Ok);
        QCOMPARE(unlocked, Status_Ok);
        // The texts are those set above; a new secret in this test has to be added here too. A
        // match anywhere in a line counts, even as part of a longer number.
        for (const QString& line : capturedLines()) {
            for (const char* secret : {"s3cretPass", "8642", "9753", "13572468"})
                QVERIFY2(!line.contains(QLatin1String(secret)), qPrintable(line));
        }
    }

    // The number after @ is the telegram identifier the fault applies to, and *1 limits it to one
    // occurrence. With "bad-crc@30*1" a repeat gets through and the poll ends with Status_Ok; with
    // "bad-crc@30" the repeats fail as well and the poll ends with Status_CrcInvalid.
    void faults_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<int>("status");
        QTest::newRow("one bad CRC") << "bad-crc@30*1" << int(Status_Ok);
        QTest::newRow("split frame") << "split@30*1" << int(Status_Ok);
        QTest::newRow("one silence") << "silence@30*1" << int(Status_Ok);
        QTest::newRow("bad CRC every time") << "bad-crc@30" << int(Status_CrcInvalid);
        QTest::newRow("silent analyzer") << "silence@30" << int(Status_TimedOut);
    }

    // A measurements poll under each fault mode ends with its status within the counted
    // repeats.
    void faults()
    {
        QFETCH(QString, fault);
        QFETCH(int, status);
        // Connected before the fault is planned, so that the fault meets the poll and not the
        // login. This matters after a row that cost the session.
        ensureConnected();
        Vtl::SimFault planned;
        QVERIFY(Vtl::SimFault::parse(fault, &planned));
        m_simulator->faults()->add(planned);
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(int(runStatus(
                     Vtl15CmgTask(present(), Vtl15CmotMeasurements(Wire_L1, true, false, false)))),
                 status);
        // 30 * 100 + 5000 = 8000 ms. The bound grows with the answer wait, and the fixed part
        // leaves room for a slow machine.
        QVERIFY(clock.elapsed() < 30 * kTestAnswerTimeoutMs + 5000);
        m_simulator->faults()->clear();
    }

    // The plain disconnect, with the flag false and the link still open. The present unit has to
    // be gone as soon as the task is completed.
    void disconnect()
    {
        ensureConnected();
        QCOMPARE(runStatus(Vtl15CmgTask(present(), Vtl15CmotUnitDisconnect(false))), Status_Ok);
        QVERIFY(!present().isValid());
    }

    // The switch to mass storage ends the session and closes the link; the analyzer comes back
    // on a new pseudo-terminal, found again by its USB identity.
    void massStorageEnter()
    {
        ensureConnected();
        QCOMPARE(runStatus(Vtl15CmgTask(present(), Vtl15CmotMassStorageEnter())), Status_Ok);
        QTRY_VERIFY_WITH_TIMEOUT(m_simulator->isInMassStorage(), VtlTest::kWaitTimeoutMs);
        // The analyzer hangs up a moment after its answer; only then is its pseudo-terminal gone.
        QTRY_VERIFY_WITH_TIMEOUT(m_simulator->endpoint().isEmpty(), VtlTest::kWaitTimeoutMs);
        QVERIFY(!link()->current().isValid());
        // The link is closed by now, and the disconnect must still complete with Status_Ok. Unlike
        // the plain disconnect it passes true.
        QCOMPARE(runStatus(Vtl15CmgTask(present(), Vtl15CmotUnitDisconnect(true))), Status_Ok);

        m_simulator->leaveMassStorage();
        // A scan started before the new pseudo-terminal exists would find nothing, so its path is
        // awaited first.
        QTRY_VERIFY_WITH_TIMEOUT(!m_simulator->endpoint().isEmpty(), VtlTest::kWaitTimeoutMs);
        auto* commander = qobject_cast<Vtl15CagTaskCommanderTransfer*>(
            Vtl15CagTaskAdmiral::instance()->transferCommander());
        QSignalSpy found(commander, &Vtl15CagTaskCommanderTransfer::signalAnalyzerFound);
        commander->scanModule(kModule, Vtl15Imd::Medium_Usb);
        QTRY_COMPARE_WITH_TIMEOUT(found.count(), 1, VtlTest::kWaitTimeoutMs);
        // The analyzer found earlier still names the old pseudo-terminal. It is replaced here so
        // that later logins open the new one.
        m_analyzer = found.at(0).at(0).value<Vtl15Imd>();
        QCOMPARE(m_analyzer.path(), m_simulator->endpoint());
    }

    // The analyzer's link goes away under a poll: the poll fails within the bounded waits and
    // the unit is disconnected.
    void droppedLink()
    {
        ensureConnected();
        Vtl::SimFault drop;
        QVERIFY(Vtl::SimFault::parse(QStringLiteral("drop@30*1"), &drop));
        m_simulator->faults()->add(drop);
        QElapsedTimer clock;
        clock.start();
        const Status status =
            runStatus(Vtl15CmgTask(present(), Vtl15CmotMeasurements(Wire_L1, true, false, false)));
        // Which failure is reported is left open. Status_Undefined is ruled out because
        // runStatus() returns it when no completed task arrived, which would be the hang this test
        // excludes.
        QVERIFY2(status != Status_Ok && status != Status_Undefined,
                 qPrintable(statusToString(status)));
        QVERIFY(clock.elapsed() < 30 * kTestAnswerTimeoutMs + 5000);
        // The unit may be withdrawn only after the task has been reported as completed, so this is
        // awaited and not checked at once.
        QTRY_VERIFY_WITH_TIMEOUT(!present().isValid(), VtlTest::kWaitTimeoutMs);
    }

private:
    // Relies on the serial link being the first transfer in the module's store. With an empty list
    // or another type at that place the result is null.
    Vtl15IctR35SerialUsb* link()
    {
        return qobject_cast<Vtl15IctR35SerialUsb*>(m_module.store().transfers().value(0));
    }

    // Static because the message handler is a plain function pointer: its lambda can capture
    // nothing and so cannot reach a member of the test object.
    static QStringList& capturedLines()
    {
        static QStringList lines;
        return lines;
    }

    // Asked anew at each use, since a connect, a disconnect or a lost link changes the present
    // unit.
    static Vtl15CmgAnalyzerUnit present()
    {
        return Vtl15CagUnitsTransfer::instance()->presentUnit();
    }

    // Queues the task with the admiral and handles events until its completion is signalled. On a
    // timeout the result is a task without an operation, so callers check operation() before they
    // use it.
    Vtl15CmgTask run(const Vtl15CmgTask& task)
    {
        Vtl15CmgTask received;
        // Written with QObject:: because the test slots connect() and disconnect() hide the
        // inherited functions. The connection is made before the task is queued, so that even a
        // quick completion is not missed.
        const QMetaObject::Connection connection = QObject::connect(
            Vtl15CagTaskAdmiral::instance(), &Vtl15CagTaskAdmiral::signalTaskCompleted, this,
            [&](const Vtl15CmgTask& completed) {
                // The admiral reports other tasks through the same signal, so only the id tells
                // that this one is done.
                if (completed.id() == task.id())
                    received = completed;
            });
        // A refused task is only logged here. The wait below then runs to its timeout and the
        // caller gets the empty result.
        if (!Vtl15CagTaskAdmiral::instance()->queueTask(task))
            qWarning() << "task refused";
        const bool completed = QTest::qWaitFor([&] { return received.operation() != nullptr; },
                                               VtlTest::kWaitTimeoutMs);
        // The lambda refers to locals of this call, so the connection must not outlive it, also
        // after a timeout.
        QObject::disconnect(connection);
        if (!completed)
            qWarning() << "task not completed in time";
        return received;
    }

    Status runStatus(const Vtl15CmgTask& task)
    {
        const Vtl15CmgTask done = run(task);
        // A task that never completed becomes Status_Undefined, which differs from the Status_Ok
        // most callers compare with.
        return done.operation() ? done.operation()->status() : Status_Undefined;
    }

    // Lets a test start with a session whatever the one before left behind. It needs m_analyzer
    // from a scan and logs in with the right PIN.
    void ensureConnected()
    {
        if (present().isValid())
            return;
        QCOMPARE(runStatus(Vtl15CmgTask(Vtl15CmgAnalyzerUnit(m_analyzer, QVariant(kPin)),
                                        Vtl15CmotUnitConnect())),
                 Status_Ok);
    }

    FakeSettingsDocuments m_documents;
    // Declared before the simulator and so destroyed after it: the folder holds the simulator's
    // registry and card.
    QTemporaryDir m_folder;
    std::unique_ptr<Vtl::SimThread> m_simulator;
    VtlTest::R35TestModule m_module{kModule};
    // Set by the first successful scan and again after the return from mass storage, when the
    // analyzer's path has changed.
    Vtl15Imd m_analyzer;
};

// The class with Q_OBJECT is defined in this source file and not in a header, so the generated moc
// file has to be included after it.
VTL_TEST_MAIN_CORE(TstVtl15CctR35SerialUsb)
#include "tst_vtl15cctr35serialusb.moc"
