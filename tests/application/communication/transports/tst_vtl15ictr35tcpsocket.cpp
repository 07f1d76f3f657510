// ctest-labels: integration
// ctest-links: vtl_testfakes vtl_simulator
#include "ChunkedPeer.h"
#include "FakeCapabilities.h"
#include "FakeModule.h"
#include "FakeNetworkUnits.h"
#include "ReceiveLoopRows.h"
#include "SimTelegramCounter.h"
#include "SimThread.h"
#include "Vtl15CagModuleFactory.h"
#include "Vtl15CctAddressStorage.h"
#include "Vtl15CctTcpSocketSettingsTracker.h"
#include "Vtl15CmtR35ProtocolConsts.h"
#include "Vtl15CtsR35AnalyzerStatus.h"
#include "Vtl15IctR35TcpSocket.h"
#include "VtlTest.h"

#include <QtCore/QElapsedTimer>
#include <QtNetwork/QTcpServer>

#include <atomic>
#include <memory>
#include <thread>

using namespace Vtl15;
using VtlTest::FakeNetworkUnits;

namespace {

const QString kModule = QStringLiteral("OQT-R35");
const QString kSerial = QStringLiteral("PA0123");
constexpr quint16 kPin = 321;
// Short waits keep the silent cases quick; the counts of sends and repeats are production's.
constexpr int kTestWaitMs = 60;

constexpr int kLogin = 1;
constexpr int kLogout = 2;
constexpr int kInfo = 3;
constexpr int kStatus = 4;

class Transport final : public Vtl15IctR35TcpSocket
{
public:
    Transport()
        : Vtl15IctR35TcpSocket(kModule)
    {
        setWaitMs(kTestWaitMs);
        setConnectPauseMs(0);
    }
    const Vtl15ImtcCapabilities* capabilities() const override { return &m_capabilities; }
    Vtl15IctTaskSpooler* taskSpooler() const override { return nullptr; }
    using Vtl15IctR35TcpSocket::openPrivate;
    using Vtl15IctR35TcpSocket::openPrivatePost;

private:
    VtlTest::FakeCapabilities m_capabilities{Vtl15Imd::Medium_GSM};
};

// The link with its socket steps replaced by a peer that delivers chunks.
class FedTransport final : public Vtl15IctR35TcpSocket
{
public:
    explicit FedTransport(VtlTest::ChunkedPeer* peer)
        : Vtl15IctR35TcpSocket(kModule)
        , m_peer(peer)
    {
    }
    const Vtl15ImtcCapabilities* capabilities() const override { return nullptr; }
    Vtl15IctTaskSpooler* taskSpooler() const override { return nullptr; }
    bool waitForReadyRead(int) override { return m_peer->wait(); }

protected:
    Status write(const QByteArray&) override
    {
        m_peer->sent();
        return Status_Ok;
    }
    Status read(QByteArray& bytes) override
    {
        bytes = m_peer->read(bytes.size());
        return Status_Ok;
    }

private:
    VtlTest::ChunkedPeer* m_peer;
};

quint16 portOf(const QString& endpoint)
{
    return quint16(endpoint.section(QLatin1Char(':'), -1).toUInt());
}

std::unique_ptr<Vtl::SimThread> startSimulator(const QString& serial, quint16 port = 0)
{
    Vtl::SimOptions options;
    options.transport = Vtl::SimOptions::Transport_Tcp;
    options.port = port;
    Vtl::SimR35Identity identity;
    identity.serialNumber = serial;
    identity.pin = kPin;
    // The firmware the checks below were written against.
    identity.firmwareVersion = QStringLiteral("1.30");
    identity.hardwareVersion = QStringLiteral("g");
    options.analyzers = {identity};
    auto simulator = std::make_unique<Vtl::SimThread>(options);
    if (!simulator->start())
        return nullptr;
    return simulator;
}

} // namespace

// The R35 TCP link against the analyzer simulator on loopback: the scan of the registered
// addresses (GSM analyzers only where they are registered), the address cache, login and
// identity, the counted repeats of a silent or garbled answer, and the try-lock.
class TstVtl15IctR35TcpSocket : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        Vtl15CagModuleFactory::instance()->installModule(&m_module);
        m_simulator = startSimulator(kSerial);
        QVERIFY(m_simulator);
        m_port = portOf(m_simulator->endpoint());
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
        Vtl15CctAddressStorage::instance()->clear();
    }

    // The registered analyzer is found at its address; the address cache spares the second
    // scan the identity request until the cache is cleared.
    void scanFindsTheRegisteredAnalyzer()
    {
        Transport transport;
        const int asked = m_simulator->counter()->count(kInfo);
        auto found = transport.analyzers();
        QCOMPARE(int(found.size()), 1);
        QCOMPARE(found.front()->serial(), kSerial);
        QCOMPARE(found.front()->medium(), Vtl15Imd::Medium_GSM);
        QCOMPARE(found.front()->firmware(), QStringLiteral("1.30"));
        QCOMPARE(found.front()->path(), QStringLiteral("127.0.0.1:%1").arg(m_port));
        // The meter name as it came, the board "HW" and the hardware version.
        QCOMPARE(found.front()->name(), QStringLiteral("OQT-R35"));
        QCOMPARE(found.front()->board(), QStringLiteral("HWg"));
        QCOMPARE(m_simulator->counter()->count(kInfo), asked + 1);

        QCOMPARE(int(transport.analyzers().size()), 1);
        QCOMPARE(m_simulator->counter()->count(kInfo), asked + 1);
        Vtl15CctAddressStorage::instance()->clear();
        QCOMPARE(int(transport.analyzers().size()), 1);
        QCOMPARE(m_simulator->counter()->count(kInfo), asked + 2);
    }

    void scanTakesOnlyWhatIsRegistered_data()
    {
        QTest::addColumn<QString>("serial");
        QTest::addColumn<QString>("module");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<bool>("gsmScanned");
        QTest::addColumn<int>("expected");
        QTest::newRow("registered") << kSerial << kModule << QString() << true << 1;
        QTest::newRow("chosen for connecting") << kSerial << kModule << kSerial << true << 1;
        // Whoever answers at an address registered for another analyzer is not taken.
        QTest::newRow("another serial at the address")
            << QStringLiteral("PA0999") << kModule << QString() << true << 0;
        QTest::newRow("another model")
            << kSerial << QStringLiteral("OQT-R43") << QString() << true << 0;
        QTest::newRow("another chosen")
            << kSerial << kModule << QStringLiteral("PA0999") << true << 0;
        QTest::newRow("GSM off") << kSerial << kModule << QString() << false << 0;
    }

    void scanTakesOnlyWhatIsRegistered()
    {
        QFETCH(QString, serial);
        QFETCH(QString, module);
        QFETCH(QString, filter);
        QFETCH(bool, gsmScanned);
        QFETCH(int, expected);
        m_units.setUnits(
            {FakeNetworkUnits::gsmUnit(module, serial, QStringLiteral("127.0.0.1"), m_port)});
        m_units.setFilter(filter);
        m_units.setScanned(gsmScanned, true);
        Transport transport;
        QSignalSpy progress(&transport, &Vtl15Ict::signalScanningProgress);
        QCOMPARE(int(transport.analyzers().size()), expected);
        QCOMPARE(transport.foundDevices().size(), expected);
        QVERIFY(!progress.isEmpty());
        QCOMPARE(progress.last().at(0).toFloat(), 1.0f);
    }

    // The user's address list is looked at too: a registered analyzer that answers at a listed
    // address is found there even when its registration names another (a modem with a new
    // address); an analyzer that is not registered is not taken at a listed address either.
    void scanLooksAtTheUsersAddressList_data()
    {
        QTest::addColumn<QString>("serial");
        QTest::addColumn<bool>("listed");
        QTest::addColumn<int>("expected");
        QTest::newRow("registered elsewhere, listed") << kSerial << true << 1;
        QTest::newRow("registered elsewhere, not listed") << kSerial << false << 0;
        QTest::newRow("another registered, listed") << QStringLiteral("PA0999") << true << 0;
    }
    void scanLooksAtTheUsersAddressList()
    {
        QFETCH(QString, serial);
        QFETCH(bool, listed);
        QFETCH(int, expected);
        quint16 stale = 0;
        {
            QTcpServer closed;
            QVERIFY(closed.listen(QHostAddress::LocalHost));
            stale = closed.serverPort();
        }
        m_units.setUnits(
            {FakeNetworkUnits::gsmUnit(kModule, serial, QStringLiteral("127.0.0.1"), stale)});
        Vtl15CctTcpSocketSettingsTracker* list = Vtl15CctTcpSocketSettingsTracker::instance();
        const Vtl15CmsSocketAddress address(QHostAddress::LocalHost, m_port);
        if (listed)
            QVERIFY(list->addAddress(address));
        Transport transport;
        const auto found = transport.analyzers();
        list->reload();
        QCOMPARE(int(found.size()), expected);
        if (expected > 0)
            QCOMPARE(found.front()->path(), address.toString());
    }

    // Login with the access code, the analyzer's state, the identity; a wrong or malformed code.
    void openLogsInWithTheAccessCode_data()
    {
        QTest::addColumn<QVariant>("code");
        QTest::addColumn<int>("expected");
        QTest::addColumn<int>("logins");
        QTest::newRow("right") << QVariant(QString::number(kPin)) << int(Status_Ok) << 1;
        QTest::newRow("wrong") << QVariant(QStringLiteral("111"))
                               << int(Status_Analyzer_AccessDenied) << 1;
        QTest::newRow("not a number")
            << QVariant(QStringLiteral("32a")) << int(Status_ArgumentInvalid) << 0;
    }

    void openLogsInWithTheAccessCode()
    {
        QFETCH(QVariant, code);
        QFETCH(int, expected);
        QFETCH(int, logins);
        Transport transport;
        auto found = transport.analyzers();
        QCOMPARE(int(found.size()), 1);
        const int before = m_simulator->counter()->count(kLogin);
        QSignalSpy progress(&transport, &Vtl15Ict::signalEstablishmentProgress);
        QCOMPARE(int(transport.open(*found.front(), code)), expected);
        QCOMPARE(m_simulator->counter()->count(kLogin), before + logins);
        if (expected != Status_Ok) {
            QVERIFY(!transport.current().isValid());
            return;
        }
        QCOMPARE(transport.current().serial(), kSerial);
        QVERIFY(transport.closeIfLost());
        QCOMPARE(progress.last().at(1).toFloat(), 1.0f);
        const int logouts = m_simulator->counter()->count(kLogout);
        QCOMPARE(int(transport.close(false)), int(Status_Ok));
        QCOMPARE(m_simulator->counter()->count(kLogout), logouts + 1);
        QVERIFY(!transport.closeIfLost());
    }

    // The access code goes only to the analyzer the scan found: another one now answering at
    // that address gets no login.
    void openRefusesAnotherAnalyzerAtTheAddress()
    {
        Transport transport;
        auto found = transport.analyzers();
        QCOMPARE(int(found.size()), 1);
        m_simulator.reset();
        auto impostor = startSimulator(QStringLiteral("PA0999"), m_port);
        QVERIFY(impostor);
        QCOMPARE(int(transport.open(*found.front(), QString::number(kPin))), int(Status_NoMatch));
        QCOMPARE(impostor->counter()->count(kLogin), 0);
        impostor.reset();
        m_simulator = startSimulator(kSerial, m_port);
        QVERIFY(m_simulator);
    }

    // With retry a silent analyzer gets the request twice in each of two runs, a garbled answer
    // one repeat; without retry each gets the request once.
    void silenceAndBadCrcAreRepeatedAsCounted_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<bool>("retry");
        QTest::addColumn<int>("expected");
        QTest::addColumn<int>("sends");
        QTest::newRow("silent, retry")
            << QStringLiteral("silence@4") << true << int(Status_TimedOut) << 4;
        QTest::newRow("silent, no retry")
            << QStringLiteral("silence@4") << false << int(Status_TimedOut) << 1;
        QTest::newRow("bad CRC, retry")
            << QStringLiteral("bad-crc@4") << true << int(Status_CrcInvalid) << 2;
        QTest::newRow("bad CRC, no retry")
            << QStringLiteral("bad-crc@4") << false << int(Status_CrcInvalid) << 1;
        QTest::newRow("bad CRC once, retry")
            << QStringLiteral("bad-crc@4*1") << true << int(Status_Ok) << 2;
    }

    void silenceAndBadCrcAreRepeatedAsCounted()
    {
        QFETCH(QString, fault);
        QFETCH(bool, retry);
        QFETCH(int, expected);
        QFETCH(int, sends);
        Transport transport;
        QCOMPARE(int(transport.openPrivate(Vtl15CmsSocketAddress(QHostAddress::LocalHost, m_port))),
                 int(Status_Ok));
        Vtl::SimFault planned;
        QVERIFY(Vtl::SimFault::parse(fault, &planned));
        m_simulator->faults()->add(planned);
        const int before = m_simulator->counter()->count(kStatus);
        Vtl15CtsR35AnalyzerStatus status;
        QCOMPARE(int(transport.processTelegram(&status, retry)), expected);
        QTRY_COMPARE(m_simulator->counter()->count(kStatus), before + sends);
    }

    // An answer that comes in two pieces is assembled.
    void splitAnswerIsAssembled()
    {
        Transport transport;
        QCOMPARE(int(transport.openPrivate(Vtl15CmsSocketAddress(QHostAddress::LocalHost, m_port))),
                 int(Status_Ok));
        Vtl::SimFault fault;
        QVERIFY(Vtl::SimFault::parse(QStringLiteral("split@4"), &fault));
        m_simulator->faults()->add(fault);
        Vtl15CtsR35AnalyzerStatus status;
        QCOMPARE(int(transport.processTelegram(&status, false)), int(Status_Ok));
    }

    // Each pass learns the length of its answer from that answer's header, reading no more than
    // an empty frame (6 bytes) before the header's 4 bytes came: the second sending after a run
    // whose header announced the largest frame still takes a whole answer with bytes behind it.
    void eachPassReadsItsOwnHeader_data() { VtlTest::addOwnHeaderRows(2); }

    void eachPassReadsItsOwnHeader() { VtlTest::checkOwnHeaderRow<FedTransport>(); }

    // A second caller during an exchange gets Status_Busy at once.
    void secondCallerIsBusy()
    {
        Transport transport;
        QCOMPARE(int(transport.openPrivate(Vtl15CmsSocketAddress(QHostAddress::LocalHost, m_port))),
                 int(Status_Ok));
        Vtl::SimFault fault;
        QVERIFY(Vtl::SimFault::parse(QStringLiteral("silence@4"), &fault));
        m_simulator->faults()->add(fault);
        std::atomic<int> second{Status_Undefined};
        std::atomic<qint64> secondMs{-1};
        const int asked = m_simulator->counter()->count(kStatus);
        std::thread other([&]() {
            // The second caller comes once the first one's request reached the analyzer, while
            // the first waits for the answer that never comes.
            QElapsedTimer waited;
            waited.start();
            while (m_simulator->counter()->count(kStatus) == asked
                   && waited.elapsed() < VtlTest::kWaitTimeoutMs)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            QElapsedTimer clock;
            clock.start();
            Vtl15CtsR35AnalyzerStatus status;
            second = transport.processTelegram(&status, false);
            secondMs = clock.elapsed();
        });
        Vtl15CtsR35AnalyzerStatus status;
        QCOMPARE(int(transport.processTelegram(&status, true)), int(Status_TimedOut));
        other.join();
        QCOMPARE(second.load(), int(Status_Busy));
        QVERIFY(secondMs.load() < kTestWaitMs);
    }

private:
    VtlTest::FakeModule m_module{kModule, QStringLiteral("PA")};
    FakeNetworkUnits m_units;
    std::unique_ptr<Vtl::SimThread> m_simulator;
    quint16 m_port = 0;
};

QTEST_GUILESS_MAIN(TstVtl15IctR35TcpSocket)
#include "tst_vtl15ictr35tcpsocket.moc"
