// ctest-labels: gui integration journey
// ctest-links: vtl_testjourney vtl_simulator
// The user's address list "sockets.xml" in the program's settings folder, as the user keeps it for
// analyzers whose modems change address: the registered simulated OQT-R69P no longer answers at
// the address its registration names, but at one of the list; Connect from the main window finds
// it there and connects.
#include "SimThread.h"
#include "UserJourney.h"
#include "Vtl15CagUnitsTransfer.h"
#include "Vtl15CctTcpSocketSettingsTracker.h"
#include "VtlTest.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtNetwork/QTcpServer>
#include <QtTest/QtTest>

#include <memory>

using namespace Vtl15;

namespace {

const QString kSimulatorModule = QStringLiteral("OQT-R69P");
const QString kSimulatorSerial = QStringLiteral("WA0000");
constexpr quint16 kSimulatorCode = 472;

} // namespace

class TstUserJobAddressList : public QObject
{
    Q_OBJECT

public:
    explicit TstUserJobAddressList(VtlTest::JourneyProgram& program)
        : m_program(program)
    {
    }

private:
    VtlTest::JourneyProgram& m_program;
    std::unique_ptr<Vtl::SimThread> m_simulator;

private slots:
    void initTestCase()
    {
        m_simulator =
            VtlTest::startRegisteredSimulator(kSimulatorModule, kSimulatorSerial, kSimulatorCode);
        QVERIFY(m_simulator);
    }

    void cleanupTestCase() { m_simulator.reset(); }

    void analyzerIsFoundAtAListedAddress()
    {
        const QString answering = m_simulator->endpoint().section(QLatin1Char(':'), -1);
        quint16 stale = 0;
        {
            QTcpServer closed;
            QVERIFY(closed.listen(QHostAddress::LocalHost));
            stale = closed.serverPort();
        }
        QVERIFY(VtlTest::pointSimulatorAt(kSimulatorModule, stale));

        const QString settings = Vtl15CctTcpSocketSettingsTracker::settingsFolder();
        QVERIFY(settings.startsWith(m_program.home()));
        QVERIFY(QDir().mkpath(settings));
        QFile list(QDir(settings).filePath(QStringLiteral("sockets.xml")));
        QVERIFY(list.open(QIODevice::WriteOnly));
        list.write("<SocketAddressList addressList=\"127.0.0.1:" + answering.toLatin1() + "\"/>\n");
        list.close();
        // The list is read when the links first need it; read again for the file just written.
        Vtl15CctTcpSocketSettingsTracker::instance()->reload();

        QVERIFY(VtlTest::connectFromMainWindow(kSimulatorSerial));
        const Vtl15CmgAnalyzerUnit present = Vtl15CagUnitsTransfer::instance()->presentUnit();
        QCOMPARE(present.medium().serial(), kSimulatorSerial);
        QCOMPARE(present.medium().path(), QStringLiteral("127.0.0.1:") + answering);
        QVERIFY(VtlTest::disconnectFromMainWindow());
    }
};

VTL_JOURNEY_MAIN(TstUserJobAddressList)
#include "tst_userjobaddresslist.moc"
