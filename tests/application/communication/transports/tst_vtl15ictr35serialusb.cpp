// ctest-labels: integration
// ctest-links: vtl_testfakes vtl_testr35peer
#include "FakeModule.h"
#include "R35TestPeer.h"
#include "UsbSerialIdentities.h"
#include "Vtl15CagModuleFactory.h"
#include "Vtl15CesUsbSerialEnumerator.h"
#include "Vtl15CmtR35ProtocolConsts.h"
#include "Vtl15CtsR35AnalyzerInfo.h"
#include "Vtl15IctR35SerialUsb.h"
#include "VtlTest.h"

#include <QtCore/QTemporaryDir>

#include <atomic>
#include <chrono>
#include <thread>

using namespace Vtl15;
using VtlTest::R35TestPeer;

namespace {

using Consts = Vtl15CmtR35ProtocolConsts;

const QString kModule = QStringLiteral("OQT-R35");
// Short waits keep the silent cases quick; the counts of sends and repeats are those of
// production.
constexpr int kTestAnswerTimeoutMs = 60;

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

    void init()
    {
        m_peer = std::make_unique<R35TestPeer>();
        QVERIFY(m_peer->isValid());
        const UsbSerialIdentity* identity = usbSerialIdentity(QStringLiteral("R35"));
        QVERIFY(identity);
        QVERIFY(Vtl15CesUsbSerialEnumerator::registerPort(m_registry.filePath("ports"),
                                                          identity->vendorId, identity->productId,
                                                          m_peer->slavePath()));
    }

    void cleanup()
    {
        Vtl15CesUsbSerialEnumerator::unregisterPort(m_registry.filePath("ports"),
                                                    m_peer->slavePath());
        m_peer.reset();
    }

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
        QCOMPARE(analyzer.path(), m_peer->slavePath());
        QCOMPARE(found.count(), 1);
        QCOMPARE(progress.count(), 1);
        QCOMPARE(progress.at(0).at(0).toFloat(), 1.0f);
        QVERIFY(transport.accepts(analyzer));

        const QList<QByteArray> frames = m_peer->received();
        QCOMPARE(frames.size(), 1);
        QCOMPARE(R35TestPeer::identifierOf(frames.at(0)),
                 int(Consts::TelegramIdentifier_Settings_AnalyzerInfo));
    }

    void scanSkipsAnalyzersOfAnotherModel()
    {
        m_peer->setInfo(VtlTest::defaultR35Info(QStringLiteral("X57001")));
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
        m_peer->setState(wireState);
        Transport transport;
        QCOMPARE(transport.openPrivate(m_peer->slavePath()), Status_Ok);
        QStringList lines;
        const QtMessageHandler previous =
            qInstallMessageHandler([](QtMsgType, const QMessageLogContext&,
                                      const QString& message) { capturedLines().append(message); });
        capturedLines().clear();
        const Status result = transport.openPrivatePost(QVariant(code));
        qInstallMessageHandler(previous);
        lines = capturedLines();
        QCOMPARE(int(result), status);
        QCOMPARE(m_peer->receivedCount(), framesSent);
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
        QCOMPARE(R35TestPeer::identifierOf(m_peer->received().constLast()),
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
        Vtl15CmsR35AnalyzerInfo info = VtlTest::defaultR35Info(QStringLiteral("4711"));
        m_peer->setInfo(info);
        Transport transport;
        const auto analyzers = transport.analyzers();
        const bool found = analyzers.size() == 1;
        Vtl15Imd descriptor;
        Status opened = Status_NotFound;
        if (found) {
            descriptor = *analyzers.front();
            // What the scan saw is not what the open reads: the analyzer was updated between.
            info.setFirmwareVersionNumber(QStringLiteral("1.50"));
            m_peer->setInfo(info);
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
        m_peer->setFault(R35TestPeer::Fault_Silence, 100);
        const int before = m_peer->receivedCount();
        QVERIFY(!transport.closeIfLost());
        QVERIFY(!transport.current().isValid());
        for (const QByteArray& frame : m_peer->received().mid(before))
            QVERIFY(R35TestPeer::identifierOf(frame)
                    != int(Consts::TelegramIdentifier_Settings_Logout));
    }

    void faults_data()
    {
        QTest::addColumn<int>("fault");
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("repeat");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("framesSent");
        using P = R35TestPeer;
        QTest::newRow("clean") << int(P::Fault_None) << 0 << true << int(Status_Ok) << 1;
        QTest::newRow("split answer") << int(P::Fault_Split) << 1 << true << int(Status_Ok) << 1;
        QTest::newRow("one bad CRC") << int(P::Fault_BadCrc) << 1 << true << int(Status_Ok) << 2;
        QTest::newRow("bad CRC, no repeat")
            << int(P::Fault_BadCrc) << 1 << false << int(Status_CrcInvalid) << 1;
        QTest::newRow("bad CRC every time")
            << int(P::Fault_BadCrc) << 100 << true << int(Status_CrcInvalid) << 3;
        QTest::newRow("one silence") << int(P::Fault_Silence) << 1 << true << int(Status_Ok) << 2;
        // Two sends per exchange, three exchanges.
        QTest::newRow("silent analyzer")
            << int(P::Fault_Silence) << 100 << true << int(Status_TimedOut) << 6;
        QTest::newRow("silent, no repeat")
            << int(P::Fault_Silence) << 100 << false << int(Status_TimedOut) << 1;
        QTest::newRow("foreign frame")
            << int(P::Fault_Foreign) << 1 << true << int(Status_NoMatch) << 1;
    }

    // Every fault ends the exchange with a status within the counted repeats, never a hang.
    void faults()
    {
        QFETCH(int, fault);
        QFETCH(int, count);
        QFETCH(bool, repeat);
        QFETCH(int, status);
        QFETCH(int, framesSent);
        Transport transport;
        QCOMPARE(transport.openPrivate(m_peer->slavePath()), Status_Ok);
        m_peer->setFault(R35TestPeer::Fault(fault), count);
        Vtl15CtsR35AnalyzerInfo info;
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(int(transport.processTelegram(&info, repeat)), status);
        QVERIFY(clock.elapsed() < 20 * kTestAnswerTimeoutMs + 2000);
        QCOMPARE(m_peer->receivedCount(), framesSent);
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
        m_peer->setHandler([this](const QByteArray& frame) {
            R35TestPeer::Reply reply = m_peer->analyzerReply(frame);
            reply.chunks.prepend(QByteArray());
            reply.pauseMs = 300;
            return reply;
        });
        Transport transport;
        transport.setAnswerTimeoutMs(1000);
        // The port lives on the thread that opened it, as on the commander's thread.
        Status first = Status_Undefined;
        std::atomic<bool> secondDone{false};
        std::thread runner([&] {
            if (transport.openPrivate(m_peer->slavePath()) != Status_Ok)
                return;
            Vtl15CtsR35AnalyzerInfo info;
            first = transport.processTelegram(&info, false);
            while (!secondDone.load())
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            transport.closePrivate(true);
        });
        QTRY_COMPARE_WITH_TIMEOUT(m_peer->receivedCount(), 1, VtlTest::kWaitTimeoutMs);
        Vtl15CtsR35AnalyzerInfo second;
        QTest::ignoreMessage(QtWarningMsg, "Resource busy");
        const Status busy = transport.processTelegram(&second, false);
        secondDone.store(true);
        runner.join();
        QCOMPARE(busy, Status_Busy);
        QCOMPARE(first, Status_Ok);
    }

    // Success only when every byte left: a peer that takes nothing leaves the frame unsent.
    void writeReportsBytesLeft()
    {
        m_peer->setReading(false);
        Transport transport;
        QCOMPARE(transport.openPrivate(m_peer->slavePath()), Status_Ok);
        LargeRequest request;
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("bytes left"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Failure to send data"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Failure to process telegram"));
        QCOMPARE(transport.processTelegram(&request, false), Status_WriteError);
        m_peer->setReading(true);
        transport.closePrivate(true);
    }

    void portChecks()
    {
        Transport transport;
        QCOMPARE(transport.writeData("x"), Status_NoResources);
        QCOMPARE(transport.openPrivatePost(QVariant(123)), Status_NoResources);
        QCOMPARE(transport.closePrivate(false), Status_NoResources);
        QCOMPARE(transport.openPrivate(m_peer->slavePath()), Status_Ok);
        QTest::ignoreMessage(QtWarningMsg, "Device already connected");
        QCOMPARE(transport.openPrivate(m_peer->slavePath()), Status_Busy);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Failure to open device:"));
        Transport other;
        QCOMPARE(other.openPrivate(QStringLiteral("/nonexistent/tty")), Status_IOError);
        transport.closePrivate(true);
    }

private:
    static QStringList& capturedLines()
    {
        static QStringList lines;
        return lines;
    }

    QTemporaryDir m_registry;
    VtlTest::FakeModule m_module{kModule, QStringLiteral("R35")};
    std::unique_ptr<R35TestPeer> m_peer;
};

VTL_TEST_MAIN_CORE(TstVtl15IctR35SerialUsb)
#include "tst_vtl15ictr35serialusb.moc"
