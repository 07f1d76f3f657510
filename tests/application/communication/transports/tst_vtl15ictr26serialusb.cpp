// ctest-labels: integration
// ctest-links: vtl_testfakes vtl_simulator
#include "ChunkedPeer.h"
#include "FakeModule.h"
#include "PeerFedSerialLink.h"
#include "ReceiveLoopRows.h"
#include "SimFaults.h"
#include "SimTelegramCounter.h"
#include "SimThread.h"
#include "Vtl15CagModuleFactory.h"
#include "Vtl15CtcR26VersionGet.h"
#include "Vtl15IctR26SerialUsb.h"
#include "VtlTest.h"
#include "WarningCollector.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>

#include <atomic>
#include <memory>
#include <thread>

using namespace Vtl15;

namespace {

const QString kModule = QStringLiteral("OQT-R26");
constexpr quint16 kPin = 321;
// Short waits keep the silent cases quick; the counts of sends and waits are those of
// production.
constexpr int kTestAnswerTimeoutMs = 100;

// The protected steps, reachable for the test.
class Transport final : public Vtl15IctR26SerialUsb
{
public:
    Transport()
        : Vtl15IctR26SerialUsb(kModule)
    {
        setAnswerTimeoutMs(kTestAnswerTimeoutMs);
    }
    const Vtl15ImtcCapabilities* capabilities() const override { return nullptr; }
    Vtl15IctTaskSpooler* taskSpooler() const override { return nullptr; }
    using Vtl15IctR26SerialUsb::checkConnectionState;
    using Vtl15IctR26SerialUsb::closePrivate;
    using Vtl15IctR26SerialUsb::openPrivate;
    using Vtl15IctR26SerialUsb::openPrivatePost;
};

// The link with its port steps replaced by a peer that delivers chunks.
class FedTransport final : public VtlTest::PeerFedSerialLink<Vtl15IctR26SerialUsb>
{
public:
    explicit FedTransport(VtlTest::ChunkedPeer* peer)
        : PeerFedSerialLink(peer, kModule)
    {
    }
};

int code(const char* letters)
{
    return Vtl::SimFault::r26CommandNumber(QByteArray(letters));
}

Vtl::SimFault fault(const QString& text)
{
    Vtl::SimFault parsed;
    if (!Vtl::SimFault::parse(text, &parsed))
        qWarning() << "bad fault text" << text;
    return parsed;
}

} // namespace

// The R26 link over a pseudo-terminal against the simulated analyzer: found by the R26 USB
// identity, login with the PIN and the state check, the CRC repeats of both sides, the sends and
// waits of a silent analyzer, and the try-lock.
class TstVtl15IctR26SerialUsb : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        qputenv("VTL_VIRTUAL_PORTS", registry().toUtf8());
        Vtl15CagModuleFactory::instance()->installModule(&m_module);
    }

    void cleanupTestCase() { Vtl15CagModuleFactory::instance()->removeModule(&m_module); }

    void cleanup()
    {
        if (m_simulator)
            m_simulator->stop();
        m_simulator.reset();
    }

    // The scan probes the R26 port without logging in and names the analyzer as the model's
    // validator names the seven letters of its identity answer: the variants of the family
    // append their letters to "OQT-R26".
    void scanFindsTheAnalyzerByItsUsbIdentity_data()
    {
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QString>("name");
        QTest::newRow("R26") << QString() << QStringLiteral("OQT-R26");
        QTest::newRow("R26K") << QStringLiteral("K") << QStringLiteral("OQT-R26K");
        QTest::newRow("R26Kx") << QStringLiteral("Kx") << QStringLiteral("OQT-R26Kx");
    }

    void scanFindsTheAnalyzerByItsUsbIdentity()
    {
        QFETCH(QString, suffix);
        QFETCH(QString, name);
        m_module.setModelSuffix(suffix);
        QVERIFY(startSimulator());
        Transport transport;
        const auto analyzers = transport.analyzers();
        m_module.setModelSuffix(QString());
        QCOMPARE(int(analyzers.size()), 1);
        const Vtl15Imd& analyzer = *analyzers.front();
        QCOMPARE(analyzer.serial(), QStringLiteral("260123"));
        QCOMPARE(analyzer.name(), name);
        QCOMPARE(analyzer.module(), kModule);
        QCOMPARE(analyzer.medium(), Vtl15Imd::Medium_Usb);
        QCOMPARE(analyzer.path(), m_simulator->endpoint());
        QVERIFY(transport.accepts(analyzer));
        QCOMPARE(m_simulator->counter()->count(code("OV")), 1);
        QCOMPARE(m_simulator->counter()->count(code("ZA")), 0);
    }

    void login_data()
    {
        QTest::addColumn<QVariant>("pin");
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("faultText");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("warning");
        QTest::addColumn<int>("logins");
        QTest::addColumn<int>("stateRequests");
        QTest::newRow("right PIN") << QVariant(int(kPin)) << 1 << "" << 0 << "" << 1 << 1;
        QTest::newRow("PIN as text")
            << QVariant(QStringLiteral("321")) << 2 << "" << 0 << "" << 1 << 1;
        QTest::newRow("wrong PIN")
            << QVariant(int(kPin + 1)) << 1 << "" << -43
            << "^unable to open connection. error: OperationStatus_AccessDenied$" << 1 << 0;
        QTest::newRow("operation error") << QVariant(int(kPin)) << 1 << "error:25@ZA" << -5
                                         << "^unable to map error code$" << 1 << 0;
        QTest::newRow("no number")
            << QVariant(QStringLiteral("12a")) << 1 << "" << -5 << "^InvalidArgument$" << 0 << 0;
        QTest::newRow("empty PIN")
            << QVariant(QString()) << 1 << "" << -5 << "^InvalidArgument$" << 0 << 0;
        // Refused rather than cut to another code.
        QTest::newRow("too long") << QVariant(int(kPin + 65536)) << 1 << "" << -5
                                  << "^InvalidArgument$" << 0 << 0;
        QTest::newRow("no card") << QVariant(int(kPin)) << 4 << "" << -47
                                 << "^Unable to open session with remote device. Analyzer State:"
                                 << 1 << 1;
        // A status answer carries no state: it never passes for a stopped analyzer.
        QTest::newRow("state refused") << QVariant(int(kPin)) << 1 << "error:25@OS" << -7
                                       << "^Unable to get status of remote device. Status: "
                                          "OperationStatus_OperationError$"
                                       << 1 << 1;
    }

    void login()
    {
        QFETCH(QVariant, pin);
        QFETCH(int, state);
        QFETCH(QString, faultText);
        QFETCH(int, status);
        QFETCH(QString, warning);
        QFETCH(int, logins);
        QFETCH(int, stateRequests);

        QVERIFY(startSimulator(state));
        if (!faultText.isEmpty())
            m_simulator->faults()->add(fault(faultText));
        Transport transport;
        QCOMPARE(transport.openPrivate(m_simulator->endpoint()), Status_Ok);
        if (!warning.isEmpty())
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(warning));
        QCOMPARE(int(transport.openPrivatePost(pin)), status);
        QCOMPARE(m_simulator->counter()->count(code("ZA")), logins);
        QCOMPARE(m_simulator->counter()->count(code("OS")), stateRequests);
        QCOMPARE(transport.closePrivate(false), Status_Ok);
        QTRY_COMPARE_WITH_TIMEOUT(m_simulator->counter()->count(code("ZL")), 1,
                                  VtlTest::kWaitTimeoutMs);
        // Closed: a second close has no port.
        QCOMPARE(transport.closePrivate(false), Status_NoResources);
    }

    void crcRepeats_data()
    {
        QTest::addColumn<QString>("faultText");
        QTest::addColumn<bool>("repeat");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("exchanges");
        // The lines written: one for each repeat of a request the analyzer answered with 33,
        // none for the failure, which is the caller's to tell, once.
        QTest::addColumn<int>("warnings");
        QTest::newRow("answer CRC always") << "bad-crc@OV" << false << -3 << 17 << 0;
        QTest::newRow("answer CRC, repeats allowed") << "bad-crc@OV" << true << -3 << 17 << 0;
        QTest::newRow("answer CRC three times") << "bad-crc@OV*3" << false << 0 << 4 << 0;
        QTest::newRow("status 33 always") << "error:33@OV" << false << -40 << 17 << 16;
        // The good answer after two 33s is taken with operation status Ok, not the earlier 33.
        QTest::newRow("status 33 twice") << "error:33@OV*2" << false << 0 << 3 << 2;
    }

    // Both CRC faults are repeated up to sixteen times whatever the repeat flag says.
    void crcRepeats()
    {
        QFETCH(QString, faultText);
        QFETCH(bool, repeat);
        QFETCH(int, status);
        QFETCH(int, exchanges);
        QFETCH(int, warnings);

        QVERIFY(startSimulator());
        Transport transport;
        QCOMPARE(transport.openPrivate(m_simulator->endpoint()), Status_Ok);
        m_simulator->faults()->add(fault(faultText));
        Vtl15CtcR26VersionGet version;
        QStringList lines;
        {
            const VtlTest::WarningCollector collector(&lines);
            QCOMPARE(int(transport.processTelegram(&version, repeat)), status);
        }
        QCOMPARE(lines.size(), warnings);
        QCOMPARE(m_simulator->counter()->count(code("OV")), exchanges);
        if (status == 0) {
            QCOMPARE(version.operationStatusValue(), Vtl15ItgR26::OperationStatus_Ok);
            QCOMPARE(version.version().serialNumber(), 260123u);
        }
        QCOMPARE(transport.closePrivate(true), Status_Ok);
    }

    void silentAnalyzer_data()
    {
        QTest::addColumn<bool>("repeat");
        QTest::addColumn<int>("sends");
        QTest::addColumn<int>("waits");
        QTest::newRow("with repeats") << true << 5 << 20;
        QTest::newRow("without") << false << 1 << 1;
    }

    // Five sends of four waits each, or one of one; a time-out is not repeated on top.
    void silentAnalyzer()
    {
        QFETCH(bool, repeat);
        QFETCH(int, sends);
        QFETCH(int, waits);

        QVERIFY(startSimulator());
        Transport transport;
        QCOMPARE(transport.openPrivate(m_simulator->endpoint()), Status_Ok);
        m_simulator->faults()->add(fault(QStringLiteral("silence@OV")));
        Vtl15CtcR26VersionGet version;
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(transport.processTelegram(&version, repeat), Status_TimedOut);
        const qint64 elapsed = clock.elapsed();
        QCOMPARE(m_simulator->counter()->count(code("OV")), sends);
        QVERIFY2(elapsed >= waits * kTestAnswerTimeoutMs - 5, qPrintable(QString::number(elapsed)));
        QVERIFY2(elapsed < (waits + 1) * kTestAnswerTimeoutMs + 2000,
                 qPrintable(QString::number(elapsed)));
        QCOMPARE(transport.closePrivate(true), Status_Ok);
    }

    // While one exchange waits for its answer, a second caller is turned away at once.
    void secondCallerIsBusy()
    {
        QVERIFY(startSimulator());
        Transport transport;
        transport.setAnswerTimeoutMs(3000);
        m_simulator->faults()->add(fault(QStringLiteral("delay:500@OV*1")));
        // The port lives on the thread that opened it, as on the commander's thread.
        std::atomic<int> first{1};
        std::thread worker([&] {
            if (transport.openPrivate(m_simulator->endpoint()) != Status_Ok)
                return;
            Vtl15CtcR26VersionGet version;
            first = int(transport.processTelegram(&version, false));
            transport.closePrivate(true);
        });
        const bool sent =
            QTest::qWaitFor([&] { return m_simulator->counter()->count(code("OV")) == 1; },
                            VtlTest::kWaitTimeoutMs);
        Status second = Status_Undefined;
        if (sent) {
            QTest::ignoreMessage(QtWarningMsg, "Resource busy");
            Vtl15CtcR26VersionGet other;
            second = transport.processTelegram(&other, false);
        }
        worker.join();
        QVERIFY(sent);
        QCOMPARE(second, Status_Busy);
        QCOMPARE(first.load(), int(Status_Ok));
        QCOMPARE(m_simulator->counter()->count(code("OV")), 1);
    }

    // A peer that never stops sending: once the bytes are longer than the frame they begin, each
    // further read counts as a wait, so one send without repeats ends after the read that made
    // them too long. A state answer is 24 bytes; a listing that announces 2 entries is
    // 2 + 2 x 19 + 2 = 42 bytes; a log update is answered by the 3-byte status answer alone. A
    // whole answer in two pieces is taken.
    void endlessPeer_data() { VtlTest::addEndlessR26PeerRows(); }

    void endlessPeer() { VtlTest::checkEndlessR26PeerRow<FedTransport>(); }

    // A second open while the port is held is turned away and leaves the link working; a close of
    // a lost link sends no connection end; a telegram of the other family never reaches the port.
    void heldPortAndQuietClose()
    {
        QVERIFY(startSimulator());
        Transport transport;
        QCOMPARE(transport.openPrivate(m_simulator->endpoint()), Status_Ok);
        QTest::ignoreMessage(QtWarningMsg, "Device already connected");
        QCOMPARE(transport.openPrivate(m_simulator->endpoint()), Status_Busy);
        QCOMPARE(transport.checkConnectionState(), Status_Ok);

        struct Foreign final : Vtl15Itg
        {
            int requestSize() const override { return 0; }
            QByteArray request() override { return QByteArray(); }
            Status setRequest(const QByteArray&) override { return Status_Ok; }
            int answerSize() const override { return 0; }
            QByteArray answer() override { return QByteArray(); }
            Status setAnswer(const QByteArray&) override { return Status_Ok; }
        } foreign;
        QTest::ignoreMessage(QtWarningMsg, "not a oqtR26 telegram...");
        QCOMPARE(transport.processTelegram(&foreign, true), Status_ArgumentInvalid);

        QCOMPARE(transport.closePrivate(true), Status_Ok);
        QCOMPARE(transport.closePrivate(true), Status_NoResources);
        // The link check's telegram is the last the analyzer saw.
        QCOMPARE(m_simulator->counter()->count(code("OV")), 1);
        QCOMPARE(m_simulator->counter()->count(code("ZL")), 0);
    }

    void withoutPort()
    {
        Transport transport;
        QCOMPARE(transport.openPrivatePost(QVariant(int(kPin))), Status_NoResources);
        QCOMPARE(transport.checkConnectionState(), Status_NoResources);
        QCOMPARE(transport.closePrivate(false), Status_NoResources);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Failure to open device:"));
        QCOMPARE(transport.openPrivate(m_folder.filePath(QStringLiteral("missing"))),
                 Status_IOError);
        QCOMPARE(transport.closePrivate(false), Status_NoResources);
    }

private:
    QString registry() const { return m_folder.filePath(QStringLiteral("ports")); }

    bool startSimulator(int state = 1)
    {
        Vtl::SimOptions options;
        options.transport = Vtl::SimOptions::Transport_Pty;
        options.registryFile = registry();
        options.analyzerState = state;
        Vtl::SimR35Identity identity;
        identity.model = kModule;
        identity.serialNumber = QStringLiteral("260123");
        identity.pin = kPin;
        options.analyzers = {identity};
        m_simulator = std::make_unique<Vtl::SimThread>(options);
        return m_simulator->start();
    }

    QTemporaryDir m_folder;
    VtlTest::FakeModule m_module{kModule, QStringLiteral("26")};
    std::unique_ptr<Vtl::SimThread> m_simulator;
};

VTL_TEST_MAIN_CORE(TstVtl15IctR26SerialUsb)
#include "tst_vtl15ictr26serialusb.moc"
