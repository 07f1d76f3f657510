// ctest-labels: integration
// The simulator as a program: started as a process, reached on loopback TCP and on a
// pseudo-terminal through the project's own frame codecs, with every fault mode it plays.

#include "SimR35Exchange.h"
#include "SimTelegramCounter.h"
#include "Vtl15CtsR35AnalyzerInfo.h"
#include "Vtl15CtsR35AnalyzerStatus.h"
#include "Vtl15CtsR35ConnectionBegin.h"
#include "Vtl15CtsR35ConnectionEnd.h"
#include "VtlTest.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>
#include <QtNetwork/QTcpSocket>
#include <QtSerialPort/QSerialPort>
#include <QtTest/QtTest>

#include <memory>

using namespace Vtl;
using namespace Vtl15;
using Consts = Vtl15CmtR35ProtocolConsts;

namespace {

// Upper limit for each wait on the process or on a connection. A passing test does not use it up,
// so it can be generous for slow machines.
constexpr int kProcessTimeoutMs = 10000;

// One simulator process and the lines it prints.
class SimulatorProcess
{
public:
    // A failed QVERIFY returns from the test at once, and this keeps the simulator from running on
    // after it. When the test has already called stop, the process is not running and nothing more
    // is done.
    ~SimulatorProcess() { stop(); }

    // True only means that the process was launched. Arguments the simulator refuses show up
    // later, in its exit code.
    bool start(const QStringList& arguments)
    {
        m_process.setProgram(QStringLiteral(VTL_SIMULATOR_EXECUTABLE));
        m_process.setArguments(arguments);
        // Keeps error output out of the lines that waitForLine searches.
        m_process.setProcessChannelMode(QProcess::SeparateChannels);
        m_process.start();
        return m_process.waitForStarted(kProcessTimeoutMs);
    }

    // The next line that starts with prefix, without the prefix; empty after the time-out.
    QString waitForLine(const QString& prefix, int timeoutMs = kProcessTimeoutMs)
    {
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < timeoutMs) {
            // Takes every complete line already received before waiting again. Lines that do not
            // match are dropped, so calls must follow the order in which the simulator prints.
            // Lines after a match stay buffered, which lets a repeated call with the same prefix
            // return the next one.
            while (m_process.canReadLine()) {
                const QString line = QString::fromLocal8Bit(m_process.readLine()).trimmed();
                if (line.startsWith(prefix))
                    return line.mid(prefix.size());
            }
            // Nothing more can arrive from a process that has ended, and waitForReadyRead would
            // return at once, leaving the loop to spin until the time-out.
            if (m_process.state() == QProcess::NotRunning)
                break;
            // Waits in short slices so that the time limit and the process state are looked at
            // again even when nothing is printed.
            m_process.waitForReadyRead(50);
        }
        return QString();
    }

    // SIGTERM and the exit code; -1 when it did not end in time.
    int stop()
    {
        // Also the path taken when the simulator ended by itself or was stopped before; its own
        // exit code is reported again.
        if (m_process.state() == QProcess::NotRunning)
            return m_process.exitStatus() == QProcess::NormalExit ? m_process.exitCode() : -1;
        m_process.terminate();
        if (!m_process.waitForFinished(kProcessTimeoutMs)) {
            // The second wait lets the killed process finish before its QProcess is destroyed. The
            // result stays -1, so a forced end cannot pass for a clean stop.
            m_process.kill();
            m_process.waitForFinished(kProcessTimeoutMs);
            return -1;
        }
        // A process that simply dies of SIGTERM counts as a crash exit and gives -1. An exit code
        // of 0 therefore shows that the simulator caught the signal and ended in order.
        return m_process.exitStatus() == QProcess::NormalExit ? m_process.exitCode() : -1;
    }

    QProcess& process() { return m_process; }

private:
    QProcess m_process;
};

// Takes the endpoint as the simulator prints it and returns null when no connection is made, so
// that the caller can fail with QVERIFY.
std::unique_ptr<QTcpSocket> connectTo(const QString& endpoint)
{
    auto socket = std::make_unique<QTcpSocket>();
    const int colon = endpoint.lastIndexOf(QLatin1Char(':'));
    socket->connectToHost(endpoint.left(colon), quint16(endpoint.mid(colon + 1).toUInt()));
    if (!socket->waitForConnected(kProcessTimeoutMs))
        return nullptr;
    return socket;
}

// The slave opened as the serial transport opens it: 921600 8E1, no flow control.
std::unique_ptr<QSerialPort> openPty(const QString& path)
{
    // The settings are made on the closed port; QSerialPort applies them when it opens.
    auto port = std::make_unique<QSerialPort>(path);
    port->setBaudRate(921600);
    port->setDataBits(QSerialPort::Data8);
    port->setParity(QSerialPort::EvenParity);
    port->setStopBits(QSerialPort::OneStop);
    port->setFlowControl(QSerialPort::NoFlowControl);
    if (!port->open(QIODevice::ReadWrite))
        return nullptr;
    return port;
}

// Folds two results into one. An exchange that fails gives TelegramErrorCode_Unknown, otherwise
// the analyzer's own code is returned, so a caller that sees AccessDenied knows that an answer did
// arrive.
Consts::TelegramErrorCode login(QIODevice& device, quint16 pin)
{
    Vtl15CtsR35ConnectionBegin telegram;
    telegram.setRecord(Vtl15CmsR35Pin(pin));
    if (SimR35Exchange::exchange(device, telegram) != Status_Ok)
        return Consts::TelegramErrorCode_Unknown;
    return telegram.errorCode();
}

// Login, identity and status: the opening of every session.
void openSession(QIODevice& device)
{
    // Needs a simulator started with kIdentity, whose PIN, serial number and firmware version are
    // compared here. A failed comparison returns from this helper only: the calling test is marked
    // as failed but goes on with its next line.
    QCOMPARE(login(device, 42), Consts::TelegramErrorCode_Ok);
    Vtl15CtsR35AnalyzerInfo info;
    QCOMPARE(SimR35Exchange::exchange(device, info), Status_Ok);
    QCOMPARE(info.record().serialNumber(), QStringLiteral("000777"));
    QCOMPARE(info.record().firmwareVersionNumber(), QStringLiteral("1.25"));
    Vtl15CtsR35AnalyzerStatus status;
    QCOMPARE(SimR35Exchange::exchange(device, status), Status_Ok);
    QCOMPARE(int(status.record().analyzerState()), int(AnalyzerStateSpace::AnalyzerState_Stopped));
}

// openSession and several tests compare against these values as literals, so change them together.
const QStringList kIdentity = {QStringLiteral("--serial"),   QStringLiteral("000777"),
                               QStringLiteral("--firmware"), QStringLiteral("1.25"),
                               QStringLiteral("--pin"),      QStringLiteral("42")};

} // namespace

// Every test starts a simulator of its own. With port 0 the system picks a free TCP port, so the
// tests do not compete for a fixed one; the address is then taken from the "listening" line.
class TstVantrelSimulator : public QObject
{
    Q_OBJECT

private slots:
    void helpListsTheOptions()
    {
        SimulatorProcess simulator;
        QVERIFY(simulator.start({QStringLiteral("--help")}));
        // With this option the simulator ends by itself, so no stop is needed before its output is
        // read.
        QVERIFY(simulator.process().waitForFinished(kProcessTimeoutMs));
        const QString help = QString::fromLocal8Bit(simulator.process().readAllStandardOutput());
        for (const char* option :
             {"--model", "--serial", "--firmware", "--pin", "--sim-pin", "--transport", "--port",
              "--fault", "--card", "--seed", "--counter-file"})
            QVERIFY2(help.contains(QLatin1String(option)), option);
    }

    void refusesWhatItCannotPlay_data()
    {
        // Each row is a whole command line with one value that must be refused.
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("transport")
            << QStringList{QStringLiteral("--transport"), QStringLiteral("usb")};
        // The words are swapped: the mode the simulator knows is "bad-crc".
        QTest::newRow("fault") << QStringList{QStringLiteral("--fault"), QStringLiteral("crc-bad")};
        // A delay needs its length in milliseconds, as in "delay:400@3".
        QTest::newRow("fault without argument")
            << QStringList{QStringLiteral("--fault"), QStringLiteral("delay")};
        QTest::newRow("pin") << QStringList{QStringLiteral("--pin"), QStringLiteral("1000")};
        // A SIM card's PIN has 4 to 8 digits.
        for (const char* simPin : {"123", "123456789", "12a4"})
            QTest::newRow(qPrintable(QStringLiteral("SIM PIN %1").arg(QLatin1String(simPin))))
                << QStringList{QStringLiteral("--sim-pin"), QLatin1String(simPin)};
        // Above 65535, the highest TCP port.
        QTest::newRow("port") << QStringList{QStringLiteral("--port"), QStringLiteral("70000")};
        // 0, 13 and 17 name no system a point records; 256 does not fit the code's byte.
        for (const char* mains : {"0", "13", "17", "256", "three"})
            QTest::newRow(qPrintable(QStringLiteral("mains %1").arg(QLatin1String(mains))))
                << QStringList{QStringLiteral("--recording-mains"), QLatin1String(mains)};
        QTest::newRow("norm") << QStringList{QStringLiteral("--recording-norm"),
                                             QStringLiteral("en50160_lv_xx.xml")};
        // A recording keeps the norm's record beside the user's or alone.
        for (const char* kinds : {"user", "user,standard", ""})
            QTest::newRow(
                qPrintable(QStringLiteral("recorded data \"%1\"").arg(QLatin1String(kinds))))
                << QStringList{QStringLiteral("--recording-data"), QLatin1String(kinds)};
    }

    void refusesWhatItCannotPlay()
    {
        QFETCH(QStringList, arguments);
        SimulatorProcess simulator;
        QVERIFY(simulator.start(arguments));
        // A simulator that took the arguments would keep running and fail here, before its exit
        // code is looked at.
        QVERIFY(simulator.process().waitForFinished(kProcessTimeoutMs));
        QCOMPARE(simulator.process().exitCode(), 2);
    }

    void sessionOverTcpAndCleanStop()
    {
        // Declared before the simulator, so that the process is stopped before the folder with its
        // counter file is removed.
        QTemporaryDir folder;
        const QString counterFile = folder.filePath(QStringLiteral("counter.json"));
        SimulatorProcess simulator;
        QVERIFY(simulator.start(kIdentity
                                + QStringList{QStringLiteral("--port"), QStringLiteral("0"),
                                              QStringLiteral("--counter-file"), counterFile}));
        const QString endpoint = simulator.waitForLine(QStringLiteral("listening tcp "));
        // Checks that the simulator listens on loopback, and also catches the empty string of a
        // time-out.
        QVERIFY(endpoint.startsWith(QLatin1String("127.0.0.1:")));
        auto socket = connectTo(endpoint);
        QVERIFY(socket);
        openSession(*socket);
        // A wrong PIN does not end the session; another link cannot log in while it lasts.
        QCOMPARE(login(*socket, 41), Consts::TelegramErrorCode_AccessDenied);
        auto second = connectTo(endpoint);
        QVERIFY(second);
        QCOMPARE(login(*second, 42), Consts::TelegramErrorCode_AlreadyConnected);
        Vtl15CtsR35AnalyzerStatus status;
        // The first link must still be served after its own wrong PIN and the refused login of the
        // second link.
        QCOMPARE(SimR35Exchange::exchange(*socket, status), Status_Ok);
        QCOMPARE(status.errorCode(), Consts::TelegramErrorCode_Ok);

        // Read while the simulator is still running, so the counts have to reach the file without
        // waiting for its end.
        const QJsonObject counts = SimTelegramCounter::readFile(counterFile);
        // Three telegrams from openSession, the login with PIN 41, the login on the second link
        // and the last status: 3 + 1 + 1 + 1 = 6. Refused telegrams count too.
        QCOMPARE(counts.value(QStringLiteral("total")).toInt(), 6);
        // The counts are kept by telegram number, and 1 is the login: PIN 42 in openSession, 41 on
        // the same link and 42 on the second.
        QCOMPARE(
            counts.value(QStringLiteral("telegrams")).toObject().value(QStringLiteral("1")).toInt(),
            3);

        QCOMPARE(simulator.stop(), 0);
        QVERIFY(simulator.process().readAllStandardOutput().contains("stopped"));
    }

    void sessionOverPty()
    {
        SimulatorProcess simulator;
        QVERIFY(simulator.start(
            kIdentity + QStringList{QStringLiteral("--transport"), QStringLiteral("pty")}));
        const QString path = simulator.waitForLine(QStringLiteral("listening pty "));
        QVERIFY(path.startsWith(QLatin1String("/dev/")));
        auto port = openPty(path);
        QVERIFY(port);
        openSession(*port);
        // The wrong PIN of another session is refused, the session goes on.
        Vtl15CtsR35ConnectionEnd logout;
        // Logs out first, so that the wrong PIN below meets an analyzer without a session; the TCP
        // test tries it inside one. The good login after it shows that a refusal does not lock the
        // analyzer.
        QCOMPARE(SimR35Exchange::exchange(*port, logout), Status_Ok);
        QCOMPARE(login(*port, 43), Consts::TelegramErrorCode_AccessDenied);
        QCOMPARE(login(*port, 42), Consts::TelegramErrorCode_Ok);
        port->close();
        QCOMPARE(simulator.stop(), 0);
    }

    void garbageBeforeAFrameIsSkipped()
    {
        QTemporaryDir folder;
        const QString counterFile = folder.filePath(QStringLiteral("counter.json"));
        SimulatorProcess simulator;
        QVERIFY(simulator.start(kIdentity
                                + QStringList{QStringLiteral("--transport"), QStringLiteral("pty"),
                                              QStringLiteral("--counter-file"), counterFile}));
        auto port = openPty(simulator.waitForLine(QStringLiteral("listening pty ")));
        QVERIFY(port);
        // The length is given because the bytes contain zeros; without it QByteArray would stop at
        // the first one and send a single byte.
        QVERIFY(SimR35Exchange::send(*port, QByteArray("\x01\x00\x02\x00", 4)));
        Vtl15CtsR35AnalyzerInfo info;
        // The identity is answered without a login, which several tests here rely on.
        QCOMPARE(SimR35Exchange::exchange(*port, info), Status_Ok);
        QCOMPARE(info.record().serialNumber(), QStringLiteral("000777"));
        const QJsonObject counts = SimTelegramCounter::readFile(counterFile);
        QVERIFY(counts.value(QStringLiteral("garbled")).toInt() > 0);
        // Only the identity request counts as a telegram; the skipped bytes appear under "garbled"
        // alone.
        QCOMPARE(counts.value(QStringLiteral("total")).toInt(), 1);
    }

    void oneAnalyzerPerListEntry()
    {
        SimulatorProcess simulator;
        // The comma makes two analyzers, each with its own "listening" line and port.
        QVERIFY(simulator.start({QStringLiteral("--serial"), QStringLiteral("000101,000102"),
                                 QStringLiteral("--port"), QStringLiteral("0")}));
        for (const char* serial : {"000101", "000102"}) {
            // The second pass goes on after the line matched in the first, so the lines must come
            // in the order of the serial numbers.
            auto socket = connectTo(simulator.waitForLine(QStringLiteral("listening tcp ")));
            QVERIFY(socket);
            Vtl15CtsR35AnalyzerInfo info;
            QCOMPARE(SimR35Exchange::exchange(*socket, info), Status_Ok);
            QCOMPARE(info.record().serialNumber(), QLatin1String(serial));
        }
    }

    void faultModes_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<int>("expected");
        QTest::addColumn<int>("minimumMs");
        QTest::addColumn<int>("errorCode");
        const int ok = Consts::TelegramErrorCode_Ok;
        // A fault is written as its mode, an argument after a colon where it takes one, and after
        // the @ the number of the telegram it applies to. The test sends the identity request,
        // which is number 3.
        QTest::newRow("bad CRC") << "bad-crc@3" << int(Status_CrcInvalid) << 0 << ok;
        QTest::newRow("silence") << "silence@3" << int(Status_TimedOut) << 0 << ok;
        QTest::newRow("foreign frame") << "foreign@3" << int(Status_NoMatch) << 0 << ok;
        // The answer must take at least 400 ms but still arrive within the 1000 ms that the test
        // allows.
        QTest::newRow("delay") << "delay:400@3" << int(Status_Ok) << 400 << ok;
        QTest::newRow("split frame") << "split@3" << int(Status_Ok) << 30 << ok;
        // The frame itself is intact, so the exchange succeeds and the fault shows only in the
        // telegram's error code.
        QTest::newRow("error code")
            << "error:34@3" << int(Status_Ok) << 0 << int(Consts::TelegramErrorCode_DeviceLocked);
        // Aimed at number 4, the status request, so the identity request must pass untouched.
        QTest::newRow("other telegram only") << "bad-crc@4" << int(Status_Ok) << 0 << ok;
    }

    void faultModes()
    {
        QFETCH(QString, fault);
        QFETCH(int, expected);
        QFETCH(int, minimumMs);
        SimulatorProcess simulator;
        QVERIFY(simulator.start(kIdentity
                                + QStringList{QStringLiteral("--port"), QStringLiteral("0"),
                                              QStringLiteral("--fault"), fault}));
        auto socket = connectTo(simulator.waitForLine(QStringLiteral("listening tcp ")));
        QVERIFY(socket);
        QElapsedTimer timer;
        timer.start();
        Vtl15CtsR35AnalyzerInfo info;
        // 1000 ms leaves room for the delayed answer and bounds the wait in the row that stays
        // silent.
        QCOMPARE(int(SimR35Exchange::exchange(*socket, info, 1000)), expected);
        QVERIFY(timer.elapsed() >= minimumMs);
        QFETCH(int, errorCode);
        // The error code means something only when an answer was decoded, and the record below
        // only when that answer carries no error.
        if (expected == Status_Ok)
            QCOMPARE(int(info.errorCode()), errorCode);
        if (expected == Status_Ok && errorCode == Consts::TelegramErrorCode_Ok)
            QCOMPARE(info.record().serialNumber(), QStringLiteral("000777"));
    }

    void splitFrameArrivesInPieces()
    {
        SimulatorProcess simulator;
        QVERIFY(
            simulator.start(kIdentity
                            + QStringList{QStringLiteral("--port"), QStringLiteral("0"),
                                          QStringLiteral("--fault"), QStringLiteral("split@3")}));
        auto socket = connectTo(simulator.waitForLine(QStringLiteral("listening tcp ")));
        QVERIFY(socket);
        // Sends and receives by hand, because exchange would join the pieces and hide the split.
        QVERIFY(SimR35Exchange::send(*socket, Vtl15CtsR35AnalyzerInfo().request()));
        QVERIFY(socket->waitForReadyRead(kProcessTimeoutMs));
        const QByteArray first = socket->readAll();
        QVERIFY(first.size() > 0);
        // The whole answer has 29 bytes, so a shorter first read proves that it came in pieces. If
        // 10 bytes came first, 19 would be left to receive below.
        QVERIFY(first.size() < 29);
        const QByteArray rest = SimR35Exchange::receive(*socket, 29 - first.size());
        Vtl15CtsR35AnalyzerInfo info;
        // Decoding checks the joined frame, so a lost or repeated byte between the pieces would
        // fail here.
        QCOMPARE(info.setAnswer(first + rest), Status_Ok);
    }

    void droppedLinkOverTcp()
    {
        SimulatorProcess simulator;
        QVERIFY(
            simulator.start(kIdentity
                            + QStringList{QStringLiteral("--port"), QStringLiteral("0"),
                                          QStringLiteral("--fault"), QStringLiteral("drop@4*1")}));
        const QString endpoint = simulator.waitForLine(QStringLiteral("listening tcp "));
        auto socket = connectTo(endpoint);
        QVERIFY(socket);
        QCOMPARE(login(*socket, 42), Consts::TelegramErrorCode_Ok);
        Vtl15CtsR35AnalyzerStatus status;
        // The result is left unchecked, as the link breaks during this exchange; the test looks at
        // the state of the socket instead.
        SimR35Exchange::exchange(*socket, status, 1000);
        QTRY_COMPARE_WITH_TIMEOUT(socket->state(), QAbstractSocket::UnconnectedState,
                                  VtlTest::kWaitTimeoutMs);
        // The analyzer is still there for a new connection, its session gone with the link.
        auto again = connectTo(endpoint);
        QVERIFY(again);
        // Its login must give Ok and not AlreadyConnected, which shows that the old session was
        // released. The "*1" limits the drop to one time, so the status request in here is
        // answered.
        openSession(*again);
    }

    void droppedLinkOverPtyComesBackUnderANewName()
    {
        SimulatorProcess simulator;
        QVERIFY(
            simulator.start(kIdentity
                            + QStringList{QStringLiteral("--transport"), QStringLiteral("pty"),
                                          QStringLiteral("--fault"), QStringLiteral("drop@3*1")}));
        const QString first = simulator.waitForLine(QStringLiteral("listening pty "));
        auto port = openPty(first);
        QVERIFY(port);
        Vtl15CtsR35AnalyzerInfo info;
        // On the pseudo-terminal the drop is seen as a missing answer, not as a closed connection
        // as on TCP.
        QCOMPARE(SimR35Exchange::exchange(*port, info, 1000), Status_TimedOut);
        port.reset();
        // The first such line was consumed above, so this waits for the one printed when the
        // simulator listens again.
        const QString second = simulator.waitForLine(QStringLiteral("listening pty "));
        QVERIFY(!second.isEmpty());
        auto replugged = openPty(second);
        QVERIFY(replugged);
        // Sends the identity request again, the same telegram that caused the drop; it passes
        // because the fault was limited to one time.
        openSession(*replugged);
    }
};

VTL_TEST_MAIN_CORE(TstVantrelSimulator)
#include "tst_vantrelsimulator.moc"
