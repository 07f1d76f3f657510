// ctest-labels: integration
// ctest-links: vtl_testfakes vtl_simulator
// The R35-family radio link through the real XR-9 receiver driver against the receiver simulated
// inside a fake serial port: the scan lists only registered analyzers the receiver hears, the
// open connects, logs in and identifies in three weighted stages, a silent analyzer is asked 11
// times, a dropped radio link is rebuilt at most twice, and a termination outside a guarded
// operation changes nothing.

#include "ChunkedPeer.h"
#include "FakeCapabilities.h"
#include "FakeModule.h"
#include "FakeNetworkUnits.h"
#include "PeerFedSerialLink.h"
#include "ReceiveLoopRows.h"
#include "SimFaults.h"
#include "SimR35Analyzer.h"
#include "SimR35Peer.h"
#include "SimTelegramCounter.h"
#include "SimXr9DriverPort.h"
#include "SimXr9Port.h"
#include "UsbSerialIdentities.h"
#include "Vtl15CagModuleFactory.h"
#include "Vtl15CesUsbSerialEnumerator.h"
#include "Vtl15CmdR35SerialWireless.h"
#include "Vtl15CtsR35AnalyzerInfo.h"
#include "Vtl15CtsR35AnalyzerStatus.h"
#include "Vtl15IctR35SerialWireless.h"
#include "VtlTest.h"
#include "WarningCollector.h"

#include <QtCore/QPointF>
#include <QtCore/QTemporaryDir>

using namespace Vtl15;
using VtlTest::FakeNetworkUnits;

namespace {

const QString kModule = QStringLiteral("OQT-R35");
const QString kSerial = QStringLiteral("PA0123");
const QString kStranger = QStringLiteral("PA0456");
const QString kPort = QString::fromLatin1(Vtl::SimXr9DriverPort::kPortName);
constexpr quint16 kPin = 321;
constexpr int kLogin = 1;
constexpr int kStatus = 4;

Vtl::SimR35Identity identity(const QString& serial)
{
    Vtl::SimR35Identity id;
    id.serialNumber = serial;
    id.pin = kPin;
    // The firmware the checks below were written against.
    id.firmwareVersion = QStringLiteral("1.30");
    return id;
}

Vtl15CmgAnalyzerUnit radioUnit(const QString& serial)
{
    return Vtl15CmgAnalyzerUnit(Vtl15Imd(QStringLiteral("Meter"), serial, QString(), QString(),
                                         kModule, QString(), Vtl15Imd::Medium_Radio),
                                QVariant(int(kPin)));
}

// Two analyzers in range of one simulated receiver, and the radio link on it; the driver's
// pauses do not really pause.
struct Bench
{
    Vtl::SimFaultPlan faults;
    Vtl::SimTelegramCounter counter;
    Vtl::SimR35Analyzer analyzer{identity(kSerial), &faults, &counter};
    Vtl::SimR35Peer peer{&analyzer, nullptr};
    Vtl::SimR35Analyzer stranger{identity(kStranger), nullptr, nullptr};
    Vtl::SimR35Peer strangerPeer{&stranger, nullptr};
    Vtl::SimXr9Port receiver{QList<Vtl::SimXr9Port::Analyzer>{
        {identity(kSerial), &peer}, {identity(kStranger), &strangerPeer}}};
    Vtl::SimXr9DriverPort::Record record;

    class Transport final : public Vtl15IctR35SerialWireless
    {
    public:
        explicit Transport(Bench* bench)
            : Vtl15IctR35SerialWireless(
                kModule,
                [bench](const QString& name) {
                    return std::make_unique<Vtl::SimXr9DriverPort>(&bench->receiver, &bench->record,
                                                                   name);
                },
                [](int) {})
        {
        }
        const Vtl15ImtcCapabilities* capabilities() const override { return &m_capabilities; }
        Vtl15IctTaskSpooler* taskSpooler() const override { return nullptr; }

    private:
        VtlTest::FakeCapabilities m_capabilities{Vtl15Imd::Medium_Radio};
    } transport{this};

    int writesOf(const QByteArray& bytes) const { return record.writes.count(bytes); }
    int connectRequests() const
    {
        int count = 0;
        for (const QByteArray& bytes : record.writes)
            count += bytes.startsWith('l') && bytes.size() == 11 ? 1 : 0;
        return count;
    }

    // Scans and opens the link to the registered analyzer; opened is the descriptor the caller
    // handed to the open, as the open left it.
    Status open(const QVariant& code)
    {
        const auto found = transport.analyzers();
        if (found.size() != 1)
            return Status_NotFound;
        opened = *found.front();
        return transport.open(opened, code);
    }
    Vtl15Imd opened;
};

// The link with its receiver steps replaced by a peer that delivers chunks.
class FedTransport final : public VtlTest::PeerFedSerialLink<Vtl15IctR35SerialWireless>
{
public:
    explicit FedTransport(VtlTest::ChunkedPeer* peer)
        : PeerFedSerialLink(peer, kModule)
    {
    }
};

QByteArray statusRequest()
{
    Vtl15CtsR35AnalyzerStatus status;
    return status.request();
}

} // namespace

class TstVtl15IctR35SerialWireless : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        const QString registry = m_folder.filePath(QStringLiteral("ports"));
        qputenv("VTL_VIRTUAL_PORTS", registry.toUtf8());
        const UsbSerialIdentity* receiver = usbSerialIdentity(QStringLiteral("XR9"));
        QVERIFY(receiver);
        QVERIFY(Vtl15CesUsbSerialEnumerator::registerPort(registry, receiver->vendorId,
                                                          receiver->productId, kPort));
        Vtl15CagModuleFactory::instance()->installModule(&m_module);
    }

    void cleanupTestCase() { Vtl15CagModuleFactory::instance()->removeModule(&m_module); }

    void init() { m_units.setUnits({radioUnit(kSerial)}); }

    // Both analyzers are heard; only the registered one is listed, with a descriptor made up
    // from its serial number, and the scan ends at 1.0.
    void scanListsOnlyRegisteredAnalyzers()
    {
        Bench bench;
        QSignalSpy progress(&bench.transport, &Vtl15Ict::signalScanningProgress);
        const auto found = bench.transport.analyzers();
        QCOMPARE(int(found.size()), 1);
        QCOMPARE(found.front()->serial(), kSerial);
        QCOMPARE(found.front()->medium(), Vtl15Imd::Medium_Radio);
        QCOMPARE(found.front()->path(), kPort);
        QCOMPARE(found.front()->firmware(), QStringLiteral("?"));
        QCOMPARE(found.front()->board(), QStringLiteral("?"));
        QCOMPARE(found.front()->name(), m_module.moduleDescription()->name());
        QVERIFY(!progress.isEmpty());
        QCOMPARE(progress.last().at(0).toFloat(), 1.0f);
        QVERIFY(!bench.receiver.isOpen());

        m_units.setUnits({});
        QCOMPARE(int(bench.transport.analyzers().size()), 0);
    }

    // The open connects the receiver ("l", serial, 4-digit PIN), logs in and reads the identity;
    // the weighted progress ends at 1.0. The close drops the radio link and the port.
    void openConnectsLogsInAndIdentifies()
    {
        Bench bench;
        QSignalSpy progress(
            &bench.transport,
            QOverload<const Vtl15Ict*, float>::of(&Vtl15Ict::signalEstablishmentProgress));
        QCOMPARE(bench.open(QVariant(int(kPin))), Status_Ok);
        QVERIFY(bench.record.writes.contains(QByteArray("lPA01230321")));
        QCOMPARE(bench.counter.count(kLogin), 1);
        QCOMPARE(bench.transport.current().firmware(), QStringLiteral("1.30"));
        QCOMPARE(bench.transport.current().medium(), Vtl15Imd::Medium_Radio);
        // The caller's made-up descriptor (board and firmware "?") became the analyzer's own.
        QCOMPARE(bench.opened.firmware(), QStringLiteral("1.30"));
        QCOMPARE(bench.opened.board(), QStringLiteral("HWa"));
        QCOMPARE(bench.opened.serial(), kSerial);
        QCOMPARE(bench.opened.medium(), Vtl15Imd::Medium_Radio);
        QCOMPARE(bench.transport.connectionAttempts(), 1);
        QVERIFY(!progress.isEmpty());
        QVERIFY(qFuzzyCompare(progress.last().at(1).toFloat(), 1.0f));
        for (const QList<QVariant>& step : progress)
            QVERIFY(step.at(1).toFloat() <= 1.0f + 1e-6f);
        QVERIFY(bench.transport.closeIfLost());

        QCOMPARE(bench.transport.close(false), Status_Ok);
        QVERIFY(bench.record.writes.contains(QByteArray("u")));
        QVERIFY(!bench.receiver.isOpen());
        QVERIFY(!bench.transport.current().isValid());
    }

    // The establishment figure weighs the receiver 0.9, the session 0.075 and the identity 0.025;
    // a stage without a weight is ignored and named once.
    void establishmentFigureWeighsTheStages_data()
    {
        QTest::addColumn<QList<QPointF>>("reports");
        QTest::addColumn<QList<float>>("totals");
        QTest::newRow("receiver halfway") << QList<QPointF>{{0, 0.5}} << QList<float>{0.45f};
        QTest::newRow("identity after the first two stages")
            << QList<QPointF>{{0, 1.0}, {1, 1.0}, {2, 0.0}, {2, 0.5}, {2, 1.0}}
            << QList<float>{0.9f, 0.975f, 0.975f, 0.9875f, 1.0f};
        QTest::newRow("a stage is replaced, not added")
            << QList<QPointF>{{1, 1.0}, {1, 0.4}} << QList<float>{0.075f, 0.03f};
        QTest::newRow("stage 3 has no weight")
            << QList<QPointF>{{0, 1.0}, {3, 1.0}} << QList<float>{0.9f};
    }

    void establishmentFigureWeighsTheStages()
    {
        QFETCH(QList<QPointF>, reports);
        QFETCH(QList<float>, totals);
        Bench bench;
        QSignalSpy progress(
            &bench.transport,
            QOverload<const Vtl15Ict*, float>::of(&Vtl15Ict::signalEstablishmentProgress));
        for (const QPointF& report : reports) {
            if (report.x() > 2)
                QTest::ignoreMessage(QtWarningMsg, "Invalid stage identifier:  3");
            bench.transport.slotEstablishmentProgress(int(report.x()), float(report.y()));
        }
        QCOMPARE(progress.count(), totals.size());
        for (int i = 0; i < totals.size(); ++i)
            QVERIFY2(qAbs(progress.at(i).at(1).toFloat() - totals.at(i)) < 1e-6f,
                     qPrintable(QString::number(progress.at(i).at(1).toFloat())));
    }

    // Each stage reports its own steps: the receiver from 0 through 0.1 + 0.9 x its progress to
    // 1, the session at 0, 0.4, 0.8 and 1, the identity at 0, 0.5 and 1.
    void openReportsTheStepsOfEachStage()
    {
        Bench bench;
        QSignalSpy steps(
            &bench.transport,
            QOverload<int, float>::of(&Vtl15IctSerialWireless::signalEstablishmentProgress));
        QCOMPARE(bench.open(QVariant(int(kPin))), Status_Ok);
        QMap<int, QList<float>> byStage;
        for (const QList<QVariant>& step : qAsConst(steps))
            byStage[step.at(0).toInt()].append(step.at(1).toFloat());
        QCOMPARE(byStage.value(1), (QList<float>{0.0f, 0.4f, 0.8f, 1.0f}));
        QCOMPARE(byStage.value(2), (QList<float>{0.0f, 0.5f, 1.0f}));
        const QList<float> receiver = byStage.value(0);
        QVERIFY(receiver.size() >= 2);
        QCOMPARE(receiver.first(), 0.0f);
        QCOMPARE(receiver.last(), 1.0f);
        for (int i = 1; i + 1 < receiver.size(); ++i)
            QVERIFY2(receiver.at(i) >= 0.1f - 1e-6f && receiver.at(i) <= 1.0f + 1e-6f,
                     qPrintable(QString::number(receiver.at(i))));
        QCOMPARE(bench.transport.close(false), Status_Ok);
    }

    void badCodesAreRefused_data()
    {
        QTest::addColumn<QVariant>("code");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("logins");
        QTest::newRow("not a number")
            << QVariant(QStringLiteral("12a")) << int(Status_ArgumentInvalid) << 0;
        QTest::newRow("over 4 digits") << QVariant(10000) << int(Status_ArgumentInvalid) << 0;
        QTest::newRow("wrong PIN") << QVariant(999) << int(Status_Analyzer_AccessDenied) << 0;
    }
    // A code that is no number never reaches the receiver; a wrong PIN is refused by it and the
    // analyzer never sees a login.
    void badCodesAreRefused()
    {
        QFETCH(QVariant, code);
        QFETCH(int, status);
        QFETCH(int, logins);
        Bench bench;
        QCOMPARE(int(bench.open(code)), status);
        QCOMPARE(bench.counter.count(kLogin), logins);
        QVERIFY(!bench.transport.current().isValid());
        QVERIFY(!bench.receiver.isOpen());
        if (status == Status_ArgumentInvalid)
            QCOMPARE(bench.connectRequests(), 0);
    }

    void exchangesWithRepeats_data()
    {
        QTest::addColumn<bool>("repeat");
        QTest::addColumn<int>("exchanges");
        QTest::addColumn<int>("warnings");
        QTest::newRow("with repeats") << true << 11 << 10;
        QTest::newRow("without") << false << 1 << 0;
    }
    // A silent analyzer gets the request once and, with repeats, 10 times more; then -14. The
    // link writes a line for each repeat and none for the failure: the caller tells it, once.
    void exchangesWithRepeats()
    {
        QFETCH(bool, repeat);
        QFETCH(int, exchanges);
        QFETCH(int, warnings);
        Bench bench;
        QCOMPARE(bench.open(QVariant(int(kPin))), Status_Ok);
        Vtl::SimFault silence;
        silence.kind = Vtl::SimFault::Kind_Silence;
        silence.telegram = kStatus;
        bench.faults.add(silence);

        const int before = bench.writesOf(statusRequest());
        Vtl15CtsR35AnalyzerStatus status;
        QStringList lines;
        {
            const VtlTest::WarningCollector collector(&lines);
            QCOMPARE(bench.transport.processTelegram(&status, repeat), Status_TimedOut);
        }
        QCOMPARE(lines.size(), warnings);
        QCOMPARE(bench.writesOf(statusRequest()) - before, exchanges);
        QCOMPARE(bench.connectRequests(), 1);

        bench.faults.clear();
        QCOMPARE(bench.transport.processTelegram(&status, repeat), Status_Ok);
    }

    // Each exchange learns the length of its answer from that answer's header, reading no more
    // than an empty frame (6 bytes) before the header's 4 bytes came: a repeat after an exchange
    // whose header announced the largest frame still takes a whole answer with bytes behind it.
    void eachPassReadsItsOwnHeader_data()
    {
        VtlTest::addOwnHeaderRows(Vtl15IctXr9SerialWireless::kWaitsWithRepeats);
    }

    void eachPassReadsItsOwnHeader() { VtlTest::checkOwnHeaderRow<FedTransport>(); }

    void droppedLinkIsRebuiltAtMostTwice_data()
    {
        QTest::addColumn<int>("drops");
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("reconnections");
        QTest::newRow("once") << 1 << int(Status_Ok) << 1;
        QTest::newRow("twice") << 2 << int(Status_Ok) << 2;
        QTest::newRow("for good") << -1 << int(Status_NotConnected) << 2;
    }
    // Each reconnection connects the receiver again and logs in again before the telegram goes
    // out once more. The link writes one line for each reconnection and none for a link lost for
    // good: the caller tells that failure, once.
    void droppedLinkIsRebuiltAtMostTwice()
    {
        QFETCH(int, drops);
        QFETCH(int, result);
        QFETCH(int, reconnections);
        Bench bench;
        QCOMPARE(bench.open(QVariant(int(kPin))), Status_Ok);
        Vtl15CtsR35AnalyzerInfo info;
        const QByteArray request = info.request();
        bench.record.lostTransfers = request;
        bench.record.lostTransferLimit = drops;
        const int before = bench.writesOf(request);

        QStringList lines;
        {
            const VtlTest::WarningCollector collector(&lines);
            QCOMPARE(int(bench.transport.processTelegram(&info, true)), result);
        }
        QCOMPARE(lines.size(), reconnections);
        QCOMPARE(bench.connectRequests(), 1 + reconnections);
        QCOMPARE(bench.counter.count(kLogin), 1 + reconnections);
        QCOMPARE(bench.writesOf(request) - before, 1 + reconnections);
        QCOMPARE(bench.transport.current().serial(), kSerial);
    }

    // Outside a scan, open or close a termination request changes nothing: the receiver keeps
    // no flag and an exchange run by a handler is not cut short.
    void terminationOutsideGuardedOperationsChangesNothing()
    {
        Bench bench;
        QCOMPARE(bench.open(QVariant(int(kPin))), Status_Ok);
        QVERIFY(!bench.transport.setTerminated(true));
        QVERIFY(!bench.transport.receiver().isTerminated());
        Vtl15CtsR35AnalyzerStatus status;
        QCOMPARE(bench.transport.processTelegram(&status, true), Status_Ok);
    }

private:
    QTemporaryDir m_folder;
    VtlTest::FakeModule m_module{kModule, QStringLiteral("PA")};
    FakeNetworkUnits m_units;
};

VTL_TEST_MAIN_CORE(TstVtl15IctR35SerialWireless)
#include "tst_vtl15ictr35serialwireless.moc"
