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
#include "Vtl15CesSerialEnumerator.h"
#include "Vtl15CtcR26VersionGet.h"
#include "Vtl15IctR26kxSerial.h"
#include "VtlTest.h"
#include "WarningCollector.h"

#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>

#include <memory>

using namespace Vtl15;

namespace {

const QString kModule = QStringLiteral("OQT-R26Kx");
constexpr quint16 kPin = 321;
// Well above the simulator's pause inside a split answer (40 ms), also on a loaded machine.
constexpr int kTestAnswerTimeoutMs = 150;

class Transport final : public Vtl15IctR26kxSerial
{
public:
    Transport()
        : Vtl15IctR26kxSerial(kModule)
    {
        setAnswerTimeoutMs(kTestAnswerTimeoutMs);
    }
    const Vtl15ImtcCapabilities* capabilities() const override { return nullptr; }
    Vtl15IctTaskSpooler* taskSpooler() const override { return nullptr; }
    using Vtl15IctR26kxSerial::closePrivate;
    using Vtl15IctR26kxSerial::comparePortSettings;
    using Vtl15IctR26kxSerial::openPrivate;

    // Writes that take nothing after the first takenBytes bytes, as a stalled line does.
    int takenBytes = -1;

protected:
    qint64 writeToPort(const QByteArray& bytes) override
    {
        if (takenBytes < 0)
            return Vtl15IctR26kxSerial::writeToPort(bytes);
        const int now = qMin(takenBytes, bytes.size());
        takenBytes -= now;
        return now == 0 ? 0 : Vtl15IctR26kxSerial::writeToPort(bytes.left(now));
    }
};

// The link with its port steps replaced by a peer that delivers chunks.
class FedTransport final : public VtlTest::PeerFedSerialLink<Vtl15IctR26kxSerial>
{
public:
    explicit FedTransport(VtlTest::ChunkedPeer* peer)
        : PeerFedSerialLink(peer, kModule)
    {
    }

protected:
    Status checkPort() const override { return Status_Ok; }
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

Vtl15CmtsSettings line(QSerialPort::BaudRate rate, QSerialPort::Parity parity,
                       QSerialPort::DataBits bits = QSerialPort::Data8)
{
    Vtl15CmtsSettings settings;
    settings.setBaudRate(rate);
    settings.setParity(parity);
    settings.setDataBits(bits);
    settings.setStopBits(QSerialPort::OneStop);
    settings.setFlowControl(QSerialPort::HardwareControl);
    return settings;
}

} // namespace

// The R26kx RS-232 link over a pseudo-terminal against the simulated analyzer, whose line
// settings are 115200 baud, no parity, one stop bit, hardware flow control: the scan over ports
// and line settings, login, the answer CRC repeats and the silent analyzer.
class TstVtl15IctR26kxSerial : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        qputenv("VTL_VIRTUAL_PORTS", m_folder.filePath(QStringLiteral("ports")).toUtf8());
        // As the model's own validator: "OQT-R26" of the identity answer names an OQT-R26Kx.
        m_module.setModelSuffix(QStringLiteral("Kx"));
        Vtl15CagModuleFactory::instance()->installModule(&m_module);
    }

    void cleanupTestCase() { Vtl15CagModuleFactory::instance()->removeModule(&m_module); }

    void cleanup()
    {
        if (m_simulator)
            m_simulator->stop();
        m_simulator.reset();
    }

    void scan_data()
    {
        QTest::addColumn<QString>("faultText");
        QTest::addColumn<int>("found");
        QTest::addColumn<int>("identities");
        QTest::newRow("one setting matches") << "" << 1 << 1;
        // A status answer holds no settings; its defaults would match the third row.
        QTest::newRow("OU status answer") << "error:25@OU" << 0 << 0;
    }

    // Each line setting is tried with "OU"; only the analyzer's own is asked for the identity.
    void scan()
    {
        QFETCH(QString, faultText);
        QFETCH(int, found);
        QFETCH(int, identities);
        QVERIFY(startSimulator());
        if (!faultText.isEmpty())
            m_simulator->faults()->add(fault(faultText));
        Transport transport;
        transport.setScanPorts({m_simulator->endpoint()});
        transport.setScanSettings(
            {line(QSerialPort::Baud9600, QSerialPort::NoParity),
             line(QSerialPort::Baud115200, QSerialPort::NoParity, QSerialPort::Data7),
             line(QSerialPort::Baud115200, QSerialPort::NoParity),
             line(QSerialPort::Baud115200, QSerialPort::EvenParity)});
        const auto analyzers = transport.analyzers();
        QCOMPARE(int(analyzers.size()), found);
        QCOMPARE(m_simulator->counter()->count(code("OU")), 4);
        QCOMPARE(m_simulator->counter()->count(code("OV")), identities);
        QCOMPARE(m_simulator->counter()->count(code("ZA")), 0);
        if (found == 0)
            return;
        const auto* analyzer = dynamic_cast<const Vtl15CmdR26kxSerial*>(analyzers.front().get());
        QVERIFY(analyzer);
        QCOMPARE(analyzer->serial(), QStringLiteral("260123"));
        QCOMPARE(analyzer->name(), QStringLiteral("OQT-R26Kx"));
        QCOMPARE(analyzer->medium(), Vtl15Imd::Medium_Serial);
        QCOMPARE(analyzer->settings().baudRate(), QSerialPort::Baud115200);
        QCOMPARE(analyzer->settings().parity(), QSerialPort::NoParity);
        QVERIFY(transport.accepts(*analyzer));

        // The found analyzer is opened with its line settings and the PIN, and ends its
        // session on close.
        Vtl15Imd opened = *analyzer;
        QCOMPARE(transport.open(opened, QVariant(int(kPin))), Status_Ok);
        QCOMPARE(transport.current().serial(), QStringLiteral("260123"));
        QCOMPARE(transport.portSettings().parity(), QSerialPort::NoParity);
        QVERIFY(transport.closeIfLost());
        QCOMPARE(transport.close(false), Status_Ok);
        QCOMPARE(m_simulator->counter()->count(code("ZA")), 1);
        QCOMPARE(m_simulator->counter()->count(code("OS")), 1);
        QCOMPARE(m_simulator->counter()->count(code("ZL")), 1);
        QVERIFY(!transport.current().isValid());
    }

    // The same analyzer answering with two settings of its line (they differ only in what the
    // analyzer does not report) is opened with the first one found.
    void openTakesTheFirstFound()
    {
        QVERIFY(startSimulator());
        Transport transport;
        transport.setScanPorts({m_simulator->endpoint()});
        Vtl15CmtsSettings paced = line(QSerialPort::Baud115200, QSerialPort::NoParity);
        paced.setInterPacketDelay(1);
        transport.setScanSettings({line(QSerialPort::Baud115200, QSerialPort::NoParity), paced});
        const auto analyzers = transport.analyzers();
        QCOMPARE(int(analyzers.size()), 2);
        QCOMPARE(transport.open(*analyzers.back(), QVariant(int(kPin))), Status_Ok);
        QCOMPARE(transport.portSettings().interPacketDelay(), 0);
        QCOMPARE(transport.close(false), Status_Ok);
    }

    // The analyzer of the link is forgotten by a change of line settings it does not answer,
    // though the port stays open then; a change it answers names it afresh.
    void currentFollowsTheLine()
    {
        QVERIFY(startSimulator());
        Transport transport;
        transport.setScanPorts({m_simulator->endpoint()});
        transport.setScanSettings({line(QSerialPort::Baud115200, QSerialPort::NoParity)});
        auto analyzers = transport.analyzers();
        QCOMPARE(int(analyzers.size()), 1);
        QCOMPARE(transport.open(*analyzers.front(), QVariant(int(kPin))), Status_Ok);

        Vtl15CmtsSettings slower = line(QSerialPort::Baud57600, QSerialPort::NoParity);
        slower.setPortName(m_simulator->endpoint());
        QCOMPARE(transport.changePortSettings(slower), Status_Ok);
        QCOMPARE(transport.current().serial(), QStringLiteral("260123"));
        QCOMPARE(transport.current().settings().baudRate(), QSerialPort::Baud57600);

        m_simulator->faults()->add(fault(QStringLiteral("silence@OV")));
        QTest::ignoreMessage(QtWarningMsg, "Unable to fetch analyzer descriptior");
        QCOMPARE(transport.changePortSettings(slower), Status_IOError);
        QVERIFY(!transport.current().isValid());
        QVERIFY(!transport.closeIfLost());
        m_simulator->faults()->clear();
        QCOMPARE(transport.close(true), Status_Ok);
        // The found analyzer now carries the line settings it last answered with.
        QCOMPARE(transport.open(*analyzers.front(), QVariant(int(kPin))), Status_Ok);
        QCOMPARE(transport.portSettings().baudRate(), QSerialPort::Baud57600);
        QVERIFY(transport.current().isValid());
        QCOMPARE(transport.close(true), Status_Ok);
    }

    // A scan leaves the port as it found it: the open link's port is not probed and keeps its
    // session and its analyzer, which the scan lists; once the link is closed, a scan probes the
    // port again and leaves it closed, so the analyzer opens again (the scan used to forget the
    // analyzer of the open link and leave its port open, and the next open found the port taken).
    void scanLeavesThePortAsItFoundIt()
    {
        QVERIFY(startSimulator());
        Transport transport;
        transport.setScanPorts({m_simulator->endpoint()});
        transport.setScanSettings({line(QSerialPort::Baud115200, QSerialPort::NoParity)});
        auto analyzers = transport.analyzers();
        QCOMPARE(int(analyzers.size()), 1);
        QCOMPARE(transport.open(*analyzers.front(), QVariant(int(kPin))), Status_Ok);

        const int probes = m_simulator->counter()->count(code("OU"));
        analyzers = transport.analyzers();
        QCOMPARE(int(analyzers.size()), 1);
        QCOMPARE(analyzers.front()->serial(), QStringLiteral("260123"));
        QCOMPARE(m_simulator->counter()->count(code("OU")), probes);
        QVERIFY(transport.current().isValid());
        QVERIFY(transport.closeIfLost());
        QCOMPARE(m_simulator->counter()->count(code("ZA")), 1);

        QCOMPARE(transport.close(false), Status_Ok);
        QCOMPARE(m_simulator->counter()->count(code("ZL")), 1);
        analyzers = transport.analyzers();
        QCOMPARE(int(analyzers.size()), 1);
        QCOMPARE(m_simulator->counter()->count(code("OU")), probes + 1);
        QCOMPARE(transport.open(*analyzers.front(), QVariant(int(kPin))), Status_Ok);
        QVERIFY(transport.current().isValid());
        QCOMPARE(transport.close(false), Status_Ok);
    }

    // Without configured ports the medium stays quiet.
    void unconfiguredScanSendsNothing()
    {
        QVERIFY(startSimulator());
        Transport transport;
        transport.setScanSettings({line(QSerialPort::Baud115200, QSerialPort::NoParity)});
        QVERIFY(transport.analyzers().empty());
        QCOMPARE(m_simulator->counter()->count(code("OU")), 0);
    }

    // The analyzer's pseudo-terminal is not among the system's ports: the link finds it among
    // the ports present once the environment names it, as the options' port list does.
    void portsPresentTakeTheConfiguredDevices()
    {
        QVERIFY(startSimulator());
        Transport transport;
        QStringList ports;
        QCOMPARE(transport.portNames(ports), Status_Ok);
        QVERIFY(!ports.contains(m_simulator->endpoint()));
        qputenv("VTL_SERIAL_PORTS", m_simulator->endpoint().toUtf8());
        QCOMPARE(transport.portNames(ports), Status_Ok);
        qunsetenv("VTL_SERIAL_PORTS");
        QCOMPARE(ports, Vtl15CesSerialEnumerator::ports() << m_simulator->endpoint());
    }

    void exchanges_data()
    {
        QTest::addColumn<QString>("faultText");
        QTest::addColumn<bool>("repeat");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("sends");
        QTest::addColumn<int>("operationStatus");
        // A line for each repeat of a bad answer, none for the failure: that is the caller's to
        // tell, once.
        QTest::addColumn<int>("warnings");
        QTest::newRow("answer CRC always") << "bad-crc@OV" << false << -3 << 4 << 6 << 3;
        QTest::newRow("answer CRC three times") << "bad-crc@OV*3" << false << 0 << 4 << 6 << 3;
        // The analyzer's status 33 is the caller's to see, not repeated here.
        QTest::newRow("status 33") << "error:33@OV" << false << 0 << 1 << 33 << 0;
        QTest::newRow("silent, repeats") << "silence@OV" << true << -14 << 3 << 6 << 0;
        QTest::newRow("silent, no repeats") << "silence@OV" << false << -14 << 1 << 6 << 0;
        QTest::newRow("split answer") << "split@OV" << false << 0 << 1 << 6 << 0;
    }

    void exchanges()
    {
        QFETCH(QString, faultText);
        QFETCH(bool, repeat);
        QFETCH(int, status);
        QFETCH(int, sends);
        QFETCH(int, operationStatus);
        QFETCH(int, warnings);
        QVERIFY(startSimulator());
        Transport transport;
        QCOMPARE(transport.openPrivate(settingsFor(m_simulator->endpoint())), Status_Ok);
        m_simulator->faults()->add(fault(faultText));
        Vtl15CtcR26VersionGet version;
        QStringList lines;
        {
            const VtlTest::WarningCollector collector(&lines);
            QCOMPARE(int(transport.processTelegram(&version, repeat)), status);
        }
        QCOMPARE(lines.size(), warnings);
        QCOMPARE(m_simulator->counter()->count(code("OV")), sends);
        if (status == 0)
            QCOMPARE(int(version.operationStatusValue()), operationStatus);
        QCOMPARE(transport.closePrivate(true), Status_Ok);
    }

    void stalledWrite_data()
    {
        QTest::addColumn<int>("takenBytes");
        QTest::addColumn<int>("status");
        QTest::newRow("nothing taken") << 0 << int(Status_WriteError);
        QTest::newRow("part taken") << 3 << int(Status_WriteError);
        QTest::newRow("all taken") << 1000 << int(Status_Ok);
    }

    // A request the line did not take whole is a failed write, not a success that waits for an
    // answer the analyzer cannot give. The failure is the caller's to tell: the line writes none.
    void stalledWrite()
    {
        QFETCH(int, takenBytes);
        QFETCH(int, status);
        QVERIFY(startSimulator());
        Transport transport;
        QCOMPARE(transport.openPrivate(settingsFor(m_simulator->endpoint())), Status_Ok);
        transport.takenBytes = takenBytes;
        Vtl15CtcR26VersionGet version;
        QStringList lines;
        {
            const VtlTest::WarningCollector collector(&lines);
            QCOMPARE(int(transport.processTelegram(&version, true)), status);
        }
        QCOMPARE(lines, QStringList());
        QCOMPARE(transport.closePrivate(true), Status_Ok);
    }

    // A line that never stops sending: once the bytes are longer than the frame they begin, each
    // further read counts as a wait, so one send without repeats ends after the read that made
    // them too long. A state answer is 24 bytes; a listing that announces 2 entries is
    // 2 + 2 x 19 + 2 = 42 bytes; a log update is answered by the 3-byte status answer alone. A
    // whole answer in two pieces is taken.
    void endlessLine_data() { VtlTest::addEndlessR26PeerRows(); }

    void endlessLine() { VtlTest::checkEndlessR26PeerRow<FedTransport>(); }

    void withoutPort()
    {
        Transport transport;
        QCOMPARE(transport.closePrivate(false), Status_NoResources);
        QCOMPARE(transport.comparePortSettings(Vtl15CmtsSettings()), Status_NoResources);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Failure to open device:"));
        QCOMPARE(transport.openPrivate(settingsFor(m_folder.filePath(QStringLiteral("missing")))),
                 Status_IOError);
        QCOMPARE(transport.closePrivate(false), Status_NoResources);
    }

private:
    static Vtl15CmtsSettings settingsFor(const QString& port)
    {
        Vtl15CmtsSettings settings = line(QSerialPort::Baud115200, QSerialPort::NoParity);
        settings.setPortName(port);
        return settings;
    }

    bool startSimulator()
    {
        Vtl::SimOptions options;
        options.transport = Vtl::SimOptions::Transport_Pty;
        options.registryFile = m_folder.filePath(QStringLiteral("ports"));
        options.analyzerState = 1;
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

VTL_TEST_MAIN_CORE(TstVtl15IctR26kxSerial)
#include "tst_vtl15ictr26kxserial.moc"
