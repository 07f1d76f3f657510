// ctest-labels: integration
// The simulator run in-process: the card's files, live data, mass-storage mode, the virtual-port
// registry and the discovery answer, reached through the real transports.

#include "SimCard.h"
#include "SimLiveSignal.h"
#include "SimPortRegistry.h"
#include "SimR35Analyzer.h"
#include "SimR35Exchange.h"
#include "SimTelegramCounter.h"
#include "SimThread.h"
#include "Vtl15CtcR26ConnectionBegin.h"
#include "Vtl15CtcR26StateGet.h"
#include "Vtl15CtfR35CurrentDirectoryChange.h"
#include "Vtl15CtfR35CurrentDirectoryList.h"
#include "Vtl15CtfR35CurrentDirectoryPrint.h"
#include "Vtl15CtfR35FileRead.h"
#include "Vtl15CtmR35Phasor.h"
#include "Vtl15CtmR35TimePlot.h"
#include "Vtl15CtsR35ConnectionBegin.h"
#include "Vtl15CtsR35ConnectionEnd.h"
#include "VtlTest.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtCore/QtMath>
#include <QtNetwork/QTcpSocket>
#include <QtNetwork/QUdpSocket>
#include <QtSerialPort/QSerialPort>
#include <QtTest/QtTest>

#include <cmath>

using namespace Vtl;
using namespace Vtl15;
using Consts = Vtl15CmtR35ProtocolConsts;

namespace {

// Port 0 asks the system for a free port, so tests can run side by side. The real port is known
// only after start(), which is why callers read it back from endpoint().
SimOptions tcpOptions()
{
    SimOptions options;
    options.port = 0;
    return options;
}

// Splits at the last colon, so "localhost:50312" gives left(9) as the host and mid(10) as the
// port. A port part that isn't a number turns into 0. The result is true only once the connection
// stands within the timeout.
bool connectTo(QTcpSocket& socket, const QString& endpoint)
{
    const int colon = endpoint.lastIndexOf(QLatin1Char(':'));
    socket.connectToHost(endpoint.left(colon), quint16(endpoint.mid(colon + 1).toUInt()));
    return socket.waitForConnected(VtlTest::kWaitTimeoutMs);
}

// Two checks are needed: the exchange status says a valid answer came back, the error code says
// the analyzer accepted it. The short circuit leaves the error code unread when the exchange
// failed. Taking a QIODevice lets sockets and serial ports share this.
bool login(QIODevice& device)
{
    Vtl15CtsR35ConnectionBegin telegram;
    return SimR35Exchange::exchange(device, telegram) == Status_Ok
        && telegram.errorCode() == Consts::TelegramErrorCode_Ok;
}

} // namespace

// Qt Test runs each private slot as a test of its own. Each one builds its own simulator, so no
// login, directory or fault carries over between them.
class TstSimThread : public QObject
{
    Q_OBJECT

private slots:
    void cardFilesOverTheLink()
    {
        QTemporaryDir card;
        SimOptions options = tcpOptions();
        options.cardFolder = card.path();
        // The seed must equal the first argument of recordingBytes() below, or the expected bytes
        // differ from those served.
        options.seed = 3;
        SimCard::File file;
        // The number after the colon is the size in bytes, here 6000.
        QVERIFY(SimCard::parseFile(QStringLiteral("POINT2/00000001.PQA:6000"), &file));
        options.recordings << file;
        // Declared after the temporary folder and before the socket: destruction runs in reverse,
        // so the folder outlives the simulator that uses it.
        SimThread simulator(options);
        QVERIFY(simulator.start());
        QTcpSocket socket;
        QVERIFY(connectTo(socket, simulator.endpoint()));
        QVERIFY(login(socket));

        Vtl15CtfR35CurrentDirectoryChange change;
        // Directory names are padded with spaces to eight characters; the path printed back has no
        // padding.
        change.record().setName(QStringLiteral("POINT2  "));
        QCOMPARE(SimR35Exchange::exchange(socket, change), Status_Ok);
        QCOMPARE(change.errorCode(), Consts::TelegramErrorCode_Ok);
        // The simulator keeps the current directory between telegrams. The list and the reads
        // below give no path and depend on this change.
        Vtl15CtfR35CurrentDirectoryPrint print;
        QCOMPARE(SimR35Exchange::exchange(socket, print), Status_Ok);
        QCOMPARE(print.record().path(), QStringLiteral("/POINT2"));

        Vtl15CtfR35CurrentDirectoryList list;
        QCOMPARE(SimR35Exchange::exchange(socket, list), Status_Ok);
        QStringList names;
        for (const Vtl15CmsR26FileNameSizeDateTime& entry : list.record().entries())
            names << entry.fileName().fullName();
        QVERIFY2(names.contains(QStringLiteral("00000001.PQA")),
                 qPrintable(names.join(QLatin1Char(','))));

        Vtl15CtfR35FileRead read;
        read.record().setFileName(
            Vtl15CmsR26FileName(QStringLiteral("00000001"), QStringLiteral("PQA")));
        Vtl15CmsR26FileSeekInfoRead seek;
        // The range runs past the end on purpose: bytes 4096 to 8191 are asked of a 6000-byte
        // file, and the answer must hold just the remaining 1904.
        QVERIFY(seek.setOffsetAndSize(4096, 4096));
        read.record().setSeekInfo(seek);
        QCOMPARE(SimR35Exchange::exchange(socket, read), Status_Ok);
        QCOMPARE(read.errorCode(), Consts::TelegramErrorCode_Ok);
        QCOMPARE(read.record().data(),
                 SimCard::recordingBytes(3, QStringLiteral("POINT2/00000001.PQA"), 6000).mid(4096));
        // Names on a card are case-insensitive: the same file by another case of its name.
        Vtl15CtfR35FileRead lower = read;
        // Only the name is replaced. The seek range taken over from the first read must stay,
        // since the two answers are compared byte for byte.
        lower.record().setFileName(
            Vtl15CmsR26FileName(QStringLiteral("00000001"), QStringLiteral("pqa")));
        QCOMPARE(SimR35Exchange::exchange(socket, lower), Status_Ok);
        QCOMPARE(lower.errorCode(), Consts::TelegramErrorCode_Ok);
        QCOMPARE(lower.record().data(), read.record().data());

        // A name that tries to leave the card is refused.
        Vtl15CtfR35CurrentDirectoryChange escape;
        // From POINT2 a ".." would still be inside the card, so the session goes to the root
        // first.
        escape.record().setName(QStringLiteral("\\       "));
        QCOMPARE(SimR35Exchange::exchange(socket, escape), Status_Ok);
        escape.record().setName(QStringLiteral("..      "));
        QCOMPARE(SimR35Exchange::exchange(socket, escape), Status_Ok);
        // A refusal is still a well-formed answer, so the exchange reports Status_Ok and only the
        // error code shows it.
        QCOMPARE(escape.errorCode(), Consts::TelegramErrorCode_OperationError);
    }

    void liveDataOfTheSyntheticSignal()
    {
        SimThread simulator(tcpOptions());
        QVERIFY(simulator.start());
        QTcpSocket socket;
        QVERIFY(connectTo(socket, simulator.endpoint()));
        QVERIFY(login(socket));

        Vtl15CtmR35TimePlot plot;
        QCOMPARE(SimR35Exchange::exchange(socket, plot), Status_Ok);
        // 230 V with a 5 % third harmonic, 5 A with a 10 % fifth.
        QVERIFY(std::fabs(plot.record().value(Wire_L2, 0) - 230.2875f) < 0.01f);
        QVERIFY(std::fabs(plot.record().value(Wire_L3, 1) - 5.02494f) < 0.001f);
        // Balanced fundamentals and fifth harmonics cancel in the neutral. QCOMPARE is fuzzy for
        // floats, but against zero it accepts only an exact zero.
        QCOMPARE(plot.record().value(Wire_N, 1), 0.0f);

        Vtl15CtmR35Phasor phasor;
        QCOMPARE(SimR35Exchange::exchange(socket, phasor), Status_Ok);
        const QVector<float> values = phasor.record().values();
        // Five values for each of three phases: the voltage angle is at offset 1, the current
        // angle at 3 and the lag at 4.
        QCOMPARE(values.size(), 15);
        // Angles in radians: L2's voltage at -120 degrees, L3's current at 90, the lag 30.
        QCOMPARE(values.at(0), 230.0f);
        QCOMPARE(values.at(5 + 1), float(qDegreesToRadians(-120.0)));
        // L3's voltage stands at 120 degrees, and a lag of 30 leaves its current at 90.
        QCOMPARE(values.at(10 + 3), float(qDegreesToRadians(90.0)));
        QCOMPARE(values.at(4), float(qDegreesToRadians(30.0)));
    }

    void massStorageAndBackOverPty()
    {
        QTemporaryDir folder;
        SimOptions options;
        options.transport = SimOptions::Transport_Pty;
        // A registry file inside the temporary folder keeps the test away from any other registry.
        options.registryFile = folder.filePath(QStringLiteral("ports"));
        options.cardFolder = folder.filePath(QStringLiteral("card"));
        SimThread simulator(options);
        QVERIFY(simulator.start());
        // Kept in a variable because endpoint() becomes empty in mass-storage mode.
        const QString path = simulator.endpoint();
        QVERIFY(path.startsWith(QLatin1String("/dev/")));
        QFile registry(options.registryFile);
        QVERIFY(registry.open(QIODevice::ReadOnly));
        QCOMPARE(
            QString::fromUtf8(registry.readAll()).trimmed(),
            SimPortRegistry::line(SimPortRegistry::identityOf(QStringLiteral("OQT-R35")), path));
        // Closed so that the later open starts at the beginning and sees what the simulator has
        // written by then.
        registry.close();

        QSerialPort port(path);
        QVERIFY(port.open(QIODevice::ReadWrite));
        QVERIFY(login(port));
        Vtl15CtsR35ConnectionEnd logout;
        logout.setRecord(Vtl15CmsR35ConnectionEnd(Vtl15CmsR35ConnectionEnd::Option_MassStorage));
        QCOMPARE(SimR35Exchange::exchange(port, logout), Status_Ok);
        QCOMPARE(logout.errorCode(), Consts::TelegramErrorCode_Ok);
        // The logout answer may arrive before the switch is finished, so both states are polled
        // rather than checked once.
        QTRY_VERIFY_WITH_TIMEOUT(simulator.isInMassStorage(), VtlTest::kWaitTimeoutMs);
        QTRY_VERIFY_WITH_TIMEOUT(simulator.endpoint().isEmpty(), VtlTest::kWaitTimeoutMs);
        port.close();
        // The card is the folder; the pty is gone from the registry.
        QVERIFY(QFileInfo::exists(QDir(options.cardFolder).filePath(QStringLiteral("POINT1"))));
        QVERIFY(registry.open(QIODevice::ReadOnly));
        QVERIFY(registry.readAll().trimmed().isEmpty());
        registry.close();

        simulator.leaveMassStorage();
        QTRY_VERIFY_WITH_TIMEOUT(!simulator.endpoint().isEmpty(), VtlTest::kWaitTimeoutMs);
        // The endpoint is asked for again, as the new pty need not have the old path.
        QSerialPort again(simulator.endpoint());
        QVERIFY(again.open(QIODevice::ReadWrite));
        // The logout ended the earlier session, so a new login is needed.
        QVERIFY(login(again));
    }

    void discoveryAnswersHello()
    {
        SimOptions options = tcpOptions();
        options.discovery = true;
        options.discoveryPort = 0;
        SimR35Identity identity;
        identity.serialNumber = QStringLiteral("AB1234");
        options.analyzers = {identity};
        SimThread simulator(options);
        QVERIFY(simulator.start());
        QString udp;
        // With discovery port 0 the real UDP port is found only in these lines. "listening udp
        // localhost:40000" leaves "localhost:40000", from which section 1 takes 40000.
        for (const QString& line : simulator.endpoints()) {
            if (line.startsWith(QLatin1String("listening udp ")))
                udp = line.mid(int(qstrlen("listening udp ")));
        }
        QVERIFY(!udp.isEmpty());
        QUdpSocket socket;
        QVERIFY(socket.bind(QHostAddress(QHostAddress::LocalHost), 0));
        const quint16 port = quint16(udp.section(QLatin1Char(':'), 1).toUInt());
        socket.writeDatagram("hello", QHostAddress::LocalHost, port);
        QTRY_VERIFY_WITH_TIMEOUT(socket.hasPendingDatagrams(), VtlTest::kWaitTimeoutMs);
        // Sized from the waiting datagram, since readDatagram() drops whatever doesn't fit. The
        // comparison then covers the whole answer.
        QByteArray answer(int(socket.pendingDatagramSize()), '\0');
        socket.readDatagram(answer.data(), answer.size());
        QCOMPARE(answer, QByteArray("AB1234"));
        // Anything but "hello" gets nothing. The responder takes the datagrams in their order and
        // answers over loopback at once, so once a later "hello" from another socket is answered,
        // an answer to the "hullo" would already be waiting.
        socket.writeDatagram("hullo", QHostAddress::LocalHost, port);
        QUdpSocket later;
        QVERIFY(later.bind(QHostAddress(QHostAddress::LocalHost), 0));
        later.writeDatagram("hello", QHostAddress::LocalHost, port);
        QTRY_VERIFY_WITH_TIMEOUT(later.hasPendingDatagrams(), VtlTest::kWaitTimeoutMs);
        QVERIFY(!socket.hasPendingDatagrams());
    }

    void r26AnalyzerOverPty()
    {
        SimOptions options;
        options.transport = SimOptions::Transport_Pty;
        SimR35Identity identity;
        identity.model = QStringLiteral("OQT-R26");
        // Must match the code set in the login below.
        identity.pin = 5;
        options.analyzers = {identity};
        SimThread simulator(options);
        QVERIFY(simulator.start());
        // With an R26 configured there is no analyzer object to get here, so callers must expect
        // null.
        QVERIFY(simulator.analyzer() == nullptr);
        QSerialPort port(simulator.endpoint());
        QVERIFY(port.open(QIODevice::ReadWrite));

        Vtl15CtcR26ConnectionBegin login;
        Vtl15CmsR26Pin pin;
        QVERIFY(pin.setCode(5));
        login.setPin(pin);
        // The R26 telegrams are sent and received in separate steps, and the reader must be told
        // how many bytes to expect: a fixed status length for the login, answerSize() for the
        // state.
        QVERIFY(SimR35Exchange::send(port, login.request()));
        QCOMPARE(login.setAnswer(SimR35Exchange::receive(port, Vtl15ItgR26::kStatusAnswerBytes)),
                 Status_Ok);
        QCOMPARE(login.operationStatusValue(), Vtl15ItgR26::OperationStatus_Ok);

        Vtl15CtcR26StateGet state;
        QVERIFY(SimR35Exchange::send(port, state.request()));
        QCOMPARE(state.setAnswer(SimR35Exchange::receive(port, state.answerSize())), Status_Ok);
        QCOMPARE(state.analyzerState().state(), Vtl15CmsR26AnalyzerState::AnalyzerState_Stopped);
        // Counts are kept per command, so the login does not add to this one.
        QCOMPARE(simulator.counter()->count(SimFault::r26CommandNumber("OS")), 1);
    }

    void faultsChangeWhileRunning()
    {
        SimThread simulator(tcpOptions());
        QVERIFY(simulator.start());
        QTcpSocket socket;
        QVERIFY(connectTo(socket, simulator.endpoint()));
        QVERIFY(login(socket));
        SimFault fault;
        QVERIFY(SimFault::parse(QStringLiteral("bad-crc*1"), &fault));
        // Added after the login, which would otherwise use up the single fault.
        simulator.faults()->add(fault);
        Vtl15CtmR35TimePlot plot;
        // "*1" limits the fault to one answer: the first exchange fails its checksum and the same
        // telegram then succeeds.
        QCOMPARE(SimR35Exchange::exchange(socket, plot), Status_CrcInvalid);
        QCOMPARE(SimR35Exchange::exchange(socket, plot), Status_Ok);
        // The request with the spoiled answer counts too. Exactly 2 also shows that exchange()
        // does not resend by itself.
        QCOMPARE(simulator.counter()->count(Consts::TelegramIdentifier_Measurements_TimePlot), 2);
    }
};

// Q_OBJECT in a .cpp file needs the moc output included after the class, as done below.
VTL_TEST_MAIN_CORE(TstSimThread)
#include "tst_simthread.moc"
