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
#include "Vtl15IctR26kxTcpSocket.h"
#include "VtlTest.h"

#include <QtCore/QRegularExpression>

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
        if (status != 0)
            QTest::ignoreMessage(QtWarningMsg,
                                 QRegularExpression("^Failure to process telegram. Status:"));
        Vtl15CtcR26VersionGet version;
        QCOMPARE(int(transport.processTelegram(&version, repeat)), status);
        QCOMPARE(m_simulator->counter()->count(code("OV")) - before, sends);
        if (status == 0)
            QCOMPARE(version.version().serialNumber(), 260123u);
        QCOMPARE(transport.closePrivate(true), Status_Ok);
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
