/*
 * Checks a record that pairs a host address with a port: when it is valid, how it prints, and how
 * it compares and sorts. The validity and text checks are table driven: the slot ending in _data
 * adds the rows, and the slot it is named after runs once per row and compares against the last
 * column. Ordering follows the printed text rather than the numeric port, and the last test relies
 * on that order when it uses the record as a map key.
 */
#include "Vtl15CmsSocketAddress.h"
#include "VtlTest.h"

#include <QtCore/QMap>

using namespace Vtl15;

class TstVtl15CmsSocketAddress : public QObject
{
    Q_OBJECT

private slots:
    void validity_data()
    {
        QTest::addColumn<Vtl15CmsSocketAddress>("record");
        QTest::addColumn<bool>("valid");
        QTest::newRow("default") << Vtl15CmsSocketAddress() << false;
        QTest::newRow("port 0") << Vtl15CmsSocketAddress(QHostAddress("192.168.1.10"), 0) << false;
        // Both parts are needed: a usable port does not make up for a null address, just as a good
        // address does not make up for port 0.
        QTest::newRow("null address") << Vtl15CmsSocketAddress(QHostAddress(), 4002) << false;
        QTest::newRow("address and port")
            << Vtl15CmsSocketAddress(QHostAddress("192.168.1.10"), 4002) << true;
        QTest::newRow("ipv6") << Vtl15CmsSocketAddress(QHostAddress("::1"), 1) << true;
    }

    void validity()
    {
        QFETCH(Vtl15CmsSocketAddress, record);
        QTEST(record.isValid(), "valid");
        // The record base's answer is the record's own.
        const Vtl15Ims& base = record;
        QTEST(base.isValid(), "valid");
    }

    void defaultIsNumericLessLocalhost()
    {
        const Vtl15CmsSocketAddress record;
        QVERIFY(record.address().isNull());
        QCOMPARE(record.port(), quint16(0));
    }

    void text_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<int>("port");
        QTest::addColumn<QString>("text");
        QTest::newRow("ipv4") << "10.0.71.1" << 4002 << "10.0.71.1:4002";
        QTest::newRow("largest port") << "10.0.71.1" << 65535 << "10.0.71.1:65535";
        QTest::newRow("ipv6") << "::1" << 80 << "::1:80";
        // The scope id puts a literal "%1" in the address. Filling a pattern with one arg() call
        // after another would put the port there, giving "fe80::14002" in place of the scope.
        QTest::newRow("ipv6 scope like a placeholder") << "fe80::1%1" << 4002 << "fe80::1%1:4002";
    }

    void text()
    {
        QFETCH(QString, address);
        QFETCH(int, port);
        QTEST(Vtl15CmsSocketAddress(QHostAddress(address), quint16(port)).toString(), "text");
    }

    void equalityAndTextOrder()
    {
        const QHostAddress host("10.0.71.1");
        const Vtl15CmsSocketAddress a(host, 4002);
        const Vtl15CmsSocketAddress b(host, 42);
        QVERIFY(a == Vtl15CmsSocketAddress(QHostAddress("10.0.71.1"), 4002));
        QVERIFY(a != b);
        QVERIFY(a != Vtl15CmsSocketAddress(QHostAddress("10.0.71.2"), 4002));
        // Texts first differ at "0" against "2": 4002 sorts before 42.
        QVERIFY(a < b);
        QVERIFY(!(b < a));
        QVERIFY(!(a < a));

        Vtl15CmsSocketAddress assigned;
        assigned = a;
        QVERIFY(assigned == a);

        QMap<Vtl15CmsSocketAddress, int> byAddress;
        byAddress.insert(b, 1);
        byAddress.insert(a, 2);
        // An equal key built separately replaces the value 2 with 3, so the map stays at two
        // entries.
        byAddress.insert(Vtl15CmsSocketAddress(host, 4002), 3);
        QCOMPARE(byAddress.size(), 2);
        QCOMPARE(byAddress.firstKey(), a);
        QCOMPARE(byAddress.value(a), 3);
    }
};

VTL_TEST_MAIN_CORE(TstVtl15CmsSocketAddress)
#include "tst_vtl15cmssocketaddress.moc"
