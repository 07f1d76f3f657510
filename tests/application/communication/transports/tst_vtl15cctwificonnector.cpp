// ctest-labels: integration
// ctest-links: vtl_testfakes vtl_simulator
#include "FakeNetworkUnits.h"
#include "SimDiscoveryResponder.h"
#include "TcpEndpoint.h"
#include "Vtl15CctWiFiConnector.h"
#include "VtlTest.h"

#include <QtCore/QElapsedTimer>

#include <memory>

using namespace Vtl15;
using VtlTest::FakeNetworkUnits;

namespace {

const QString kModule = QStringLiteral("OQT-R64");
const QString kLoopback = QStringLiteral("127.0.0.1");
constexpr int kAnsweredWindowMs = 2000;

// The two items are the address the user stored. It differs from the loopback address the
// responder answers from, so a test can see whether the pass overwrote it.
Vtl15CmgAnalyzerUnit wifiUnit(const QString& serial)
{
    Vtl15CmgAnalyzerUnit unit(Vtl15Imd(QStringLiteral("Meter"), serial, QString(), QString(),
                                       kModule, QString(), Vtl15Imd::Medium_WiFi),
                              QVariant(QStringLiteral("123")));
    unit.additionalInfo().setItem(QStringLiteral("wifi.ip"), QStringLiteral("192.168.1.20"), false);
    unit.additionalInfo().setItem(QStringLiteral("wifi.port"), QStringLiteral("4002"), false);
    return unit;
}

QString textOf(const Vtl15CmgAnalyzerUnit& unit, const char* key)
{
    return unit.additionalInfo().text(QString::fromLatin1(key));
}

} // namespace

// The Wi-Fi discovery pass against the simulator's discovery responder on loopback (free ports
// instead of 4003): registered analyzers that answer get their external address and the
// access-point flag; nobody else is touched and nothing stored is erased.
class TstVtl15CctWiFiConnector : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each data row, not just once per test, so each row starts with a fresh responder
    // and unit list.
    void init()
    {
        // Responder and unit list overlap in WA0001 alone; each side has one serial without a
        // partner.
        m_responder = std::make_unique<Vtl::SimDiscoveryResponder>(
            QStringList{QStringLiteral("WA0001"), QStringLiteral("WB0002")});
        // Port 0 lets the system pick a free port, which the tests hand to the connector through
        // port().
        QVERIFY(m_responder->listen(QHostAddress::LocalHost, 0));
        m_units.setScanned(false, true);
        m_units.setUnits({wifiUnit(QStringLiteral("WA0001")), wifiUnit(QStringLiteral("WC0003"))});
        // Cleared last, so that updates() holds what the pass reports and nothing from this setup.
        m_units.clearUpdates();
    }

    void cleanup()
    {
        m_responder.reset();
        // The access point is static state shared by the whole program; without this a row's
        // address would stay in force for the next test.
        TcpEndpoint::setAccessPoint(TcpEndpoint(QString::fromLatin1(TcpEndpoint::kAccessPointHost),
                                                TcpEndpoint::kAccessPointPort));
    }

    void answeringAnalyzersGetTheirAddress_data()
    {
        QTest::addColumn<QString>("accessPoint");
        QTest::addColumn<QString>("mode");
        // The analyzer answered from the access-point address.
        QTest::newRow("own access point") << kLoopback << QStringLiteral("TRUE");
        QTest::newRow("shared network") << QStringLiteral("10.0.71.1") << QStringLiteral("FALSE");
    }

    void answeringAnalyzersGetTheirAddress()
    {
        QFETCH(QString, accessPoint);
        QFETCH(QString, mode);
        // Must be set before the pass, since the mode depends on whether the answer came from this
        // address.
        TcpEndpoint::setAccessPoint(TcpEndpoint(accessPoint, TcpEndpoint::kAccessPointPort));
        Vtl15CctWiFiConnector connector(0, m_responder->port());
        // Replaces the broadcast addresses by loopback, so the request reaches the responder on
        // this machine instead of a real network.
        connector.setBroadcastAddresses(
            []() { return QList<QHostAddress>{QHostAddress::LocalHost}; });
        // The responder's thread answers late when every core is busy.
        connector.setWindowMs(kAnsweredWindowMs);
        connector.connectAnalyzers();

        const QList<Vtl15CmgAnalyzerUnit> updates = m_units.updates();
        // WB0002 answered but is not registered; WC0003 is registered and did not answer.
        QCOMPARE(updates.size(), 1);
        const Vtl15CmgAnalyzerUnit& unit = updates.at(0);
        QCOMPARE(unit.medium().serial(), QStringLiteral("WA0001"));
        QCOMPARE(textOf(unit, "wifi.ext.enabled"), QStringLiteral("TRUE"));
        QCOMPARE(textOf(unit, "wifi.ext.ip"), kLoopback);
        QCOMPARE(textOf(unit, "wifi.ext.port"), QStringLiteral("4002"));
        QCOMPARE(textOf(unit, "wifi.accesspoint.mode"), mode);
        // What the user stored stays.
        QCOMPARE(textOf(unit, "wifi.ip"), QStringLiteral("192.168.1.20"));
        // Index 1 is WC0003, the unit without an answer; its stored address must survive the pass
        // as well.
        QCOMPARE(textOf(m_units.registeredUnits().at(1), "wifi.ip"),
                 QStringLiteral("192.168.1.20"));
    }

    void nothingHappensWhenOffOrCancelled_data()
    {
        QTest::addColumn<bool>("wifiOn");
        QTest::addColumn<bool>("cancelled");
        QTest::newRow("Wi-Fi off") << false << false;
        QTest::newRow("cancelled before the pass") << true << true;
    }

    void nothingHappensWhenOffOrCancelled()
    {
        QFETCH(bool, wifiOn);
        QFETCH(bool, cancelled);
        m_units.setScanned(false, wifiOn);
        Vtl15CctWiFiConnector connector(0, m_responder->port());
        connector.setBroadcastAddresses(
            []() { return QList<QHostAddress>{QHostAddress::LocalHost}; });
        // Cancelled before the pass starts, so connectAnalyzers() must not reset the request on
        // entry.
        if (cancelled)
            connector.cancel();
        QElapsedTimer clock;
        clock.start();
        connector.connectAnalyzers();
        // The responder is listening and WA0001 is registered, so a pass that went ahead could
        // report an update. Returning in less than kWindowMs shows that no full window was waited
        // out.
        QVERIFY(clock.elapsed() < Vtl15CctWiFiConnector::kWindowMs);
        QVERIFY(m_units.updates().isEmpty());
    }

private:
    // One fake serves all tests of the class, so init() has to undo what a test changed, such as
    // the Wi-Fi switch turned off.
    FakeNetworkUnits m_units;
    std::unique_ptr<Vtl::SimDiscoveryResponder> m_responder;
};

QTEST_GUILESS_MAIN(TstVtl15CctWiFiConnector)
#include "tst_vtl15cctwificonnector.moc"
