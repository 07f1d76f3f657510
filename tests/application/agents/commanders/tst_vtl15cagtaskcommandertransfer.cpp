// ctest-links: vtl_testfakes
#include "FakeFirmwareUpdater.h"
#include "FakeModule.h"
#include "FakeOperation.h"
#include "FakeOperationFactory.h"
#include "FakeSettingsDocuments.h"
#include "Vtl15CagModuleFactory.h"
#include "Vtl15CagTaskCommanderTransfer.h"
#include "Vtl15CagUnitsTransfer.h"
#include "Vtl15CctAddressStorage.h"
#include "Vtl15Cpi.h"
#include "Vtl15CtsR35AnalyzerInfo.h"
#include "VtlTest.h"

#include <QtCore/QScopeGuard>
#include <QtCore/QSemaphore>
#include <QtTest/QSignalSpy>

#include <memory>

using namespace Vtl15;
using VtlTest::FakeModule;
using VtlTest::FakeOperation;
using VtlTest::FakeTransport;

namespace {

// Drives the transfer commander over three fake models whose transports stand in for real links.
// Scans are called directly and return with their result, while tasks go through queueTask and are
// awaited by their signalTaskCompleted. A connect opens the link, sets the present unit, may check
// the firmware and read GSM access data; later failures may end the connection again. Modules,
// transports and the present unit outlive a single test, so init() puts back the states most tests
// touch, and a test that changes anything else has to restore it itself.
const VtlTest::FakeOperationFactory kOperations;

// Gives the tests the commander's protected connection steps.
class Transfer final : public Vtl15CagTaskCommanderTransfer
{
public:
    // The shared fake factory makes the commander's own disconnects
    // FakeOperationFactory::Disconnect objects, which is what
    // theLastTaskAtExitIsAnOrderlyDisconnect() casts to.
    Transfer()
        : Vtl15CagTaskCommanderTransfer(&kOperations)
    {
    }
};

// The singleton keeps its present unit from one test to the next, which is why init() clears it
// first.
Vtl15CagUnitsTransfer& units()
{
    return *Vtl15CagUnitsTransfer::instance();
}

// The task is the first argument of the recorded signal. The index is the order of completion,
// which need not be the order of queueing.
Vtl15CmgTask completedAt(const QSignalSpy& spy, int index)
{
    return spy.at(index).first().value<Vtl15CmgTask>();
}

// The status is compared as an int so that a mismatch prints both numbers.
int statusOf(const Vtl15CmgTask& task)
{
    return int(task.operation()->status());
}

} // namespace

class TstVtl15CagTaskCommanderTransfer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        for (const char* name : {"MOD-A", "MOD-B", "MOD-C"}) {
            auto module = std::make_unique<FakeModule>(QLatin1String(name), QLatin1String(name));
            // Transport and module are appended in the same round, so m_transports[i] belongs to
            // m_modules[i]. The pointer given to the factory stays valid after the move, since
            // moving a unique_ptr does not move the module it owns.
            m_transports.append(
                module->store().addTransport(QLatin1String(name), Vtl15Imd::Medium_Usb));
            Vtl15CagModuleFactory::instance()->installModule(module.get());
            m_modules.push_back(std::move(module));
        }
        // MOD-A alone has an analyzer, so a scan finds exactly one and the connect tests work on
        // index 0.
        m_transports[0]->addAnalyzer(analyzer());
    }

    void init()
    {
        units().setPresentUnit(Vtl15CmgAnalyzerUnit());
        m_transfer = std::make_unique<Transfer>();
        // The spooler belongs to a transport that lives through all tests, so a status set by one
        // test would otherwise fail the operations of the next.
        spooler().setStatus(Vtl15Imo::Operation_Measurements, Status_Ok);
        spooler().setStatus(Vtl15Imo::Operation_SettingsRead, Status_Ok);
        spooler().setStatus(Vtl15Imo::Operation_GsmApnConfigRead, Status_Ok);
        m_modules[0]->setHasGsmModem(false);
        // Hooks capture local variables of the test that set them and must not survive it.
        m_transports[0]->setOpenHook(nullptr);
        // An empty descriptor takes back the one connectKeepsTheOpenedLinksDescriptor() sets for
        // the opened link.
        m_transports[0]->setOpenedDescriptor(Vtl15Imd());
        Vtl15IasSettingsDocuments::setInstalled(&m_documents);
        // A lost connection leaves this document unloaded, so it is marked as loaded again for the
        // next test.
        m_documents.documents[1].setLoaded(true);
    }

    void cleanup()
    {
        // The commander goes first, while the settings documents it may still reach are installed.
        m_transfer.reset();
        Vtl15IasSettingsDocuments::setInstalled(nullptr);
    }

    void cleanupTestCase()
    {
        // The factory holds plain pointers, so the modules leave it before m_modules destroys
        // them.
        for (const auto& module : m_modules)
            Vtl15CagModuleFactory::instance()->removeModule(module.get());
    }

    // Every installed model weighs one third: 100, 0 and 50 give 33.33 + 0 + 16.67, truncated.
    void scanProgressIsTheWeightedSumOfTheStores()
    {
        QSignalSpy progress(m_transfer.get(), &Vtl15CagTaskCommanderTransfer::signalScanProgress);
        // The slot is called directly, with the store telling whose share changes. After the first
        // call the sum is 100 / 3 = 33.33, reported as 33; the zero adds nothing, and 50 / 3 =
        // 16.67 brings it to 50.
        m_transfer->slotScanProgress(100, &m_modules[0]->store());
        m_transfer->slotScanProgress(0, &m_modules[1]->store());
        m_transfer->slotScanProgress(50, &m_modules[2]->store());
        QCOMPARE(progress.last().first().toUInt(), 50u);
        QCOMPARE(progress.first().first().toUInt(), 33u);
    }

    void scanReportsWhatTheStoresFind()
    {
        QSignalSpy begin(m_transfer.get(), &Vtl15CagTaskCommanderTransfer::signalScanBegin);
        QSignalSpy progress(m_transfer.get(), &Vtl15CagTaskCommanderTransfer::signalScanProgress);
        QSignalSpy found(m_transfer.get(), &Vtl15CagTaskCommanderTransfer::signalAnalyzerFound);
        m_transfer->scan();
        QCOMPARE(begin.count(), 1);
        // The count of one relies on MOD-A being the sole model with an analyzer, so a test that
        // adds one elsewhere has to take it away again.
        QCOMPARE(found.count(), 1);
        QVERIFY(found.first().first().value<Vtl15Imd>() == analyzer());
        QCOMPARE(progress.first().first().toUInt(), 0u);
        QCOMPARE(progress.last().first().toUInt(), 100u);
        for (FakeTransport* transport : m_transports)
            QVERIFY(transport->searches() >= 1);
    }

    // The models' refusals of one full scan become one line per place and reason: a place
    // another model lists is refused by none, a place a model took for its own (a reason other
    // than the serial number) keeps that reason only, a serial number no model takes names
    // every rule it failed. Each is told (and logged) once until a full scan no longer finds it.
    void refusalsAreToldOncePerScanResult()
    {
        // Builds a refusal with the same model name each time, so the cases differ by reason,
        // place, serial and detail.
        const auto refusal = [](ScanRefusal::Reason reason, const QString& location,
                                const QString& serial, const QString& detail) {
            ScanRefusal r;
            r.reason = reason;
            r.location = location;
            r.model = QStringLiteral("MOD-X");
            r.serial = serial;
            r.detail = detail;
            return r;
        };
        // Two models refuse the same serial number at the same place, so both refusals become one
        // line with the rules joined: "MB[0-9]; MC[0-9]". The trailing <br> of the second rule
        // does not reach the result.
        const ScanRefusal serialB =
            refusal(ScanRefusal::Reason_SerialRefused, "/dev/ttyS7", "ZZ0001", "MB[0-9]");
        const ScanRefusal serialC =
            refusal(ScanRefusal::Reason_SerialRefused, "/dev/ttyS7", "ZZ0001", "MC[0-9]<br>");
        // Both models report this one with identical content, which must still give a single line.
        const ScanRefusal unreadable =
            refusal(ScanRefusal::Reason_IdentificationUnreadable, "/cards/a", QString(), "40");
        // Two reasons compete for /cards/b. The missing file shows that a model took the card for
        // its own, so it wins over the serial refusal of the other model.
        const ScanRefusal missing =
            refusal(ScanRefusal::Reason_CardFileMissing, "/cards/b", "MC0002", "POINT2/P.PQC");
        const ScanRefusal otherSerial =
            refusal(ScanRefusal::Reason_SerialRefused, "/cards/b", "MC0002", "MB[0-9]");
        // MOD-B lists an analyzer at /dev/ttyS8, so MOD-C's refusal of that place must vanish from
        // the result.
        const ScanRefusal listedElsewhere =
            refusal(ScanRefusal::Reason_SerialRefused, "/dev/ttyS8", "MB0003", "MC[0-9]");
        const Vtl15Imd listed(QStringLiteral("MOD-B"), QStringLiteral("MB0003"), QString(),
                              QStringLiteral("1.20"), QStringLiteral("MOD-B"),
                              QStringLiteral("/dev/ttyS8"), Vtl15Imd::Medium_Usb);
        m_transports[1]->addAnalyzer(listed);
        m_transports[1]->setRefusals({serialB, unreadable, otherSerial});
        m_transports[2]->setRefusals({serialC, unreadable, missing, listedElsewhere});

        QSignalSpy told(m_transfer.get(), &Vtl15CagTaskCommanderTransfer::signalAnalyzerRefused);
        QSignalSpy changed(m_transfer.get(), &Vtl15CagTaskCommanderTransfer::signalRefusalsChanged);
        QStringList warnings;
        // The message handler is a plain function without access to the test object, so it finds
        // the list through this static pointer, which has to be set before the handler is
        // installed.
        s_warnings = &warnings;
        const QtMessageHandler previous = qInstallMessageHandler(collectWarnings);
        m_transfer->scan();
        QList<ScanRefusal> shown = m_transfer->refusals();
        // Seven refusals go in and three lines come out: ttyS7 merged, /cards/a once and /cards/b
        // with its missing file; ttyS8 is dropped.
        QCOMPARE(shown.size(), 3);
        QCOMPARE(shown.at(0).location, QStringLiteral("/dev/ttyS7"));
        QCOMPARE(shown.at(0).detail, QStringLiteral("MB[0-9]; MC[0-9]"));
        QCOMPARE(shown.at(1).key(), unreadable.key());
        QCOMPARE(shown.at(2).key(), missing.key());
        QCOMPARE(told.count(), 3);
        QCOMPARE(changed.count(), 1);

        // The same result again: nothing new to tell.
        m_transfer->scan();
        QCOMPARE(m_transfer->refusals().size(), 3);
        QCOMPARE(told.count(), 3);
        QCOMPARE(changed.count(), 1);
        // A scan of one model (a download waiting for its analyzer) changes nothing.
        m_transports[2]->setRefusals({});
        m_transfer->scanModule(QStringLiteral("MOD-C"), Vtl15Imd::Medium_Undefined);
        QCOMPARE(m_transfer->refusals().size(), 3);

        // Gone in a full scan, then back: told again.
        m_transfer->scan();
        shown = m_transfer->refusals();
        // Without MOD-C's refusals, /cards/b falls back to MOD-B's serial refusal. That is the one
        // new line, so told goes from 3 to 4. The line for ttyS7 has lost a rule from its detail
        // but is not told again.
        QCOMPARE(changed.count(), 2);
        QCOMPARE(told.count(), 4);
        QCOMPARE(shown.size(), 3);
        QCOMPARE(shown.at(2).key(), otherSerial.key());
        // The missing file returns after a full scan without it, so it counts as new: told reaches
        // 5 and its warning is logged a second time, while /cards/a, found by every full scan, was
        // logged once.
        m_transports[2]->setRefusals({missing});
        m_transfer->scan();
        // The previous handler comes back before the pointer is cleared, and both before the list
        // goes out of scope.
        qInstallMessageHandler(previous);
        s_warnings = nullptr;
        QCOMPARE(told.count(), 5);
        QCOMPARE(told.last().first().value<ScanRefusal>().key(), missing.key());
        QCOMPARE(warnings.filter(QStringLiteral("/cards/b: the card")).size(), 2);
        QCOMPARE(warnings.filter(QStringLiteral("/cards/a is not")).size(), 1);

        // init() resets neither analyzers nor refusals, so they are removed here; otherwise later
        // scans would find a second analyzer.
        m_transports[1]->clearAnalyzers();
        m_transports[1]->setRefusals({});
        m_transports[2]->setRefusals({});
    }

    // Each scan, whole or of one model, asks every TCP address again who answers there.
    void scanClearsTheAddressCache()
    {
        Vtl15CctAddressStorage* addresses = Vtl15CctAddressStorage::instance();
        const Vtl15CmsSocketAddress address(QHostAddress::LocalHost, 4001);
        // The storage takes over the info object. Since the first scan must empty the cache, the
        // entry has to be inserted again before the scan of one model is tried.
        addresses->insert(address, std::make_unique<Vtl15CtsR35AnalyzerInfo>());
        m_transfer->scan();
        QVERIFY(!addresses->contains(address));
        addresses->insert(address, std::make_unique<Vtl15CtsR35AnalyzerInfo>());
        m_transfer->scanModule(QStringLiteral("MOD-B"), Vtl15Imd::Medium_Usb);
        QVERIFY(!addresses->contains(address));
    }

    void scanModuleSearchesOnlyThatModel()
    {
        // Searches add up over all tests, so the difference is checked rather than the total.
        const int before = m_transports[1]->searches();
        m_transfer->scanModule(QStringLiteral("MOD-B"), Vtl15Imd::Medium_Usb);
        QCOMPARE(m_transports[1]->searches(), before + 1);
        QSignalSpy progress(m_transfer.get(), &Vtl15CagTaskCommanderTransfer::signalScanProgress);
        m_transfer->scanModule(QStringLiteral("NO-SUCH"), Vtl15Imd::Medium_Undefined);
        // An unknown model starts no search of MOD-B, yet the caller still gets two progress
        // signals.
        QCOMPARE(progress.count(), 2);
    }

    // A store whose search never ends cannot hold the caller: it is asked to stop, then left.
    void scanIsBoundedPerStore()
    {
        FakeModule stuck(QStringLiteral("MOD-STUCK"), QStringLiteral("S"));
        FakeTransport* transport =
            stuck.store().addTransport(QStringLiteral("MOD-STUCK"), Vtl15Imd::Medium_Usb);
        // Makes the search hold until release() is called, so the scan can come back just by
        // giving up on this store.
        transport->setHoldSearch(true, true);
        Vtl15CagModuleFactory::instance()->installModule(&stuck);
        // The commander made by init() is older than the stuck model; this one is created with the
        // model already installed.
        m_transfer = std::make_unique<Transfer>();
        // Short limits keep the whole scan well below kWaitTimeoutMs, which is the bound checked
        // below.
        m_transfer->setScanTimeouts(200, 200);
        // A message announced to ignoreMessage() must really appear or the test fails, so these
        // two lines also check that the store was first told to end and then abandoned.
        QTest::ignoreMessage(QtWarningMsg,
                             "scan of a device store did not end in time - terminating it");
        QTest::ignoreMessage(QtWarningMsg, "scan of a device store abandoned");
        QElapsedTimer timer;
        timer.start();
        m_transfer->scan();
        QVERIFY(timer.elapsed() < VtlTest::kWaitTimeoutMs);
        Vtl15CagModuleFactory::instance()->removeModule(&stuck);
        // The abandoned search is still running. It has to be released and waited for before the
        // local module with its store goes out of scope.
        transport->release();
        QVERIFY(stuck.store().wait(VtlTest::kWaitTimeoutMs));
    }

    // Tasks queued before the link is open are dropped as dequeued; the connect task's own id is
    // in the discarded set; the present unit is the connected analyzer.
    void connectDiscardsTheQueueAndSetsThePresentUnit()
    {
        // The "Connected:" line is a debug message of this category and has to be switched on, or
        // the ignoreMessage() below would miss it and fail the test.
        VtlTest::DebugOutputOn debug("vtl.agents.commanders");
        QSignalSpy done(m_transfer.get(), &Vtl15IagTaskCommander::signalTaskCompleted);
        QSignalSpy discarded(m_transfer.get(), &Vtl15IagTaskCommander::signalTasksDiscarded);
        QSignalSpy connected(m_transfer.get(),
                             &Vtl15CagTaskCommanderTransfer::signalConnectionChanged);
        const Vtl15CmgTask early(authorised(), FakeOperation(Vtl15Imo::Operation_SettingsRead));
        // The hook runs while the link is being opened, so the early task enters the queue after
        // the connect has started and before it is done.
        m_transports[0]->setOpenHook([&] { m_transfer->queueTask(early); });
        const Vtl15CmgTask connect = connectTask();
        QTest::ignoreMessage(QtDebugMsg,
                             QRegularExpression("^Connected:    \\d{4}\\.\\d\\d\\.\\d\\d"));
        QVERIFY(m_transfer->queueTask(connect));
        // Two completions arrive: first the early task, dequeued, then the connect itself with
        // Status_Ok.
        QTRY_COMPARE_WITH_TIMEOUT(done.count(), 2, VtlTest::kWaitTimeoutMs);
        QCOMPARE(completedAt(done, 0).id(), early.id());
        QCOMPARE(statusOf(completedAt(done, 0)), int(Status_Dequeued));
        QCOMPARE(completedAt(done, 1).id(), connect.id());
        QCOMPARE(statusOf(completedAt(done, 1)), int(Status_Ok));
        QCOMPARE(discarded.first().first().value<QSet<uint>>(),
                 (QSet<uint>{connect.id(), early.id()}));
        QCOMPARE(connected.count(), 1);
        QVERIFY(connected.first().first().toBool());
        QVERIFY(units().presentUnit() == authorised());
        QVERIFY(m_transfer->supportedOperations().contains(Vtl15Imo::Operation_Measurements));
    }

    // The present unit is what the analyzer said of itself on the open link, not the scanned
    // descriptor: a radio scan only makes one up (board and firmware "?").
    void connectKeepsTheOpenedLinksDescriptor()
    {
        Vtl15Imd scanned = analyzer();
        scanned.setBoard(QStringLiteral("?"));
        scanned.setFirmware(QStringLiteral("?"));
        Vtl15Imd opened = analyzer();
        opened.setBoard(QStringLiteral("HWg"));
        opened.setFirmware(QStringLiteral("1.50"));
        // Scanned and opened descriptor differ in board and firmware but share the serial number,
        // so the checks below show which of the two became the present unit. The code 123 still
        // comes from the task's unit.
        m_transports[0]->setOpenedDescriptor(opened);
        QSignalSpy done(m_transfer.get(), &Vtl15IagTaskCommander::signalTaskCompleted);
        m_transfer->queueTask(Vtl15CmgTask(Vtl15CmgAnalyzerUnit(scanned, 123),
                                           FakeOperation(Vtl15Imo::Operation_Connect)));
        QTRY_COMPARE_WITH_TIMEOUT(done.count(), 1, VtlTest::kWaitTimeoutMs);
        QCOMPARE(statusOf(completedAt(done, 0)), int(Status_Ok));
        const Vtl15Imd present = units().presentUnit().medium();
        QCOMPARE(present.board(), QStringLiteral("HWg"));
        QCOMPARE(present.firmware(), QStringLiteral("1.50"));
        QCOMPARE(present.serial(), analyzer().serial());
        QCOMPARE(units().presentUnit().code().toInt(), 123);
    }

    void aFailureDisconnectsUnlessTolerated_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("disconnects");
        // Whether the link is kept depends on operation and status together: a settings read
        // survives a forbidden time change but not a timeout, and setting the clock survives a
        // missing file but not a timeout.
        QTest::newRow("live poll timed out")
            << int(Vtl15Imo::Operation_Measurements) << int(Status_TimedOut) << true;
        QTest::newRow("settings read, time change forbidden")
            << int(Vtl15Imo::Operation_SettingsRead) << int(Status_Analyzer_TimeChangeForbidden)
            << false;
        QTest::newRow("settings read, timed out")
            << int(Vtl15Imo::Operation_SettingsRead) << int(Status_TimedOut) << true;
        QTest::newRow("clock set, no log to check against")
            << int(Vtl15Imo::Operation_DateTimeSet) << int(Status_Analyzer_FileMissing) << false;
        QTest::newRow("clock set, timed out")
            << int(Vtl15Imo::Operation_DateTimeSet) << int(Status_TimedOut) << true;
        QTest::newRow("automatic probes not detected")
            << int(Vtl15Imo::Operation_Measurements)
            << int(Status_Analyzer_AutoProbesDetectionError) << false;
    }
    void aFailureDisconnectsUnlessTolerated()
    {
        QFETCH(int, kind);
        QFETCH(int, status);
        QFETCH(bool, disconnects);
        // The connect comes before the failing status is set and before the spies are created, so
        // they record just what the failure causes.
        connectAnalyzer();
        spooler().setStatus(Vtl15Imo::Operation(kind), Status(status));
        QSignalSpy done(m_transfer.get(), &Vtl15IagTaskCommander::signalTaskCompleted);
        QSignalSpy connected(m_transfer.get(),
                             &Vtl15CagTaskCommanderTransfer::signalConnectionChanged);
        QSignalSpy lost(m_transfer.get(), &Vtl15CagTaskCommanderTransfer::signalConnectionLost);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Failure to process operation:"));
        m_transfer->queueTask(Vtl15CmgTask(authorised(), FakeOperation(Vtl15Imo::Operation(kind))));
        QTRY_COMPARE_WITH_TIMEOUT(done.count(), 1, VtlTest::kWaitTimeoutMs);
        QCOMPARE(statusOf(completedAt(done, 0)), status);
        // A disconnect leaves the present unit invalid, while a tolerated failure is reported by
        // its status and changes nothing else about the connection.
        QCOMPARE(units().presentUnit().isValid(), !disconnects);
        // The readers of the analyzer's document wait again once it describes no analyzer.
        QCOMPARE(m_documents.documents[1].isLoaded(), !disconnects);
        QCOMPARE(connected.count(), disconnects ? 1 : 0);
        QCOMPARE(lost.count(), disconnects ? 1 : 0);
        if (disconnects) {
            QCOMPARE(lost.first().first().value<Vtl15::Status>(), Status_NotConnected);
            // The transport is closed as lost, unlike the orderly disconnect that shutdownTask()
            // prepares.
            QVERIFY(m_transports[0]->lastCloseLost());
            // The code stays with the unit for a reconnection; the descriptor is cleared.
            QVERIFY(!units().presentUnit().code().isNull());
        }
    }

    void gsmAccessDataGoToThePresentUnit()
    {
        // Without a modem the connect has no access data to read; with one, the address and port
        // set on the spooler must arrive in the unit's additional info as text.
        m_modules[0]->setHasGsmModem(true);
        spooler().setGsmAccess(QStringLiteral("10.1.2.3"), 4001);
        connectAnalyzer();
        const Vtl15CmgAnalyzerUnit present = units().presentUnit();
        QCOMPARE(present.additionalInfo().text(QStringLiteral("ip")), QStringLiteral("10.1.2.3"));
        QCOMPARE(present.additionalInfo().text(QStringLiteral("port")), QStringLiteral("4001"));
        QVERIFY(spooler().processed().contains(Vtl15Imo::Operation_GsmApnConfigRead));
    }

    void noGsmReadInMassStorageMode()
    {
        m_modules[0]->setHasGsmModem(true);
        Vtl15Cpi importModel;
        importModel.massStorage().setActive(true);
        m_transfer->setImportModel(&importModel);
        // The spooler's list of processed operations grows over all tests, so the count before the
        // connect is the reference.
        const int before = spooler().processed().count(Vtl15Imo::Operation_GsmApnConfigRead);
        connectAnalyzer();
        QCOMPARE(spooler().processed().count(Vtl15Imo::Operation_GsmApnConfigRead), before);
    }

    // A model with a modem on a link that reads no GSM settings (the simulated OQT-R18P on its
    // R18 spooler) stays connected: the read is not asked for, so it cannot end the connection.
    void noGsmReadOnALinkWithoutIt()
    {
        m_modules[0]->setHasGsmModem(true);
        const QSet<Vtl15Imo::Operation> supported = spooler().supportedOperations();
        QSet<Vtl15Imo::Operation> withoutGsm = supported;
        withoutGsm.remove(Vtl15Imo::Operation_GsmApnConfigRead);
        spooler().setSupported(withoutGsm);
        // init() does not reset the supported operations. The guard restores them even when a
        // failed check leaves the test early.
        const auto restore = qScopeGuard([this, supported] { spooler().setSupported(supported); });
        // If the read were sent after all, this status would fail it, and with it the connect that
        // connectAnalyzer() expects to succeed.
        spooler().setStatus(Vtl15Imo::Operation_GsmApnConfigRead, Status_OperationInvalid);
        const int before = spooler().processed().count(Vtl15Imo::Operation_GsmApnConfigRead);
        connectAnalyzer();
        QCOMPARE(spooler().processed().count(Vtl15Imo::Operation_GsmApnConfigRead), before);
    }

    // The read tolerates no failure and disconnects the unit: the connect reports that failure
    // and never says it is connected.
    void aFailedGsmReadFailsTheConnect()
    {
        m_modules[0]->setHasGsmModem(true);
        spooler().setStatus(Vtl15Imo::Operation_GsmApnConfigRead, Status_TimedOut);
        QSignalSpy done(m_transfer.get(), &Vtl15IagTaskCommander::signalTaskCompleted);
        QSignalSpy connected(m_transfer.get(),
                             &Vtl15CagTaskCommanderTransfer::signalConnectionChanged);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Failure to process operation:"));
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression("^Failure to read GSM access data after connect"));
        m_transfer->queueTask(connectTask());
        QTRY_COMPARE_WITH_TIMEOUT(done.count(), 1, VtlTest::kWaitTimeoutMs);
        QCOMPARE(statusOf(completedAt(done, 0)), int(Status_TimedOut));
        QVERIFY(!units().presentUnit().isValid());
        // A change to "not connected" may be signalled while the link is taken down, so each
        // recorded signal is checked for its value instead of expecting none.
        for (const QList<QVariant>& change : connected)
            QVERIFY(!change.first().toBool());
    }

    // An accepted upgrade reconnects; the card is not formatted behind the user's back, the
    // format is only advised.
    void anAcceptedUpgradeNeverFormatsByItself()
    {
        VtlTest::FakeFirmwareUpdater updater;
        updater.acceptUpgrade.store(true);
        m_transfer->setFirmwareUpdater(&updater);
        QSignalSpy advised(m_transfer.get(),
                           &Vtl15CagTaskCommanderTransfer::signalDiskFormatAdvised);
        const int opens = m_transports[0]->opens();
        connectAnalyzer();
        // The link is opened twice, once for the connect and once for the reconnect after the
        // upgrade. The updater is asked a single time, so the reconnect does not start another
        // check.
        QCOMPARE(m_transports[0]->opens(), opens + 2);
        QCOMPARE(updater.checks.load(), 1);
        QCOMPARE(advised.count(), 1);
        QVERIFY(!spooler().processed().contains(Vtl15Imo::Operation_DiskFormat));
        // An empty queue shows that no format task is waiting to run later either.
        QCOMPARE(m_transfer->queuedCount(), 0);
    }

    void aRejectedUpgradeEndsTheConnect()
    {
        VtlTest::FakeFirmwareUpdater updater;
        // The updater's result becomes the status of the connect task, and no present unit may
        // remain.
        updater.result.store(Status_Terminated);
        m_transfer->setFirmwareUpdater(&updater);
        QSignalSpy done(m_transfer.get(), &Vtl15IagTaskCommander::signalTaskCompleted);
        m_transfer->queueTask(connectTask());
        QTRY_COMPARE_WITH_TIMEOUT(done.count(), 1, VtlTest::kWaitTimeoutMs);
        QCOMPARE(statusOf(completedAt(done, 0)), int(Status_Terminated));
        QVERIFY(!units().presentUnit().isValid());
    }

    // While a connect runs, a scan gives up at once and says nothing.
    void aScanDuringAConnectReturnsAtOnce()
    {
        QSemaphore inOpen;
        QSemaphore mayGoOn;
        // The hook reports that the open has begun and then holds it, so the scan below surely
        // falls into a running connect. Its wait is limited, so a check that fails before mayGoOn
        // is released cannot block the commander for good.
        m_transports[0]->setOpenHook([&] {
            inOpen.release();
            mayGoOn.tryAcquire(1, VtlTest::kWaitTimeoutMs);
        });
        QSignalSpy done(m_transfer.get(), &Vtl15IagTaskCommander::signalTaskCompleted);
        m_transfer->queueTask(connectTask());
        QVERIFY(inOpen.tryAcquire(1, VtlTest::kWaitTimeoutMs));
        QSignalSpy begin(m_transfer.get(), &Vtl15CagTaskCommanderTransfer::signalScanBegin);
        m_transfer->scan();
        QCOMPARE(begin.count(), 0);
        mayGoOn.release();
        QTRY_COMPARE_WITH_TIMEOUT(done.count(), 1, VtlTest::kWaitTimeoutMs);
    }

    void theLastTaskAtExitIsAnOrderlyDisconnect()
    {
        // With no analyzer connected there is nothing to disconnect, and the task comes without an
        // operation.
        QVERIFY(!m_transfer->shutdownTask().operation());
        connectAnalyzer();
        const Vtl15CmgTask last = m_transfer->shutdownTask();
        const auto* disconnect =
            dynamic_cast<const VtlTest::FakeOperationFactory::Disconnect*>(last.operation());
        QVERIFY(disconnect);
        QVERIFY(!disconnect->isLost());
        QVERIFY(last.unit() == authorised());
    }

    // Without a present analyzer (none connected, or the link lost) every lookup answers nothing
    // and logs nothing: the polls of a screen left open after a lost link ask again and again.
    // An analyzer of no installed model is still reported.
    void lookupsWithoutAnAnalyzerStayQuiet()
    {
        QStringList warnings;
        s_warnings = &warnings;
        const QtMessageHandler previous = qInstallMessageHandler(collectWarnings);
        // The results are kept in variables and checked after the old handler is back, so that the
        // list holds just what the four lookups logged.
        const Status sent = Vtl15CagTaskCommanderTransfer::transmit(nullptr, true);
        const bool live = Vtl15CagTaskCommanderTransfer::presentLiveController() != nullptr;
        const bool capabilities =
            Vtl15CagTaskCommanderTransfer::capabilities(Vtl15Imd()) != nullptr;
        const bool spooler =
            Vtl15CagTaskCommanderTransfer::taskSpooler(units().presentUnit()) != nullptr;
        qInstallMessageHandler(previous);
        s_warnings = nullptr;
        QCOMPARE(sent, Status_NotConnected);
        QVERIFY(!live);
        QVERIFY(!capabilities);
        QVERIFY(!spooler);
        QCOMPARE(warnings, QStringList());

        // Neither module name nor serial number fits an installed model, so the lookup fails and
        // warns about the module first and the storage second.
        Vtl15Imd unknown = analyzer();
        unknown.setModule(QStringLiteral("MOD-X"));
        unknown.setSerial(QStringLiteral("XYZ01"));
        QTest::ignoreMessage(QtWarningMsg, "Failure to obtain module");
        QTest::ignoreMessage(QtWarningMsg, "Failure to obtain storage");
        QVERIFY(!Vtl15CagTaskCommanderTransfer::capabilities(unknown));
    }

private:
    // Takes warnings alone and drops other message types. The null check covers messages that
    // arrive while no test is collecting.
    static void collectWarnings(QtMsgType type, const QMessageLogContext&, const QString& text)
    {
        if (type == QtWarningMsg && s_warnings)
            s_warnings->append(text);
    }
    static QStringList* s_warnings;

    // Returns an equal descriptor on each call: initTestCase() puts it on MOD-A's transport, and
    // the tests compare what they get back with a new one.
    static Vtl15Imd analyzer()
    {
        return Vtl15Imd(QStringLiteral("MOD-A"), QStringLiteral("MOD-A07"), QStringLiteral(""),
                        QStringLiteral("1.20"), QStringLiteral("MOD-A"), QString(),
                        Vtl15Imd::Medium_Usb);
    }
    // The code 123 makes up the unit together with the descriptor;
    // connectKeepsTheOpenedLinksDescriptor() checks that it survives the connect.
    static Vtl15CmgAnalyzerUnit authorised() { return Vtl15CmgAnalyzerUnit(analyzer(), 123); }
    static Vtl15CmgTask connectTask()
    {
        return Vtl15CmgTask(authorised(), FakeOperation(Vtl15Imo::Operation_Connect));
    }
    // The connected analyzer sits on transport 0, so a status set here decides how its operations
    // end.
    VtlTest::FakeSpooler& spooler() { return m_transports[0]->spooler(); }

    // Waits for the completed connect, so a spy made after this call does not see it. The spy in
    // here is separate from those of the caller.
    void connectAnalyzer()
    {
        QSignalSpy done(m_transfer.get(), &Vtl15IagTaskCommander::signalTaskCompleted);
        m_transfer->queueTask(connectTask());
        QTRY_COMPARE_WITH_TIMEOUT(done.count(), 1, VtlTest::kWaitTimeoutMs);
        QCOMPARE(statusOf(completedAt(done, 0)), int(Status_Ok));
        QVERIFY(units().presentUnit().isValid());
    }

    std::vector<std::unique_ptr<FakeModule>> m_modules;
    // Plain pointers into the stores of m_modules, in the same order.
    QList<FakeTransport*> m_transports;
    std::unique_ptr<Transfer> m_transfer;
    FakeSettingsDocuments m_documents;
};

QStringList* TstVtl15CagTaskCommanderTransfer::s_warnings = nullptr;

VTL_TEST_MAIN_CORE(TstVtl15CagTaskCommanderTransfer)
#include "tst_vtl15cagtaskcommandertransfer.moc"
