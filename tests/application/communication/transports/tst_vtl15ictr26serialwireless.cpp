// ctest-labels: integration
// ctest-links: vtl_testfakes vtl_simulator
// The R26-family radio link through the real XR-9 receiver driver against the receiver simulated
// inside a fake serial port, with the simulated R26 analyzer behind it: the open connects the
// receiver, logs in with "ZA" and "OS" and identifies with "OV"; the close ends the session with
// "ZL"; a silent analyzer is asked 11 times; a status 33 answer is the caller's and not
// repeated; a directory listing comes whole; a dropped radio link is rebuilt at most twice.

#include "FakeCapabilities.h"
#include "FakeModule.h"
#include "FakeNetworkUnits.h"
#include "SimFaults.h"
#include "SimR26Peer.h"
#include "SimTelegramCounter.h"
#include "SimXr9DriverPort.h"
#include "SimXr9Port.h"
#include "UsbSerialIdentities.h"
#include "Vtl15CagModuleFactory.h"
#include "Vtl15CesUsbSerialEnumerator.h"
#include "Vtl15CtcR26VersionGet.h"
#include "Vtl15CttR26DirectoryList.h"
#include "Vtl15IctR26SerialWireless.h"
#include "VtlTest.h"
#include "WarningCollector.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

using namespace Vtl15;
using VtlTest::FakeNetworkUnits;

namespace {

const QString kModule = QStringLiteral("OQT-R26");
const QString kSerial = QStringLiteral("260123");
const QString kPort = QString::fromLatin1(Vtl::SimXr9DriverPort::kPortName);
constexpr quint16 kPin = 321;

int code(const char* letters)
{
    return Vtl::SimFault::r26CommandNumber(QByteArray(letters));
}

Vtl::SimR35Identity identity()
{
    Vtl::SimR35Identity id;
    id.model = kModule;
    id.serialNumber = kSerial;
    id.pin = kPin;
    return id;
}

Vtl15CmgAnalyzerUnit radioUnit()
{
    return Vtl15CmgAnalyzerUnit(Vtl15Imd(QStringLiteral("Meter"), kSerial, QString(), QString(),
                                         kModule, QString(), Vtl15Imd::Medium_Radio),
                                QVariant(int(kPin)));
}

QByteArray versionRequest()
{
    Vtl15CtcR26VersionGet version;
    return version.request();
}

// One analyzer in range of one simulated receiver, and the radio link on it; the driver's
// pauses do not really pause.
struct Bench
{
    Vtl::SimFaultPlan faults;
    Vtl::SimTelegramCounter counter;
    Vtl::SimR26Peer peer{identity(), &faults, &counter};
    Vtl::SimXr9Port receiver{QList<Vtl::SimXr9Port::Analyzer>{{identity(), &peer}}};
    Vtl::SimXr9DriverPort::Record record;

    class Transport final : public Vtl15IctR26SerialWireless
    {
    public:
        explicit Transport(Bench* bench)
            : Vtl15IctR26SerialWireless(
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

    Status open(const QVariant& pin)
    {
        const auto found = transport.analyzers();
        if (found.size() != 1)
            return Status_NotFound;
        return transport.open(*found.front(), pin);
    }

    void add(const QString& text)
    {
        Vtl::SimFault fault;
        if (!Vtl::SimFault::parse(text, &fault))
            qWarning() << "bad fault text" << text;
        faults.add(fault);
    }
};

} // namespace

class TstVtl15IctR26SerialWireless : public QObject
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

    void init() { m_units.setUnits({radioUnit()}); }

    void openLogsInIdentifiesAndClosesTheSession()
    {
        Bench bench;
        const auto found = bench.transport.analyzers();
        QCOMPARE(int(found.size()), 1);
        QCOMPARE(found.front()->firmware(), QStringLiteral("?"));
        QSignalSpy progress(
            &bench.transport,
            QOverload<const Vtl15Ict*, float>::of(&Vtl15Ict::signalEstablishmentProgress));
        QCOMPARE(bench.transport.open(*found.front(), QVariant(int(kPin))), Status_Ok);
        QVERIFY(bench.record.writes.contains(QByteArray("l2601230321")));
        QCOMPARE(bench.counter.count(code("ZA")), 1);
        QCOMPARE(bench.counter.count(code("OS")), 1);
        QCOMPARE(bench.counter.count(code("OV")), 1);
        QCOMPARE(bench.transport.current().serial(), kSerial);
        QCOMPARE(bench.transport.current().name(), kModule);
        QCOMPARE(bench.transport.current().medium(), Vtl15Imd::Medium_Radio);
        QVERIFY(!progress.isEmpty());
        QVERIFY(qFuzzyCompare(progress.last().at(1).toFloat(), 1.0f));

        QCOMPARE(bench.transport.close(false), Status_Ok);
        QCOMPARE(bench.counter.count(code("ZL")), 1);
        QVERIFY(bench.record.writes.contains(QByteArray("u")));
        QVERIFY(!bench.receiver.isOpen());
    }

    // The scan names the analyzer by its model; once opened it is named as the model's validator
    // names the seven letters "OQT-R26" of its identity answer, the variant's letter appended.
    void theOpenedAnalyzerKeepsItsVariantName()
    {
        m_module.setModelSuffix(QStringLiteral("K"));
        Bench bench;
        const Status opened = bench.open(QVariant(int(kPin)));
        m_module.setModelSuffix(QString());
        QCOMPARE(opened, Status_Ok);
        QCOMPARE(bench.transport.current().name(), QStringLiteral("OQT-R26K"));
        QCOMPARE(bench.transport.close(false), Status_Ok);
    }

    // The session stage reports 0, then 0.4 once "ZA" is accepted and 0.8 once "OS" has
    // answered, whatever state it gives; only a state that allows work reaches 1.0. A missing
    // card gives -47, a firmware update -49.
    void sessionStepsAndTheAnalyzerState_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("status");
        QTest::addColumn<QList<float>>("steps");
        QTest::newRow("stopped") << 1 << 0 << QList<float>{0.0f, 0.4f, 0.8f, 1.0f};
        QTest::newRow("no card") << 4 << -47 << QList<float>{0.0f, 0.4f, 0.8f};
        QTest::newRow("update") << 7 << -49 << QList<float>{0.0f, 0.4f, 0.8f};
    }

    void sessionStepsAndTheAnalyzerState()
    {
        QFETCH(int, state);
        QFETCH(int, status);
        QFETCH(QList<float>, steps);
        Bench bench;
        bench.peer.setAnalyzerState(state);
        QSignalSpy progress(
            &bench.transport,
            QOverload<int, float>::of(&Vtl15IctSerialWireless::signalEstablishmentProgress));
        QCOMPARE(int(bench.open(QVariant(int(kPin)))), status);
        QList<float> session;
        for (const QList<QVariant>& step : qAsConst(progress)) {
            if (step.at(0).toInt() == 1)
                session.append(step.at(1).toFloat());
        }
        QCOMPARE(session, steps);
        QCOMPARE(bench.counter.count(code("OS")), 1);
        if (status == 0)
            QCOMPARE(bench.transport.close(false), Status_Ok);
        QVERIFY(!bench.receiver.isOpen());
    }

    void badCodesAreRefused_data()
    {
        QTest::addColumn<QVariant>("pin");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("connects");
        QTest::newRow("not a number") << QVariant(QStringLiteral("12a")) << -5 << 0;
        QTest::newRow("wrong PIN") << QVariant(999) << int(Status_Analyzer_AccessDenied) << 1;
    }

    // A code that is no number never reaches the receiver; a wrong PIN is refused by it and the
    // analyzer never sees a login.
    void badCodesAreRefused()
    {
        QFETCH(QVariant, pin);
        QFETCH(int, status);
        QFETCH(int, connects);
        Bench bench;
        QCOMPARE(int(bench.open(pin)), status);
        QCOMPARE(bench.connectRequests(), connects);
        QCOMPARE(bench.counter.count(code("ZA")), 0);
        QVERIFY(!bench.transport.current().isValid());
        QVERIFY(!bench.receiver.isOpen());
    }

    void exchanges_data()
    {
        QTest::addColumn<QString>("faultText");
        QTest::addColumn<bool>("repeat");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("sends");
        QTest::addColumn<int>("operationStatus");
        // A line for each repeat, none for the failure: that is the caller's to tell, once.
        QTest::addColumn<int>("warnings");
        QTest::newRow("silent, repeats") << "silence@OV" << true << -14 << 11 << 6 << 10;
        QTest::newRow("silent, no repeats") << "silence@OV" << false << -14 << 1 << 6 << 0;
        // Status 33 comes back as a successful exchange, not repeated by the radio link.
        QTest::newRow("status 33") << "error:33@OV" << true << 0 << 1 << 33 << 0;
        QTest::newRow("one bad CRC") << "bad-crc@OV*1" << true << 0 << 2 << 6 << 1;
    }

    void exchanges()
    {
        QFETCH(QString, faultText);
        QFETCH(bool, repeat);
        QFETCH(int, status);
        QFETCH(int, sends);
        QFETCH(int, operationStatus);
        QFETCH(int, warnings);
        Bench bench;
        QCOMPARE(bench.open(QVariant(int(kPin))), Status_Ok);
        bench.add(faultText);
        const int before = bench.writesOf(versionRequest());
        Vtl15CtcR26VersionGet version;
        QStringList lines;
        {
            const VtlTest::WarningCollector collector(&lines);
            QCOMPARE(int(bench.transport.processTelegram(&version, repeat)), status);
        }
        QCOMPARE(lines.size(), warnings);
        QCOMPARE(bench.writesOf(versionRequest()) - before, sends);
        QCOMPARE(int(version.operationStatusValue()), operationStatus);
        QCOMPARE(bench.connectRequests(), 1);
    }

    // A listing that comes in two pieces is read on until it is whole (reading on with the
    // fixed answer size less the bytes in hand asked for nothing, and the listing failed).
    void directoryListingComesWhole()
    {
        QTemporaryDir card;
        QVERIFY(card.isValid());
        for (const char* name : {"A.TXT", "B.TXT", "C.TXT"}) {
            QFile file(QDir(card.path()).filePath(QLatin1String(name)));
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write("data"), qint64(4));
        }
        Bench bench;
        bench.peer.setCardFolder(card.path());
        QCOMPARE(bench.open(QVariant(int(kPin))), Status_Ok);
        bench.add(QStringLiteral("split@FD"));
        Vtl15CttR26DirectoryList list;
        QCOMPARE(bench.transport.processTelegram(&list, true), Status_Ok);
        QCOMPARE(int(list.operationStatusValue()), int(Vtl15ItgR26::OperationStatus_Ok));
        QCOMPARE(list.directoryList().count(), 3);
    }

    // A long listing comes in many radio pieces with a pause before each: the waits count the
    // silence since the last piece, so the listing is read whole (counted over the whole answer
    // they ran out after ten pauses, and every repeat of the listing ended with Status_TimedOut).
    void listingInRadioPiecesComesWhole()
    {
        constexpr int kFiles = 12;
        QTemporaryDir card;
        QVERIFY(card.isValid());
        for (int i = 0; i < kFiles; ++i) {
            QFile file(QDir(card.path()).filePath(QStringLiteral("F%1.TXT").arg(i)));
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write("data"), qint64(4));
        }
        Bench bench;
        bench.peer.setCardFolder(card.path());
        QCOMPARE(bench.open(QVariant(int(kPin))), Status_Ok);
        // One entry's size: the listing of twelve comes in thirteen pieces.
        bench.receiver.setRadioPieceBytes(19);
        const int before = bench.counter.count(code("FD"));
        Vtl15CttR26DirectoryList list;
        QCOMPARE(bench.transport.processTelegram(&list, true), Status_Ok);
        QCOMPARE(list.directoryList().count(), kFiles);
        QCOMPARE(bench.counter.count(code("FD")) - before, 1);
    }

    void droppedLinkIsRebuiltAtMostTwice_data()
    {
        QTest::addColumn<int>("drops");
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("reconnections");
        QTest::newRow("once") << 1 << int(Status_Ok) << 1;
        QTest::newRow("for good") << -1 << int(Status_NotConnected) << 2;
    }

    // Each reconnection connects the receiver and logs in again before the telegram goes out
    // once more. The link writes one line for each reconnection and none for a link lost for
    // good: the caller tells that failure, once.
    void droppedLinkIsRebuiltAtMostTwice()
    {
        QFETCH(int, drops);
        QFETCH(int, result);
        QFETCH(int, reconnections);
        Bench bench;
        QCOMPARE(bench.open(QVariant(int(kPin))), Status_Ok);
        bench.record.lostTransfers = versionRequest();
        bench.record.lostTransferLimit = drops;
        const int before = bench.writesOf(versionRequest());
        Vtl15CtcR26VersionGet version;
        QStringList lines;
        {
            const VtlTest::WarningCollector collector(&lines);
            QCOMPARE(int(bench.transport.processTelegram(&version, true)), result);
        }
        QCOMPARE(lines.size(), reconnections);
        QCOMPARE(bench.connectRequests(), 1 + reconnections);
        QCOMPARE(bench.counter.count(code("ZA")), 1 + reconnections);
        QCOMPARE(bench.writesOf(versionRequest()) - before, 1 + reconnections);
    }

private:
    QTemporaryDir m_folder;
    VtlTest::FakeModule m_module{kModule, QStringLiteral("26")};
    FakeNetworkUnits m_units;
};

VTL_TEST_MAIN_CORE(TstVtl15IctR26SerialWireless)
#include "tst_vtl15ictr26serialwireless.moc"
