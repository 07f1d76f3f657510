// ctest-labels: gui
#include "Vtl15CwgIPv4Edit.h"
#include "VtlTest.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QtTest>
#include <QtWidgets/QLineEdit>

using namespace Vtl15;

// The IPv4 editor: octets of 0 to 255 only, an address in and out, a null address while a field
// is empty, and an IPv6 address refused without touching the fields.
class TstVtl15CwgIPv4Edit : public QObject
{
    Q_OBJECT

private slots:
    void typing_data()
    {
        // Keys are sent one by one and the text that remains is compared, so a refused key must
        // leave the earlier digits alone.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::newRow("255") << "255"
                             << "255";
        // The 6 would make 256, above the limit of 255, so that key is dropped and 25 remains.
        QTest::newRow("stops before 256") << "256"
                                          << "25";
        QTest::newRow("zero") << "0"
                              << "0";
        QTest::newRow("no fourth digit") << "1000"
                                         << "100";
        // The minus is refused, yet the digit after it is still accepted.
        QTest::newRow("no minus sign") << "-1"
                                       << "1";
        QTest::newRow("no letters") << "1x"
                                    << "1";
        // QtTest turns \b into the backspace key; two of them remove both digits.
        QTest::newRow("emptied again") << "25\b\b"
                                       << "";
    }
    void typing()
    {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        Vtl15CwgIPv4Edit edit;
        edit.show();
        QLineEdit* first = edit.findChildren<QLineEdit*>().first();
        first->setFocus();
        // Key events pass through the field's input checks, which setText() would bypass.
        QTest::keyClicks(first, typed);
        QCOMPARE(first->text(), kept);
    }

    // What the user typed is the address, read in decimal as shown.
    void typedAddress_data()
    {
        QTest::addColumn<QStringList>("octets");
        QTest::addColumn<QString>("address");
        QTest::newRow("plain") << QStringList{"10", "0", "0", "1"} << "10.0.0.1";
        QTest::newRow("leading zero") << QStringList{"192", "168", "010", "1"} << "192.168.10.1";
        // Neither 08 nor 009 is a valid octal number, so these octets only come out as 8 and 9
        // when read in decimal.
        QTest::newRow("leading zero, no octal digit")
            << QStringList{"192", "168", "08", "009"} << "192.168.8.9";
        QTest::newRow("lowest") << QStringList{"0", "0", "0", "0"} << "0.0.0.0";
        QTest::newRow("highest") << QStringList{"255", "255", "255", "255"} << "255.255.255.255";
        // The null string stands for a null address as the expected result.
        QTest::newRow("third empty") << QStringList{"192", "168", "", "1"} << QString();
    }
    void typedAddress()
    {
        QFETCH(QStringList, octets);
        QFETCH(QString, address);
        Vtl15CwgIPv4Edit edit;
        edit.show();
        // The tests rely on the children being found in octet order, first to last.
        const QList<QLineEdit*> fields = edit.findChildren<QLineEdit*>();
        for (int i = 0; i < fields.size(); ++i) {
            fields.at(i)->setFocus();
            QTest::keyClicks(fields.at(i), octets.at(i));
        }
        QCOMPARE(edit.address(), address.isEmpty() ? QHostAddress() : QHostAddress(address));
    }

    void addresses()
    {
        Vtl15CwgIPv4Edit edit;
        QSignalSpy changed(&edit, &Vtl15CwgIPv4Edit::signalChanged);
        edit.setAddress(QHostAddress(QStringLiteral("192.168.1.20")));
        // One signal for each of the four fields that receives its octet.
        QCOMPARE(changed.count(), 4);
        QCOMPARE(edit.address(), QHostAddress(QStringLiteral("192.168.1.20")));

        // Has to come before the call that logs the warning. The test also fails if the message
        // does not appear.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Protocol not supported:"));
        edit.setAddress(QHostAddress(QStringLiteral("fe80::1")));
        QCOMPARE(edit.address(), QHostAddress(QStringLiteral("192.168.1.20")));

        // One empty field is enough to make the whole address null, though the other three still
        // hold numbers. Setting a null address then empties those as well.
        edit.findChildren<QLineEdit*>().at(2)->clear();
        QVERIFY(edit.address().isNull());
        edit.setAddress(QHostAddress());
        for (const QLineEdit* field : edit.findChildren<QLineEdit*>())
            QVERIFY(field->text().isEmpty());
    }
};

VTL_TEST_MAIN(TstVtl15CwgIPv4Edit)
#include "tst_vtl15cwgipv4edit.moc"
