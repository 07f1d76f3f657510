/*
 * Checks how Vtl15CmgVersion reads version texts, orders versions and compares two texts directly.
 * QTest runs the private slots in turn; a slot ending in _data fills a table, and the slot of the
 * same name without that ending then runs once per row and fetches its columns by name. Two ways
 * of reading are covered: fromString wants three numeric parts and answers 0.0.0 for a text it
 * rejects, while compareTexts takes texts with fewer parts and tells through a flag whether they
 * could be read.
 */
#include "Vtl15CmgVersion.h"
#include "VtlTest.h"

using namespace Vtl15;

class TstVtl15CmgVersion : public QObject
{
    Q_OBJECT

private slots:
    // The text has to begin with three digit runs joined by dots. What follows them is dropped,
    // unless it holds a line break. A rejected text gives 0.0.0 as a whole: "1.2." does not keep
    // its 1 and 2.
    void fromString_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("plain") << "1.2.3"
                               << "1.2.3";
        QTest::newRow("suffix") << "1.2.3-beta"
                                << "1.2.3";
        QTest::newRow("fourth part") << "1.2.3.4"
                                     << "1.2.3";
        QTest::newRow("multi-digit") << "10.20.304"
                                     << "10.20.304";
        // The value counts, not the number of digits, so a limit on length could not replace the
        // range check.
        QTest::newRow("leading zeros") << "01.08.0000000000000000007"
                                       << "1.8.7";
        QTest::newRow("largest parts") << "4294967295.4294967295.4294967295"
                                       << "4294967295.4294967295.4294967295";
        QTest::newRow("two parts") << "1.2"
                                   << "0.0.0";
        QTest::newRow("empty") << ""
                               << "0.0.0";
        QTest::newRow("leading text") << "v1.2.3"
                                      << "0.0.0";
        QTest::newRow("leading blank") << " 1.2.3"
                                       << "0.0.0";
        QTest::newRow("empty part") << "1..3"
                                    << "0.0.0";
        QTest::newRow("trailing dot") << "1.2."
                                      << "0.0.0";
        QTest::newRow("sign") << "1.-2.3"
                              << "0.0.0";
        QTest::newRow("line break in tail") << "1.2.3\nx"
                                            << "0.0.0";
        QTest::newRow("carriage return in tail") << "1.2.3\r"
                                                 << "0.0.0";
        // U+0661 is a decimal digit to Unicode, but not one of the ASCII digits that count here.
        QTest::newRow("non-ASCII digits") << QString::fromUtf8("\u0661.2.3") << "0.0.0";
        // A part that does not fit 32 bits makes the text no version: 0.0.0, never a wrapped part.
        QTest::newRow("major overflow") << "4294967296.0.0"
                                        << "0.0.0";
        // 4294967296 is 2^32, one above the largest part; cut to 32 bits it would be 0 and the
        // text would pass as 1.2.0.
        QTest::newRow("patch overflow") << "1.2.4294967296"
                                        << "0.0.0";
        QTest::newRow("very long part") << "1.2." + QString(5000, QLatin1Char('9')) << "0.0.0";
    }

    void fromString()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(Vtl15CmgVersion::fromString(text).toString(), expected);
    }

    void order_data()
    {
        QTest::addColumn<Vtl15CmgVersion>("lower");
        QTest::addColumn<Vtl15CmgVersion>("higher");
        // As text, "10" sorts before "9"; as numbers, 1.9.9 lies below 1.10.0.
        QTest::newRow("numeric minor") << Vtl15CmgVersion(1, 9, 9) << Vtl15CmgVersion(1, 10, 0);
        QTest::newRow("major wins") << Vtl15CmgVersion(1, 99, 99) << Vtl15CmgVersion(2, 0, 0);
        QTest::newRow("patch") << Vtl15CmgVersion(1, 2, 3) << Vtl15CmgVersion(1, 2, 4);
        // 2147483647 against 2147483648: as signed 32-bit numbers the second would be negative and
        // sort first.
        QTest::newRow("unsigned") << Vtl15CmgVersion(0x7FFFFFFF, 0, 0)
                                  << Vtl15CmgVersion(0x80000000u, 0, 0);
    }

    void order()
    {
        QFETCH(Vtl15CmgVersion, lower);
        QFETCH(Vtl15CmgVersion, higher);
        QVERIFY(lower < higher);
        QVERIFY(lower <= higher);
        QVERIFY(higher > lower);
        QVERIFY(higher >= lower);
        QVERIFY(lower != higher);
        QVERIFY(!(higher < lower));
        QVERIFY(!(lower == higher));
        QVERIFY(lower <= lower && lower >= lower && lower == lower);
    }

    // The three numbers differ, so a setter that wrote to the wrong part would show. The last
    // check ties the setters to the three-argument constructor.
    void setters()
    {
        Vtl15CmgVersion v;
        v.setMajor(3);
        v.setMinor(4);
        v.setPatch(5);
        QCOMPARE(v.major(), 3u);
        QCOMPARE(v.minor(), 4u);
        QCOMPARE(v.patch(), 5u);
        QVERIFY(v == Vtl15CmgVersion(3, 4, 5));
    }

    // The order column is -1, 0 or 1 for a against b. Unreadable texts also expect 0, the same as
    // equal texts, so a caller has to look at the flag before using a 0.
    void compareTexts_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<int>("order");
        QTest::addColumn<bool>("ok");

        QTest::newRow("1.30 above 1.17") << "1.30"
                                         << "1.17" << 1 << true;
        QTest::newRow("1.9 below 1.17 as numbers") << "1.9"
                                                   << "1.17" << -1 << true;
        QTest::newRow("10.00 above 9.99") << "10.00"
                                          << "9.99" << 1 << true;
        // The parts are whole numbers, not decimal fractions: 05 is 5, just as 120 beats 99
        // further down.
        QTest::newRow("3.5 equals 3.05") << "3.5"
                                         << "3.05" << 0 << true;
        QTest::newRow("missing part is zero") << "2"
                                              << "2.00" << 0 << true;
        QTest::newRow("1.120 above 1.99") << "1.120"
                                          << "1.99" << 1 << true;
        QTest::newRow("empty") << ""
                               << "1.00" << 0 << false;
        QTest::newRow("letters") << "1.a0"
                                 << "1.00" << 0 << false;
        QTest::newRow("empty part") << "1..2"
                                    << "1.00" << 0 << false;
        QTest::newRow("suffix of the last part") << "1.40b"
                                                 << "1.40" << 0 << true;
        // A suffix is dropped at the end of the text, as in 1.40b, but here another part follows
        // the letter and the text becomes unreadable.
        QTest::newRow("suffix inside") << "1.4b.2"
                                       << "1.40" << 0 << false;
        QTest::newRow("leading zero minor") << "1.08"
                                            << "1.10" << -1 << true;
        QTest::newRow("patch above") << "1.30.1"
                                     << "1.30" << 1 << true;
        QTest::newRow("overlong part") << "1.99999999999999999999999"
                                       << "1.2" << 0 << false;
    }

    // An unreadable first text fails even against "0", which it would meet if it counted as zero.
    // An empty second text asks for nothing, so 1.0 passes.
    void gates()
    {
        QVERIFY(Vtl15CmgVersion::isTextAtLeast("1.10", "1.09"));
        QVERIFY(Vtl15CmgVersion::isTextAtLeast("1.10", "1.10"));
        QVERIFY(!Vtl15CmgVersion::isTextAtLeast("1.9", "1.17"));
        QVERIFY(!Vtl15CmgVersion::isTextAtLeast("", "0.01"));
        QVERIFY(!Vtl15CmgVersion::isTextAtLeast("abc", "0"));
        QVERIFY(Vtl15CmgVersion::isTextAtLeast("1.0", ""));
    }

    void compareTexts()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(int, order);
        QFETCH(bool, ok);

        // Starts as the opposite of the expected flag, so the last check can pass only if
        // compareTexts wrote to it.
        bool parsed = !ok;
        QCOMPARE(Vtl15CmgVersion::compareTexts(a, b, &parsed), order);
        QCOMPARE(parsed, ok);
    }
};

VTL_TEST_MAIN_CORE(TstVtl15CmgVersion)
#include "tst_vtl15cmgversion.moc"
