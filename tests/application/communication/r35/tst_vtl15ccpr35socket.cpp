// ctest-labels: integration
// ctest-links: vtl_testfakes vtl_simulator
// The wait for the end of a firmware update over TCP, against the analyzer simulator on loopback:
// the connection is dropped after the quiet part and each check connects the socket again to the
// analyzer's address.
#include "FakeCapabilities.h"
#include "FakeModule.h"
#include "SimTelegramCounter.h"
#include "SimThread.h"
#include "Vtl15CagModuleFactory.h"
#include "Vtl15CcpR35Socket.h"
#include "Vtl15IctR35TcpSocket.h"
#include "VtlTest.h"

#include <QtNetwork/QTcpSocket>

#include <memory>

using namespace Vtl15;

namespace {

const QString kModule = QStringLiteral("OQT-R35");
constexpr quint16 kPin = 321;
constexpr int kInfo = 3;

class Transport final : public Vtl15IctR35TcpSocket
{
public:
    Transport()
        : Vtl15IctR35TcpSocket(kModule)
    {
        setWaitMs(2000);
        setConnectPauseMs(0);
    }
    const Vtl15ImtcCapabilities* capabilities() const override { return &m_capabilities; }
    Vtl15IctTaskSpooler* taskSpooler() const override { return nullptr; }
    using Vtl15IctR35TcpSocket::openPrivate;
    using Vtl15IctR35TcpSocket::openPrivatePost;
    quint16 localPort() const { return socket() ? socket()->localPort() : 0; }

private:
    VtlTest::FakeCapabilities m_capabilities{Vtl15Imd::Medium_GSM};
};

} // namespace

class TstVtl15CcpR35Socket : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        Vtl15CagModuleFactory::instance()->installModule(&m_module);
        Vtl::SimOptions options;
        options.transport = Vtl::SimOptions::Transport_Tcp;
        // A free port: the default one is where other tests look for an analyzer, and a telegram
        // of theirs would be counted here.
        options.port = 0;
        Vtl::SimR35Identity identity;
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

    void checksReconnectToTheAnalyzer()
    {
        Transport transport;
        const Vtl15CmsSocketAddress address(QHostAddress::LocalHost, m_port);
        QCOMPARE(int(transport.openPrivate(address)), int(Status_Ok));
        QCOMPARE(int(transport.openPrivatePost(QString::number(kPin))), int(Status_Ok));
        const quint16 before = transport.localPort();
        const int infos = m_simulator->counter()->count(kInfo);

        Vtl15CcpR35Socket upload(&transport);
        upload.setWaitStepMs(0);
        QCOMPARE(int(upload.waitForFirmwareUpdateToFinish()), int(Status_Ok));
        // A new connection to the same address answered the first check.
        QCOMPARE(transport.peerAddress(), address);
        QVERIFY(transport.localPort() != before);
        QCOMPARE(m_simulator->counter()->count(kInfo), infos + 1);
    }

private:
    VtlTest::FakeModule m_module{kModule, QStringLiteral("PA")};
    std::unique_ptr<Vtl::SimThread> m_simulator;
    quint16 m_port = 0;
};

VTL_TEST_MAIN_CORE(TstVtl15CcpR35Socket)
#include "tst_vtl15ccpr35socket.moc"
