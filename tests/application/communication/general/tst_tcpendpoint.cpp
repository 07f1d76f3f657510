#include "TcpEndpoint.h"
#include "VtlTest.h"

using namespace Vtl15;

namespace {

Vtl15CmgAnalyzerAdditionalInfo info(const QList<QPair<QString, QString>>& items)
{
    Vtl15CmgAnalyzerAdditionalInfo result;
    for (const auto& item : items)
        result.setItem(item.first, item.second, false);
    return result;
}

} // namespace

class TstTcpEndpoint : public QObject
{
    Q_OBJECT

private slots:
    void endpointOfARegisteredAnalyzer_data()
    {
        QTest::addColumn<int>("medium");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("external");
        QTest::addColumn<QString>("host");
        QTest::addColumn<int>("port");
        QTest::newRow("GSM") << int(Vtl15Imd::Medium_GSM) << QString() << QString()
                             << QStringLiteral("192.0.2.7") << 4001;
        QTest::newRow("Wi-Fi access point")
            << int(Vtl15Imd::Medium_WiFi) << QStringLiteral("TRUE") << QStringLiteral("TRUE")
            << QStringLiteral("10.0.71.1") << 4002;
        QTest::newRow("Wi-Fi external")
            << int(Vtl15Imd::Medium_WiFi) << QStringLiteral("FALSE") << QStringLiteral("TRUE")
            << QStringLiteral("203.0.113.9") << 5000;
        // Only the exact text switches the access point on.
        QTest::newRow("Wi-Fi local, lower-case mode")
            << int(Vtl15Imd::Medium_WiFi) << QStringLiteral("true") << QString()
            << QStringLiteral("192.168.1.20") << 4002;
    }
    void endpointOfARegisteredAnalyzer()
    {
        QFETCH(int, medium);
        QFETCH(QString, mode);
        QFETCH(QString, external);
        QFETCH(QString, host);
        QFETCH(int, port);
        const Vtl15CmgAnalyzerAdditionalInfo items =
            info({{QStringLiteral("ip"), QStringLiteral("192.0.2.7")},
                  {QStringLiteral("port"), QStringLiteral("4001")},
                  {QStringLiteral("wifi.ip"), QStringLiteral("192.168.1.20")},
                  {QStringLiteral("wifi.port"), QStringLiteral("4002")},
                  {QStringLiteral("wifi.ext.ip"), QStringLiteral("203.0.113.9")},
                  {QStringLiteral("wifi.ext.port"), QStringLiteral("5000")},
                  {QStringLiteral("wifi.ext.enabled"), external},
                  {QStringLiteral("wifi.accesspoint.mode"), mode}});
        const TcpEndpoint endpoint = TcpEndpoint::forAnalyzer(Vtl15Imd::Medium(medium), items);
        QCOMPARE(endpoint.host(), host);
        QCOMPARE(int(endpoint.port()), port);
        QVERIFY(endpoint.isValid());
    }

    void aBadPortIsNoEndpoint()
    {
        const TcpEndpoint endpoint =
            TcpEndpoint::forAnalyzer(Vtl15Imd::Medium_GSM,
                                     info({{QStringLiteral("ip"), QStringLiteral("192.0.2.7")},
                                           {QStringLiteral("port"), QStringLiteral("70000")}}));
        QVERIFY(!endpoint.isValid());
        QVERIFY(!TcpEndpoint::forAnalyzer(Vtl15Imd::Medium_GSM, {}).isValid());
    }

    void theAccessPointCanBeMovedForTests()
    {
        TcpEndpoint::setAccessPoint(TcpEndpoint(QStringLiteral("127.0.0.1"), 45000));
        const TcpEndpoint endpoint = TcpEndpoint::forAnalyzer(
            Vtl15Imd::Medium_WiFi,
            info({{QStringLiteral("wifi.accesspoint.mode"), QStringLiteral("TRUE")}}));
        QCOMPARE(endpoint.host(), QStringLiteral("127.0.0.1"));
        QCOMPARE(int(endpoint.port()), 45000);
        TcpEndpoint::setAccessPoint(TcpEndpoint(QLatin1String(TcpEndpoint::kAccessPointHost),
                                                TcpEndpoint::kAccessPointPort));
    }

    void onlyGsmLinksReconnect()
    {
        QVERIFY(TcpEndpoint::reconnectsAfterLoss(TcpEndpoint::Link::Gsm));
        QVERIFY(!TcpEndpoint::reconnectsAfterLoss(TcpEndpoint::Link::WiFi));
        QVERIFY(!TcpEndpoint::reconnectsAfterLoss(TcpEndpoint::Link::Simulator));
    }
};

VTL_TEST_MAIN_CORE(TstTcpEndpoint)
#include "tst_tcpendpoint.moc"
