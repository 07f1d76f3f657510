// ctest-variants: de_DE
#include "NumberText.h"
#include "VtlTest.h"

#include <QtTest/QtTest>

#include <cmath>
#include <limits>

// Numbers are written and read with a decimal comma, while byte sizes keep a point whatever the
// number format. Text that does not parse in full yields NaN instead of an error, so callers have
// to test for it.
class TstNumberText : public QObject
{
    Q_OBJECT

private slots:
    void numbers()
    {
        QCOMPARE(numberText(1.5, 2), std::string("1,50"));
        // Rounding happens at the requested decimal, 1234.5678 to 1234,6, and no thousands
        // separator is inserted.
        QCOMPARE(numberText(-1234.5678, 1), std::string("-1234,6"));
        QCOMPARE(numberText(3.0, 0), std::string("3"));
        QCOMPARE(numberText(std::numeric_limits<double>::infinity(), 2), std::string("---"));
        QCOMPARE(numberText(std::nan(""), 2), std::string("---"));
    }

    void parsing_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<double>("value");
        // NaN in the value column marks text that must be refused. No row expects NaN as a parsed
        // number.
        const double nan = std::numeric_limits<double>::quiet_NaN();
        QTest::newRow("minus one comma five") << QByteArray("-1,5") << -1.5;
        QTest::newRow("plus") << QByteArray("+2") << 2.0;
        QTest::newRow("leading comma") << QByteArray(",25") << 0.25;
        QTest::newRow("integer") << QByteArray("1234") << 1234.0;
        QTest::newRow("point") << QByteArray("1.5") << nan;
        QTest::newRow("two commas") << QByteArray("1,5,0") << nan;
        QTest::newRow("empty") << QByteArray("") << nan;
        QTest::newRow("sign alone") << QByteArray("-") << nan;
        QTest::newRow("comma alone") << QByteArray(",") << nan;
        QTest::newRow("sign inside") << QByteArray("1-2") << nan;
        QTest::newRow("blank") << QByteArray(" 1") << nan;
        QTest::newRow("exponent") << QByteArray("1e5") << nan;
    }

    void parsing()
    {
        QFETCH(QByteArray, text);
        QFETCH(double, value);
        const double parsed = parseNumberText(text.toStdString());
        // NaN is unequal even to itself, so refused text is recognised with isnan and not by
        // comparing values.
        if (std::isnan(value)) {
            QVERIFY(std::isnan(parsed));
        } else {
            QCOMPARE(parsed, value);
        }
    }

    void byteSizes_data()
    {
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("kilobytes") << qint64(1536) << 1 << QByteArray("1.5 KB");
        // The 64-bit operands matter: 3 × 2^30 is above the largest 32-bit int.
        QTest::newRow("gigabytes") << qint64(3) * (qint64(1) << 30) << 0 << QByteArray("3 GB");
        // The unit is chosen from the byte count before rounding. 1048575 bytes are still below a
        // megabyte, so 1023.999 KB rounds to 1024 KB and does not turn into 1 MB.
        QTest::newRow("just below a megabyte")
            << (qint64(1) << 20) - 1 << 0 << QByteArray("1024 KB");
        QTest::newRow("megabytes") << qint64(5) * (qint64(1) << 20) << 2 << QByteArray("5.00 MB");
        QTest::newRow("just below a gigabyte")
            << (qint64(1) << 30) - (qint64(1) << 19) << 1 << QByteArray("1023.5 MB");
    }

    void byteSizes()
    {
        QFETCH(qint64, bytes);
        QFETCH(int, decimals);
        QFETCH(QByteArray, text);
        QCOMPARE(QByteArray::fromStdString(byteSizeText(bytes, decimals)), text);
    }

    void caseInsensitiveEquality()
    {
        QVERIFY(equalsIgnoringCase("Roboto", "rOBOTO"));
        // A matching beginning is not enough; the lengths have to agree as well.
        QVERIFY(!equalsIgnoringCase("Roboto", "Robot"));
        QVERIFY(equalsIgnoringCase("", ""));
    }
};

// The class with Q_OBJECT is defined in this source file, so the generated moc code is included
// after it, where the full definition is known.
VTL_TEST_MAIN(TstNumberText)
#include "tst_numbertext.moc"
