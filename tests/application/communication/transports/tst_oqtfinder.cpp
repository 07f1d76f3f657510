#include "OqtFinder.h"
#include "VtlTest.h"

#include <QtNetwork/QNetworkDatagram>
#include <QtNetwork/QUdpSocket>

using Vtl::Network::OqtFinder;

// The answers the discovery finder takes: a serial number up to the first zero byte, the first
// address of a serial number, and only the expected serial numbers reported. Loopback only.
class TstOqtFinder : public QObject
{
    Q_OBJECT

private slots:
    void answersAreReadUpToTheFirstZeroByte()
    {
        QUdpSocket analyzers;
        QVERIFY(analyzers.bind(QHostAddress(QHostAddress::LocalHost), 0));
        OqtFinder finder(
            {QStringLiteral("WA0001"), QStringLiteral("WB0002"), QStringLiteral("WA0001")}, nullptr,
            0, analyzers.localPort());
        finder.search(QHostAddress::LocalHost);
        QVERIFY(finder.localPort() != 0);
        QTRY_VERIFY(analyzers.hasPendingDatagrams());
        QCOMPARE(analyzers.receiveDatagram().data(), QByteArray("hello"));

        const quint16 to = finder.localPort();
        analyzers.writeDatagram(QByteArray("WA0001\0junk", 11), QHostAddress::LocalHost, to);
        analyzers.writeDatagram(QByteArray("wb0002"), QHostAddress::LocalHost, to);
        analyzers.writeDatagram(QByteArray("ZZ9999"), QHostAddress::LocalHost, to);
        QUdpSocket second;
        QVERIFY(second.bind(QHostAddress(QStringLiteral("127.0.0.2")), 0));
        second.writeDatagram(QByteArray("WA0001"), QHostAddress::LocalHost, to);
        second.writeDatagram(QByteArray("WB0002"), QHostAddress::LocalHost, to);

        QTRY_COMPARE(finder.foundAnalyzers().size(), 2);
        const QMap<QString, QHostAddress> found = finder.foundAnalyzers();
        // The first answer of a serial number fixes its address; ZZ9999 is not expected.
        QCOMPARE(found.value(QStringLiteral("WA0001")), QHostAddress(QHostAddress::LocalHost));
        QCOMPARE(found.value(QStringLiteral("WB0002")), QHostAddress(QStringLiteral("127.0.0.2")));
    }

    void serialNumbersAreTwoCapitalsAndFourDigits_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::newRow("serial") << QStringLiteral("WA0001") << true;
        QTest::newRow("small letters") << QStringLiteral("wa0001") << false;
        QTest::newRow("three digits") << QStringLiteral("WA001") << false;
        QTest::newRow("five digits") << QStringLiteral("WA00001") << false;
        QTest::newRow("trailing character") << QStringLiteral("WA0001x") << false;
        QTest::newRow("the request itself") << QStringLiteral("hello") << false;
        QTest::newRow("trailing line break") << QStringLiteral("WA0001\n") << false;
        QTest::newRow("leading blank") << QStringLiteral(" WA0001") << false;
        QTest::newRow("empty") << QString() << false;
        QTest::newRow("capital outside A to Z") << QStringLiteral("\u00c4A0001") << false;
    }

    void serialNumbersAreTwoCapitalsAndFourDigits()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QCOMPARE(OqtFinder::isValidSerialNumber(text), valid);
    }
};

QTEST_GUILESS_MAIN(TstOqtFinder)
#include "tst_oqtfinder.moc"
