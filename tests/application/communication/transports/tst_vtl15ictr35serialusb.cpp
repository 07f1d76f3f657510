// ctest-labels: integration
// ctest-links: vtl_testfakes vtl_simulator
#include "ChunkedPeer.h"
#include "FakeModule.h"
#include "PeerFedSerialLink.h"
#include "ReceiveLoopRows.h"
#include "SimR35Analyzer.h"
#include "SimThread.h"
#include "Vtl15CagModuleFactory.h"
#include "Vtl15CmtR35ProtocolConsts.h"
#include "Vtl15CtsR35AnalyzerInfo.h"
#include "Vtl15IctR35SerialUsb.h"
#include "VtlTest.h"
#include "WarningCollector.h"

#include <QtCore/QTemporaryDir>

#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <memory>
#include <stdlib.h>
#include <thread>
#include <unistd.h>

using namespace Vtl15;
using Vtl::SimR35Analyzer;

namespace {

using Consts = Vtl15CmtR35ProtocolConsts;

const QString kModule = QStringLiteral("OQT-R35");
// Short waits keep the silent cases quick; the counts of sends and repeats are those of
// production.
constexpr int kTestAnswerTimeoutMs = 60;
constexpr quint16 kPin = 123;

// The analyzer as the scan and the open see it: meter "OQT-R35", firmware "1.30", board "B".
Vtl::SimR35Identity analyzerIdentity(const QString& serial = QStringLiteral("R35001"))
{
    Vtl::SimR35Identity identity;
    identity.serialNumber = serial;
    identity.firmwareVersion = QStringLiteral("1.30");
    identity.hardwareVersion = QStringLiteral("B");
    identity.pin = kPin;
    return identity;
}

// A pseudo-terminal whose other side never reads, so that the port's buffers fill up.
class UnreadTerminal final
{
public:
    UnreadTerminal()
        : m_master(::posix_openpt(O_RDWR | O_NOCTTY))
    {
        if (m_master >= 0 && ::grantpt(m_master) == 0 && ::unlockpt(m_master) == 0)
            m_path = QString::fromLocal8Bit(::ptsname(m_master));
    }
    ~UnreadTerminal()
    {
        if (m_master >= 0)
            ::close(m_master);
    }
    UnreadTerminal(const UnreadTerminal&) = delete;
    UnreadTerminal& operator=(const UnreadTerminal&) = delete;
    QString path() const { return m_path; }

private:
    int m_master = -1;
    QString m_path;
};

// The protected steps, reachable for the test.
class Transport final : public Vtl15IctR35SerialUsb
{
public:
    Transport()
        : Vtl15IctR35SerialUsb(kModule)
    {
        setAnswerTimeoutMs(kTestAnswerTimeoutMs);
    }
    const Vtl15ImtcCapabilities* capabilities() const override { return nullptr; }
    Vtl15IctTaskSpooler* taskSpooler() const override { return nullptr; }
    using Vtl15IctR35SerialUsb::closePrivate;
    using Vtl15IctR35SerialUsb::openPrivate;
    using Vtl15IctR35SerialUsb::openPrivatePost;
    using Vtl15IctR35SerialUsb::writeData;
};

// The link with its port steps replaced by a peer that delivers chunks.
class FedTransport final : public VtlTest::PeerFedSerialLink<Vtl15IctR35SerialUsb>
{
public:
    explicit FedTransport(VtlTest::ChunkedPeer* peer)
        : PeerFedSerialLink(peer, kModule)
    {
    }
};

// A request far larger than the port's buffers.
class LargeRequest final : public Vtl15ItgR35
{
public:
    static constexpr int kPayloadBytes = 60000;
    LargeRequest()
        : Vtl15ItgR35(Consts::TelegramIdentifier_FileSystem_FileWrite,
                      Consts::TelegramOperation_Write)
    {
    }
    Vtl15ItgR35* clone() const override { return new LargeRequest(*this); }
    QByteArray requestPayload() override
    {
        return payloadResult(Status_Ok, QByteArray(kPayloadBytes, 'x'));
    }
};

} // namespace

// The R35 link over a pseudo-terminal: found by its USB identity, login with the access code,
// the exchange with its counted repeats and bounded waits, the try-lock, and writing every byte.
class TstVtl15IctR35SerialUsb : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_registry.isValid());
        qputenv("VTL_VIRTUAL_PORTS", m_registry.filePath("ports").toUtf8());
        Vtl15CagModuleFactory::instance()->installModule(&m_module);
    }

    void cleanupTestCase() { Vtl15CagModuleFactory::instance()->removeModule(&m_module); }

    // The simulated analyzer enters its pseudo-terminal under the model's USB identity.
    void init()
    {
        Vtl::SimOptions options;
        options.transport = Vtl::SimOptions::Transport_Pty;
        options.registryFile = m_registry.filePath("ports");
        options.analyzers = {analyzerIdentity()};
        m_simulator = std::make_unique<Vtl::SimThread>(options);
        QVERIFY(m_simulator->start());
        m_slavePath = m_simulator->endpoint();
        QVERIFY(!m_slavePath.isEmpty());
    }

    void cleanup() { m_simulator.reset(); }

    // The scan probes the port of the model's identity without logging in and names the
    // analyzer as its identity answer says.
    void scanFindsTheAnalyzerByItsUsbIdentity()
    {
        Transport transport;
        QSignalSpy found(&transport, &Vtl15Ict::signalFound);
        QSignalSpy progress(&transport, &Vtl15Ict::signalScanningProgress);
        const auto analyzers = transport.analyzers();
        QCOMPARE(int(analyzers.size()), 1);
        const Vtl15Imd& analyzer = *analyzers.front();
        QCOMPARE(analyzer.serial(), QStringLiteral("R35001"));
        QCOMPARE(analyzer.name(), QStringLiteral("OQT-R35"));
        QCOMPARE(analyzer.firmware(), QStringLiteral("1.30"));
        QCOMPARE(analyzer.module(), kModule);
        QCOMPARE(analyzer.medium(), Vtl15Imd::Medium_Usb);
        QCOMPARE(analyzer.path(), m_slavePath);
        QCOMPARE(found.count(), 1);
        QCOMPARE(progress.count(), 1);
        QCOMPARE(progress.at(0).at(0).toFloat(), 1.0f);
        QVERIFY(transport.accepts(analyzer));

        const QList<QByteArray> frames = simulated()->received();
        QCOMPARE(frames.size(), 1);
        QCOMPARE(SimR35Analyzer::identifierOf(frames.at(0)),
                 int(Consts::TelegramIdentifier_Settings_AnalyzerInfo));
    }

    void scanSkipsAnalyzersOfAnotherModel()
    {
        simulated()->setIdentity(analyzerIdentity(QStringLiteral("X57001")));
        Transport transport;
        QVERIFY(transport.analyzers().empty());
        QVERIFY(transport.foundDevices().isEmpty());
    }

    void login_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("wireState");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("framesSent");
        QTest::newRow("right PIN, stopped") << "123" << 1 << int(Status_Ok) << 2;
        QTest::newRow("right PIN, recording") << "123" << 2 << int(Status_Ok) << 2;
        QTest::newRow("wrong PIN") << "321" << 1 << int(Status_Analyzer_AccessDenied) << 1;
        QTest::newRow("no card") << "123" << 4 << int(Status_Analyzer_Card_NotPresent) << 2;
        QTest::newRow("state error") << "123" << 8 << int(Status_ArgumentInvalid) << 2;
        QTest::newRow("code not decimal") << "1a3" << 1 << int(Status_ArgumentInvalid) << 0;
        // The analyzer takes three digits: a longer code is refused before anything is sent.
        QTest::newRow("code too long") << "1234" << 1 << int(Status_SizeInvalid) << 0;
    }

    // Login, then the state check; the code never appears in the log.
    void login()
    {
        QFETCH(QString, code);
        QFETCH(int, wireState);
        QFETCH(int, status);
        QFETCH(int, framesSent);
        simulated()->setAnalyzerState(wireState);
        Transport transport;
        // Every row is answered: a loaded machine must not turn a late answer into a repeat.
        transport.setAnswerTimeoutMs(VtlTest::kWaitTimeoutMs);
        QCOMPARE(transport.openPrivate(m_slavePath), Status_Ok);
        QStringList lines;
        const QtMessageHandler previous =
            qInstallMessageHandler([](QtMsgType, const QMessageLogContext&,
                                      const QString& message) { capturedLines().append(message); });
        capturedLines().clear();
        const Status result = transport.openPrivatePost(QVariant(code));
        qInstallMessageHandler(previous);
        lines = capturedLines();
        QCOMPARE(int(result), status);
        QCOMPARE(receivedCount(), framesSent);
        for (const QString& line : lines)
            QVERIFY2(!line.contains(code), qPrintable(line));
        QCOMPARE(transport.closePrivate(true), Status_Ok);
    }

    // open looks the analyzer up in the found list, logs in and reads the identity again; close
    // ends the session with a logout; a second open while connected is refused.
    void openAndCloseThroughTheBase()
    {
        Transport transport;
        const auto analyzers = transport.analyzers();
        QCOMPARE(int(analyzers.size()), 1);
        Vtl15Imd analyzer = *analyzers.front();

        Vtl15Imd unknown = analyzer;
        unknown.setSerial(QStringLiteral("R35999"));
        QTest::ignoreMessage(QtWarningMsg, "Invalid argument");
        QCOMPARE(transport.open(unknown, QVariant(123)), Status_ArgumentInvalid);

        QCOMPARE(transport.open(analyzer, QVariant(123)), Status_Ok);
        QVERIFY(transport.current().isValid());
        QVERIFY(transport.closeIfLost());
        QTest::ignoreMessage(QtWarningMsg, "Connection already established");
        QCOMPARE(transport.open(analyzer, QVariant(123)), Status_Busy);

        QCOMPARE(transport.close(false), Status_Ok);
        QVERIFY(!transport.current().isValid());
        QCOMPARE(SimR35Analyzer::identifierOf(simulated()->received().constLast()),
                 int(Consts::TelegramIdentifier_Settings_Logout));
    }

    // The open hands the caller what the analyzer says of itself on the open link, in the texts
    // of the other links: the board with "HW", the serial number zero-filled by the validator.
    void openGivesTheFreshIdentity()
    {
        // A validator that takes the zero-filled form of the short number this analyzer gives.
        VtlTest::FakeModule zeroFilled{kModule, QStringLiteral("00")};
        Vtl15CagModuleFactory::instance()->removeModule(&m_module);
        Vtl15CagModuleFactory::instance()->installModule(&zeroFilled);
        Vtl::SimR35Identity identity = analyzerIdentity(QStringLiteral("4711"));
        simulated()->setIdentity(identity);
        Transport transport;
        const auto analyzers = transport.analyzers();
        const bool found = analyzers.size() == 1;
        Vtl15Imd descriptor;
        Status opened = Status_NotFound;
        if (found) {
            descriptor = *analyzers.front();
            // What the scan saw is not what the open reads: the analyzer was updated between.
            identity.firmwareVersion = QStringLiteral("1.50");
            simulated()->setIdentity(identity);
            opened = transport.open(descriptor, QVariant(123));
        }
        Vtl15CagModuleFactory::instance()->removeModule(&zeroFilled);
        Vtl15CagModuleFactory::instance()->installModule(&m_module);
        QVERIFY(found);
        QCOMPARE(opened, Status_Ok);
        QCOMPARE(descriptor.serial(), QStringLiteral("004711"));
        QCOMPARE(descriptor.board(), QStringLiteral("HWB"));
        QCOMPARE(descriptor.firmware(), QStringLiteral("1.50"));
        QCOMPARE(descriptor.module(), kModule);
        QCOMPARE(descriptor.medium(), Vtl15Imd::Medium_Usb);
        QCOMPARE(transport.current().firmware(), QStringLiteral("1.50"));
        QCOMPARE(transport.close(false), Status_Ok);
    }

    // A link whose analyzer went away is noticed and closed without a logout.
    void lostLinkClosed()
    {
        Transport transport;
        const auto analyzers = transport.analyzers();
        QCOMPARE(transport.open(*analyzers.front(), QVariant(123)), Status_Ok);
        addFault(QStringLiteral("silence*100"));
        const int before = receivedCount();
        QVERIFY(!transport.closeIfLost());
        QVERIFY(!transport.current().isValid());
        for (const QByteArray& frame : simulated()->received().mid(before))
            QVERIFY(SimR35Analyzer::identifierOf(frame)
                    != int(Consts::TelegramIdentifier_Settings_Logout));
    }

    void faults_data()
    {
        // The simulator's fault (none when empty) on the frames to come.
        QTest::addColumn<QString>("fault");
        QTest::addColumn<bool>("repeat");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("framesSent");
        QTest::newRow("clean") << "" << true << int(Status_Ok) << 1;
        QTest::newRow("split answer") << "split*1" << true << int(Status_Ok) << 1;
        QTest::newRow("one bad CRC") << "bad-crc*1" << true << int(Status_Ok) << 2;
        QTest::newRow("bad CRC, no repeat") << "bad-crc*1" << false << int(Status_CrcInvalid) << 1;
        QTest::newRow("bad CRC every time") << "bad-crc*100" << true << int(Status_CrcInvalid) << 3;
        QTest::newRow("one silence") << "silence*1" << true << int(Status_Ok) << 2;
        // Two sends per exchange, three exchanges.
        QTest::newRow("silent analyzer") << "silence*100" << true << int(Status_TimedOut) << 6;
        QTest::newRow("silent, no repeat") << "silence*100" << false << int(Status_TimedOut) << 1;
        QTest::newRow("foreign frame") << "foreign*1" << true << int(Status_NoMatch) << 1;
    }

    // Every fault ends the exchange with a status within the counted repeats, never a hang.
    void faults()
    {
        QFETCH(QString, fault);
        QFETCH(bool, repeat);
        QFETCH(int, status);
        QFETCH(int, framesSent);
        Transport transport;
        QCOMPARE(transport.openPrivate(m_slavePath), Status_Ok);
        if (!fault.isEmpty())
            addFault(fault);
        Vtl15CtsR35AnalyzerInfo info;
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(int(transport.processTelegram(&info, repeat)), status);
        QVERIFY(clock.elapsed() < 20 * kTestAnswerTimeoutMs + 2000);
        QCOMPARE(receivedCount(), framesSent);
        if (status == Status_Ok)
            QCOMPARE(info.record().serialNumber(), QStringLiteral("R35001"));
        transport.closePrivate(true);
    }

    void telegramOfAnotherFamilyRefused()
    {
        struct Foreign final : Vtl15Itg
        {
            int requestSize() const override { return 0; }
            QByteArray request() override { return QByteArray(); }
            Status setRequest(const QByteArray&) override { return Status_Ok; }
            int answerSize() const override { return 0; }
            QByteArray answer() override { return QByteArray(); }
            Status setAnswer(const QByteArray&) override { return Status_Ok; }
        } foreign;
        Transport transport;
        QTest::ignoreMessage(QtWarningMsg, "Telegram not a oqtR35 telegram...");
        QCOMPARE(transport.processTelegram(&foreign, true), Status_ArgumentInvalid);
    }

    // A second caller while an exchange runs gets Status_Busy at once.
    void secondCallerGetsBusy()
    {
        addFault(QStringLiteral("delay:300*1"));
        Transport transport;
        transport.setAnswerTimeoutMs(1000);
        // The port lives on the thread that opened it, as on the commander's thread.
        Status first = Status_Undefined;
        std::atomic<bool> secondDone{false};
        std::thread runner([&] {
            if (transport.openPrivate(m_slavePath) != Status_Ok)
                return;
            Vtl15CtsR35AnalyzerInfo info;
            first = transport.processTelegram(&info, false);
            while (!secondDone.load())
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            transport.closePrivate(true);
        });
        QTRY_COMPARE_WITH_TIMEOUT(receivedCount(), 1, VtlTest::kWaitTimeoutMs);
        Vtl15CtsR35AnalyzerInfo second;
        QTest::ignoreMessage(QtWarningMsg, "Resource busy");
        const Status busy = transport.processTelegram(&second, false);
        secondDone.store(true);
        runner.join();
        QCOMPARE(busy, Status_Busy);
        QCOMPARE(first, Status_Ok);
    }

    // Success only when every byte left: a peer that takes nothing leaves the frame unsent. The
    // failed link is the caller's to tell, once: the link itself warns nothing.
    void writeReportsBytesLeft()
    {
        UnreadTerminal unread;
        Transport transport;
        QCOMPARE(transport.openPrivate(unread.path()), Status_Ok);
        LargeRequest request;
        QStringList warnings;
        {
            const VtlTest::WarningCollector collector(&warnings);
            QCOMPARE(transport.processTelegram(&request, false), Status_WriteError);
        }
        QCOMPARE(warnings, QStringList());
        transport.closePrivate(true);
    }

    // Each pass learns the length of its answer from that answer's header, reading no more than
    // an empty frame (6 bytes) before the header's 4 bytes came: a second pass after one whose
    // header announced the largest frame still takes a whole answer with bytes behind it.
    void eachPassReadsItsOwnHeader_data() { VtlTest::addOwnHeaderRows(2); }

    void eachPassReadsItsOwnHeader() { VtlTest::checkOwnHeaderRow<FedTransport>(); }

    void portChecks()
    {
        Transport transport;
        QCOMPARE(transport.writeData("x"), Status_NoResources);
        QCOMPARE(transport.openPrivatePost(QVariant(123)), Status_NoResources);
        QCOMPARE(transport.closePrivate(false), Status_NoResources);
        QCOMPARE(transport.openPrivate(m_slavePath), Status_Ok);
        QTest::ignoreMessage(QtWarningMsg, "Device already connected");
        QCOMPARE(transport.openPrivate(m_slavePath), Status_Busy);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Failure to open device:"));
        Transport other;
        QCOMPARE(other.openPrivate(QStringLiteral("/nonexistent/tty")), Status_IOError);
        transport.closePrivate(true);
    }

private:
    SimR35Analyzer* simulated() const { return m_simulator->analyzer(); }
    int receivedCount() const { return simulated()->received().size(); }

    // A fault of the simulator's notation ("silence*100") on the frames to come.
    void addFault(const QString& text)
    {
        Vtl::SimFault fault;
        QVERIFY2(Vtl::SimFault::parse(text, &fault), qPrintable(text));
        m_simulator->faults()->add(fault);
    }

    static QStringList& capturedLines()
    {
        static QStringList lines;
        return lines;
    }

    QTemporaryDir m_registry;
    VtlTest::FakeModule m_module{kModule, QStringLiteral("R35")};
    std::unique_ptr<Vtl::SimThread> m_simulator;
    QString m_slavePath;
};

VTL_TEST_MAIN_CORE(TstVtl15IctR35SerialUsb)
#include "tst_vtl15ictr35serialusb.moc"
