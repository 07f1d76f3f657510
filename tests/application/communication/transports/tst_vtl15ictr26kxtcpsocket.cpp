// ctest-labels: integration
// ctest-links: vtl_testfakes vtl_simulator
#include "FakeModule.h"
#include "FakeNetworkUnits.h"
#include "SimFaults.h"
#include "SimTelegramCounter.h"
#include "SimThread.h"
#include "Vtl15CagModuleFactory.h"
#include "Vtl15CmtcR26kxCapabilitiesTcpSocket.h"
#include "Vtl15CtcR26VersionGet.h"
#include "Vtl15CttR26DirectoryList.h"
#include "Vtl15CttR26FileLogUpdate.h"
#include "Vtl15IctR26kxTcpSocket.h"
#include "VtlTest.h"
#include "WarningCollector.h"

#include <QtCore/QRegularExpression>
#include <QtCore/QSemaphore>
#include <QtCore/QThread>
#include <QtNetwork/QTcpServer>
#include <QtNetwork/QTcpSocket>

#include <atomic>
#include <memory>

using namespace Vtl15;
using VtlTest::FakeNetworkUnits;

namespace {

const QString kModule = QStringLiteral("OQT-R26Kx");
const QString kSerial = QStringLiteral("260123");
constexpr quint16 kPin = 321;
// Short waits keep the silent cases quick; the counts of sends and repeats are production's.
constexpr int kTestWaitMs = 60;

class Transport final : public Vtl15IctR26kxTcpSocket
{
public:
    Transport()
        : Vtl15IctR26kxTcpSocket(kModule)
    {
        setWaitMs(kTestWaitMs);
    }
    const Vtl15ImtcCapabilities* capabilities() const override { return &m_capabilities; }
    Vtl15IctTaskSpooler* taskSpooler() const override { return nullptr; }
    using Vtl15IctR26kxTcpSocket::closePrivate;
    using Vtl15IctR26kxTcpSocket::openPrivate;

private:
    Vtl15CmtcR26kxCapabilitiesTcpSocket m_capabilities;
};

// The link counting its reads: those made once the bytes read since the last request were more
// than frameBytes.
class CountingTransport final : public Vtl15IctR26kxTcpSocket
{
public:
    explicit CountingTransport(int frameBytes)
        : Vtl15IctR26kxTcpSocket(kModule)
        , m_frameBytes(frameBytes)
    {
        setWaitMs(kTestWaitMs);
    }
    const Vtl15ImtcCapabilities* capabilities() const override { return &m_capabilities; }
    Vtl15IctTaskSpooler* taskSpooler() const override { return nullptr; }
    using Vtl15IctR26kxTcpSocket::closePrivate;
    using Vtl15IctR26kxTcpSocket::openPrivate;

    int readsPastFrame() const { return m_readsPastFrame; }
    int sends() const { return m_sends; }

protected:
    Status write(const QByteArray& bytes) override
    {
        ++m_sends;
        m_received = 0;
        return Vtl15IctR26kxTcpSocket::write(bytes);
    }
    Status read(QByteArray& bytes) override
    {
        if (m_received > m_frameBytes)
            ++m_readsPastFrame;
        const Status result = Vtl15IctR26kxTcpSocket::read(bytes);
        m_received += bytes.size();
        return result;
    }

private:
    Vtl15CmtcR26kxCapabilitiesTcpSocket m_capabilities;
    int m_frameBytes;
    qint64 m_received = 0;
    int m_readsPastFrame = 0;
    int m_sends = 0;
};

// A peer on loopback that answers the first request with the given start and then bytes without
// end, until it has sent mostBytes or is stopped: an analyzer's line gone mad. The bound only
// lets a link that reads on for ever come back, so that the test fails instead of hanging.
class EndlessPeer final : public QThread
{
public:
    EndlessPeer(QByteArray start, qint64 mostBytes)
        : m_start(std::move(start))
        , m_mostBytes(mostBytes)
    {
    }
    ~EndlessPeer() override
    {
        m_stop = true;
        wait();
    }

    // Listens and gives the port, 0 when listening failed.
    quint16 begin()
    {
        start();
        m_ready.acquire();
        return m_port;
    }

protected:
    void run() override
    {
        QTcpServer server;
        if (server.listen(QHostAddress::LocalHost, 0))
            m_port = server.serverPort();
        m_ready.release();
        if (m_port == 0 || !server.waitForNewConnection(VtlTest::kWaitTimeoutMs))
            return;
        std::unique_ptr<QTcpSocket> socket(server.nextPendingConnection());
        while (!m_stop && socket->bytesAvailable() == 0 && socket->waitForReadyRead(20)) { }
        socket->readAll();
        socket->write(m_start);
        const QByteArray filler(16384, 'U');
        qint64 sent = m_start.size();
        while (!m_stop && sent < m_mostBytes
               && socket->state() == QAbstractSocket::ConnectedState) {
            if (socket->bytesToWrite() < 4 * filler.size()) {
                socket->write(filler);
                sent += filler.size();
            }
            socket->waitForBytesWritten(20);
            socket->readAll();
        }
        while (!m_stop && socket->state() == QAbstractSocket::ConnectedState)
            socket->waitForReadyRead(20);
    }

private:
    QByteArray m_start;
    qint64 m_mostBytes;
    std::atomic<bool> m_stop{false};
    QSemaphore m_ready;
    quint16 m_port = 0;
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

// The R26kx TCP link against the simulated analyzer on loopback (a free port): the scan of the
// registered address, login and logout, an answer in pieces, and the counted repeats of a silent
// or garbled answer.
class TstVtl15IctR26kxTcpSocket : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // As the model's own validator: "OQT-R26" of the identity answer names an OQT-R26Kx.
        m_module.setModelSuffix(QStringLiteral("Kx"));
        Vtl15CagModuleFactory::instance()->installModule(&m_module);
        Vtl::SimOptions options;
        options.transport = Vtl::SimOptions::Transport_Tcp;
        options.port = 0;
        Vtl::SimR35Identity identity;
        identity.model = kModule;
        identity.serialNumber = kSerial;
        identity.pin = kPin;
        options.analyzers = {identity};
        m_simulator = std::make_unique<Vtl::SimThread>(options);
        QVERIFY(m_simulator->start());
        m_port = quint16(m_simulator->endpoint().section(QLatin1Char(':'), -1).toUInt());
        QVERIFY(m_port != 0);
    }

    void cleanupTestCase()
    {
        m_simulator.reset();
        Vtl15CagModuleFactory::instance()->removeModule(&m_module);
    }

    void init()
    {
        m_simulator->faults()->clear();
        m_units.setUnits(
            {FakeNetworkUnits::gsmUnit(kModule, kSerial, QStringLiteral("127.0.0.1"), m_port)});
        m_units.setFilter(QString());
        m_units.setScanned(true, true);
    }

    // The registered analyzer is found at its address, opened with the PIN and closed with the
    // session's end.
    void scanOpenClose()
    {
        Transport transport;
        const int logins = m_simulator->counter()->count(code("ZA"));
        const int logouts = m_simulator->counter()->count(code("ZL"));
        const auto found = transport.analyzers();
        QCOMPARE(int(found.size()), 1);
        QCOMPARE(found.front()->serial(), kSerial);
        QCOMPARE(found.front()->medium(), Vtl15Imd::Medium_GSM);
        QCOMPARE(found.front()->path(), QStringLiteral("127.0.0.1:%1").arg(m_port));
        QCOMPARE(found.front()->name(), QStringLiteral("OQT-R26Kx"));

        QSignalSpy progress(
            &transport,
            QOverload<const Vtl15Ict*, float>::of(&Vtl15Ict::signalEstablishmentProgress));
        QCOMPARE(transport.open(*found.front(), QVariant(int(kPin))), Status_Ok);
        QCOMPARE(transport.current().name(), QStringLiteral("OQT-R26Kx"));
        // Stages weighted 0.4, 0.4 and 0.2: the connection (0, 1), the session (0, 0.5 after
        // "ZA", 1), the identity (0, 0.5, 1).
        const QList<float> totals{0.0f, 0.4f, 0.4f, 0.6f, 0.8f, 0.8f, 0.9f, 1.0f};
        QCOMPARE(progress.size(), totals.size());
        for (int i = 0; i < totals.size(); ++i)
            QCOMPARE(progress.at(i).at(1).toFloat(), totals.at(i));
        QVERIFY(transport.closeIfLost());
        QCOMPARE(transport.close(false), Status_Ok);
        QCOMPARE(m_simulator->counter()->count(code("ZA")), logins + 1);
        QCOMPARE(m_simulator->counter()->count(code("ZL")), logouts + 1);
    }

    // Whoever answers at an address registered for another analyzer is not taken.
    void scanTakesOnlyWhatIsRegistered()
    {
        m_units.setUnits({FakeNetworkUnits::gsmUnit(kModule, QStringLiteral("269999"),
                                                    QStringLiteral("127.0.0.1"), m_port)});
        Transport transport;
        QVERIFY(transport.analyzers().empty());
    }

    void exchanges_data()
    {
        QTest::addColumn<QString>("faultText");
        QTest::addColumn<bool>("repeat");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("sends");
        QTest::newRow("split answer") << "split@OV" << false << 0 << 1;
        // Two exchanges of two sends.
        QTest::newRow("silent, repeats") << "silence@OV" << true << -14 << 4;
        QTest::newRow("silent, no repeats") << "silence@OV" << false << -14 << 1;
        QTest::newRow("answer CRC, repeats") << "bad-crc@OV" << true << -3 << 2;
        QTest::newRow("answer CRC, no repeats") << "bad-crc@OV" << false << -3 << 1;
        QTest::newRow("answer CRC once") << "bad-crc@OV*1" << true << 0 << 2;
    }

    void exchanges()
    {
        QFETCH(QString, faultText);
        QFETCH(bool, repeat);
        QFETCH(int, status);
        QFETCH(int, sends);
        Transport transport;
        QCOMPARE(transport.openPrivate(Vtl15CmsSocketAddress(QHostAddress::LocalHost, m_port)),
                 Status_Ok);
        const int before = m_simulator->counter()->count(code("OV"));
        m_simulator->faults()->add(fault(faultText));
        Vtl15CtcR26VersionGet version;
        // A failure is the caller's to tell, once: the link warns only of its repeats.
        QStringList warnings;
        {
            const VtlTest::WarningCollector collector(&warnings);
            QCOMPARE(int(transport.processTelegram(&version, repeat)), status);
        }
        QCOMPARE(warnings.filter(QRegularExpression("^(Failure|bytes)")), QStringList());
        QCOMPARE(m_simulator->counter()->count(code("OV")) - before, sends);
        if (status == 0)
            QCOMPARE(version.version().serialNumber(), 260123u);
        QCOMPARE(transport.closePrivate(true), Status_Ok);
    }

    // A peer that never stops sending: the read that makes the bytes longer than their frame
    // ends the send, as a silent wait would, so no read follows it. A listing that announces 2
    // entries is 2 + 2 x 19 + 2 = 42 bytes; a log update is answered by the 3-byte status answer
    // alone.
    void endlessPeer_data()
    {
        QTest::addColumn<bool>("listing");
        QTest::addColumn<QByteArray>("start");
        QTest::addColumn<int>("frameBytes");
        QTest::newRow("announced length")
            << true << (QByteArray("\x02\x00", 2) + QByteArray(38, 'A')) << 42;
        QTest::newRow("status answer only") << false << QByteArray(20, 'U') << 3;
    }

    void endlessPeer()
    {
        QFETCH(bool, listing);
        QFETCH(QByteArray, start);
        QFETCH(int, frameBytes);
        EndlessPeer peer(start, 64 * 1024 * 1024);
        const quint16 port = peer.begin();
        QVERIFY(port != 0);
        CountingTransport transport(frameBytes);
        QCOMPARE(transport.openPrivate(Vtl15CmsSocketAddress(QHostAddress::LocalHost, port)),
                 Status_Ok);
        Vtl15CttR26DirectoryList directory;
        Vtl15CttR26FileLogUpdate logUpdate;
        Vtl15Itg* telegram = listing ? static_cast<Vtl15Itg*>(&directory) : &logUpdate;
        QStringList warnings;
        {
            const VtlTest::WarningCollector collector(&warnings);
            QCOMPARE(int(transport.processTelegram(telegram, false)), int(Status_TimedOut));
        }
        QCOMPARE(warnings, QStringList());
        QCOMPARE(transport.sends(), 1);
        QCOMPARE(transport.readsPastFrame(), 0);
        QCOMPARE(transport.closePrivate(true), Status_Ok);
    }

    // A host that keeps refusing is told once, not at every attempt, and told again once it was
    // reached in between.
    void refusedHostToldOnceUntilReached()
    {
        QTcpServer server;
        QVERIFY(server.listen(QHostAddress::LocalHost));
        const Vtl15CmsSocketAddress address(QHostAddress::LocalHost, server.serverPort());
        server.close();
        QStringList warnings;
        const auto refusals = [&warnings] {
            return int(std::count_if(warnings.cbegin(), warnings.cend(), [](const QString& text) {
                return text.startsWith(QStringLiteral("Failure to connect to host:"));
            }));
        };
        const VtlTest::WarningCollector collector(&warnings);
        for (int attempt = 0; attempt < 3; ++attempt) {
            Transport transport;
            QVERIFY(transport.openPrivate(address) != Status_Ok);
        }
        QCOMPARE(refusals(), 1);
        QVERIFY(server.listen(QHostAddress::LocalHost, address.port()));
        {
            Transport transport;
            QCOMPARE(transport.openPrivate(address), Status_Ok);
            QCOMPARE(transport.closePrivate(true), Status_Ok);
        }
        server.close();
        Transport transport;
        QVERIFY(transport.openPrivate(address) != Status_Ok);
        QCOMPARE(refusals(), 2);
    }

    void refusedConnection()
    {
        Transport transport;
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Failure to connect to host:"));
        // Port 1 on loopback has no listener.
        QVERIFY(transport.openPrivate(Vtl15CmsSocketAddress(QHostAddress::LocalHost, 1))
                != Status_Ok);
        QCOMPARE(transport.closePrivate(true), Status_NoResources);
        QTest::ignoreMessage(QtWarningMsg, "Device already connected");
        QCOMPARE(transport.openPrivate(Vtl15CmsSocketAddress(QHostAddress::LocalHost, m_port)),
                 Status_Ok);
        QCOMPARE(transport.openPrivate(Vtl15CmsSocketAddress(QHostAddress::LocalHost, m_port)),
                 Status_Busy);
        QCOMPARE(transport.closePrivate(false), Status_Ok);
    }

private:
    VtlTest::FakeModule m_module{kModule, QStringLiteral("26")};
    FakeNetworkUnits m_units;
    std::unique_ptr<Vtl::SimThread> m_simulator;
    quint16 m_port = 0;
};

VTL_TEST_MAIN_CORE(TstVtl15IctR26kxTcpSocket)
#include "tst_vtl15ictr26kxtcpsocket.moc"
