// The diagnostic print behind its switch and the hex dumps of the link warnings.

#include "Vtl15CegPrintf.h"
#include "VtlTest.h"

using namespace Vtl15;

class TstVtl15CegPrintf : public QObject
{
    Q_OBJECT

private slots:
    // Runs after each test function, also a failed one, so a switch left off cannot leak into the
    // next test.
    void cleanup() { Vtl15CegPrintf::setEnabled(true); }
    void hexDumps_data();
    void hexDumps();
    void printBehindTheSwitch();
};

// Each byte gives a blank and two lower-case digits, hence the leading blank.
void TstVtl15CegPrintf::hexDumps_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("0a ff") << QByteArray::fromHex("0aff") << QStringLiteral(" 0a ff");
    QTest::newRow("zero") << QByteArray(1, '\0') << QStringLiteral(" 00");
    QTest::newRow("three") << QByteArray::fromHex("10abcd") << QStringLiteral(" 10 ab cd");
    QTest::newRow("empty") << QByteArray() << QString();
}

void TstVtl15CegPrintf::hexDumps()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QCOMPARE(Vtl15CegPrintf::toHex(bytes), text);
    QCOMPARE(Vtl15CegPrintf::toHex(bytes.constData(), bytes.size()), text);
    // A null pointer gives no text even with a length of 4.
    QCOMPARE(Vtl15CegPrintf::toHex(nullptr, 4), QString());
}

// print returns the number of characters, as printf does: four digits and a newline make 5. Zero
// alone proves nothing, since an empty text gives 0 with the switch on too.
void TstVtl15CegPrintf::printBehindTheSwitch()
{
    QVERIFY(Vtl15CegPrintf::isEnabled());
    QCOMPARE(Vtl15CegPrintf::print("%s", ""), 0);
    QCOMPARE(Vtl15CegPrintf::print("%d\n", 1234), 5);
    Vtl15CegPrintf::setEnabled(false);
    QCOMPARE(Vtl15CegPrintf::print("%d\n", 1234), 0);
}

VTL_TEST_MAIN_CORE(TstVtl15CegPrintf)
#include "tst_vtl15cegprintf.moc"
