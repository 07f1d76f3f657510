// ctest-variants: de_DE
// Text forms of values: every mode's single values and lists against the worked examples, the
// shared prefix of a list, NaN and the zero marker, the group separator removed, labels, and the
// refused modes; numbers follow the default locale (English and German).

#include "Vtl15CegTextFormater.h"

#include "VtlTest.h"

#include <cmath>
#include <limits>

using namespace Vtl15;

namespace {
const float kNaN = std::numeric_limits<float>::quiet_NaN();
} // namespace

class TestTextFormater : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this before each test function and each data row. The formatter reads the
    // default locale, so without this line an expected 1,234.5 would depend on the machine that
    // runs the test.
    void init() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void cleanup() { QLocale::setDefault(QLocale::system()); }

    void singleValues_data();
    void singleValues();
    void lists_data();
    void lists();
    void markersAndSeparators();
    void labels();
    void refusedModes();
    void germanNumbers();
};

void TestTextFormater::singleValues_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("precision");
    QTest::addColumn<float>("value");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("unit");
    // At precision 3 mode 0 shows three significant digits after scaling: 1234 becomes 1.234 and
    // keeps two decimals, 12345 becomes 12.345 and keeps one, 123456 keeps none.
    QTest::newRow("0: 1234") << 0 << 3 << 1234.0f << "1.23"
                             << "short_kiloV";
    QTest::newRow("0: 12345") << 0 << 3 << 12345.0f << "12.3"
                              << "short_kiloV";
    QTest::newRow("0: 123456") << 0 << 3 << 123456.0f << "123"
                               << "short_kiloV";
    QTest::newRow("0: 0.0123") << 0 << 3 << 0.0123f << "12.3"
                               << "short_miliV";
    // Not every value below 1 gets a prefix: 0.0123 turns into 12.3 milli, yet 0.5 stays in the
    // base unit with two decimals.
    QTest::newRow("0: 0.5") << 0 << 3 << 0.5f << "0.50"
                            << "V";
    QTest::newRow("0: 5") << 0 << 3 << 5.0f << "5.00"
                          << "V";
    QTest::newRow("0: -1234") << 0 << 3 << -1234.0f << "-1.23"
                              << "short_kiloV";
    QTest::newRow("0: -0.5") << 0 << 3 << -0.5f << "-0.50"
                             << "V";
    QTest::newRow("0: zero") << 0 << 3 << 0.0f << "0.00"
                             << "V";
    // Exponent 0 and magnitude 2: no decimals, no prefix.
    QTest::newRow("0: 999.9") << 0 << 3 << 999.9f << "1,000"
                              << "V";
    // The prefix follows from the value before rounding. 999.9 rounds to 1,000 and still has no
    // prefix, while 1000 itself moves to kilo and reads 1.00.
    QTest::newRow("0: 1000") << 0 << 3 << 1000.0f << "1.00"
                             << "short_kiloV";
    // Beyond the prefix table a value is scaled no further than its last prefix, so that the
    // number and its prefix still tell the value.
    QTest::newRow("0: 2e15") << 0 << 3 << 2e15f << "2,000"
                             << "short_teraV";
    QTest::newRow("0: 1e12") << 0 << 3 << 1e12f << "1.00"
                             << "short_teraV";
    // Below the smallest prefix the decimals grow instead: 5e-16 is 0.0005 pico and gets five
    // decimals, and 3e-15 in the next row is 0.003 pico and gets four.
    QTest::newRow("0: 5e-16") << 0 << 3 << 5e-16f << "0.00050"
                              << "short_picoV";
    QTest::newRow("2: 3e-15") << 2 << 3 << 3e-15f << "0.0030"
                              << "short_picoV";
    QTest::newRow("0: infinity") << 0 << 3 << std::numeric_limits<float>::infinity() << "inf"
                                 << "V";
    QTest::newRow("2: 1234") << 2 << 3 << 1234.0f << "1.23"
                             << "short_kiloV";
    // Here the precision counts decimals: 12.3456 at precision 2 rounds to 12.35, and mode 5 with
    // precision 1 keeps 1234.5 whole. Neither row scales the value or adds a prefix.
    QTest::newRow("1: 12.3456") << 1 << 2 << 12.3456f << "12.35"
                                << "V";
    QTest::newRow("5: 1234.5") << 5 << 1 << 1234.5f << "1,234.5"
                               << "V";
    // Mode 3 keeps the base unit and counts decimals from the magnitude: 123 needs none, 0.5 gets
    // three and 0.05 gets four.
    QTest::newRow("3: 123") << 3 << 3 << 123.0f << "123"
                            << "V";
    QTest::newRow("3: 100") << 3 << 3 << 100.0f << "100"
                            << "V";
    QTest::newRow("3: 0.5") << 3 << 3 << 0.5f << "0.500"
                            << "V";
    QTest::newRow("3: 0.05") << 3 << 3 << 0.05f << "0.0500"
                             << "V";
    // Order of magnitude 1 (12.5), 2 (10), -1 (0.1) and -2 (0.01): the single-precision 0.01 lies
    // just below 10^-2, whose logarithm kept in single precision is whole.
    QTest::newRow("3: 12.5") << 3 << 3 << 12.5f << "12.5"
                             << "V";
    // Exactly 10 counts as one order higher than 12.5, so it loses the decimal that 12.5 keeps.
    QTest::newRow("3: 10") << 3 << 3 << 10.0f << "10"
                           << "V";
    QTest::newRow("3: 0.1") << 3 << 3 << 0.1f << "0.100"
                            << "V";
    QTest::newRow("3: 0.01") << 3 << 3 << 0.01f << "0.0100"
                             << "V";
    QTest::newRow("3: 0.01, precision 5") << 3 << 5 << 0.01f << "0.010000"
                                          << "V";
    // Mode 4 leaves 0.456 with two decimals, where mode 3 gives 0.5 three. Its unit column is
    // empty because the mode refuses to name a unit.
    QTest::newRow("4: 123.456") << 4 << 3 << 123.456f << "123"
                                << "";
    QTest::newRow("4: 0.456") << 4 << 3 << 0.456f << "0.46"
                              << "";
    // The single-precision value next below 1000 has the logarithm 2.99999997, which single
    // precision keeps as 3: precision 5 leaves one decimal.
    QTest::newRow("4: below 1000") << 4 << 5 << std::nextafter(1000.0f, 0.0f) << "1,000.0"
                                   << "";
    QTest::newRow("6: 1234.5") << 6 << 2 << 1234.5f << "1.23E+03"
                               << "";
}

void TestTextFormater::singleValues()
{
    QFETCH(int, mode);
    QFETCH(int, precision);
    QFETCH(float, value);
    QFETCH(QString, text);
    QFETCH(QString, unit);
    const Vtl15CegTextFormater formater("U", "V", precision, mode);
    QCOMPARE(formater.formatValue(value), text);
    // Modes 4 and 6 write single values but warn and return an empty text when asked for the unit.
    // The expectation has to be set before the call, and Qt Test fails the test if the warning
    // does not arrive.
    if (mode == 4 || mode == 6)
        QTest::ignoreMessage(QtWarningMsg, "Invalid argument");
    QCOMPARE(formater.valueWithUnit(value), unit);
}

void TestTextFormater::lists_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QList<float>>("values");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("unit");
    // 1500 is the largest, so modes 0 and 2 divide all three by 1000: 0.5 becomes 0.0005 and shows
    // as 0.00, and 20 shows as 0.02.
    const QList<float> mixed{0.5f, 20.0f, 1500.0f};
    // One exponent for the list, from its largest value.
    QTest::newRow("0") << 0 << mixed << QStringList{"0.00", "0.02", "1.50"} << "short_kiloW";
    QTest::newRow("1") << 1 << mixed << QStringList{"0.50", "20.00", "1,500.00"} << "W";
    QTest::newRow("2") << 2 << mixed << QStringList{"0.00", "0.02", "1.50"} << "short_kiloW";
    // Decimals are counted per value: two, one and none. In a list 0.5 reads 0.50, whereas the
    // same mode and precision write a single 0.5 as 0.500.
    QTest::newRow("3") << 3 << mixed << QStringList{"0.50", "20.0", "1,500"} << "W";
    // Ordered comparisons with NaN are false, so a search for the largest value that starts from
    // the first element could get stuck on it. Here 12 has to win and set one decimal.
    QTest::newRow("NaN never wins")
        << 0 << QList<float>{kNaN, 12.0f} << QStringList{"---", "12.0"} << "W";
    QTest::newRow("all NaN") << 0 << QList<float>{kNaN} << QStringList{"---"} << "W";
    QTest::newRow("empty") << 0 << QList<float>() << QStringList() << "W";
    // Mode 0 takes the decimals of the largest value for all and pads to the precision; mode 2
    // counts them per value.
    const QList<float> wide{1500.0f, 150000.0f};
    // 150000 becomes 150 and needs no decimals, so 1500 becomes 1.5, is rounded to 2 and is filled
    // with two blanks to a width of three.
    QTest::newRow("0: decimals of the largest")
        << 0 << wide << QStringList{"  2", "150"} << "short_kiloW";
    QTest::newRow("2: decimals per value")
        << 2 << wide << QStringList{"1.50", "150"} << "short_kiloW";
    QTest::newRow("infinity never wins")
        << 0 << QList<float>{std::numeric_limits<float>::infinity(), 5.0f}
        << QStringList{"inf", "5.00"} << "W";
    QTest::newRow("zero marker in a list")
        << 0 << QList<float>{Vtl15CegTextFormater::zeroMarker(), 1000.0f}
        << QStringList{"0*", "1.00"} << "short_kiloW";
    QTest::newRow("beyond the prefix table")
        << 0 << QList<float>{2e15f, 1e15f} << QStringList{"2,000", "1,000"} << "short_teraW";
}

void TestTextFormater::lists()
{
    QFETCH(int, mode);
    QFETCH(QList<float>, values);
    QFETCH(QStringList, texts);
    QFETCH(QString, unit);
    const Vtl15CegTextFormater formater("P", "W", 3, mode);
    QCOMPARE(formater.formatValues(values), texts);
    QCOMPARE(formater.valueWithUnit(values), unit);
}

void TestTextFormater::markersAndSeparators()
{
    const Vtl15CegTextFormater formater("U", "V", 1, 1);
    QCOMPARE(formater.formatValue(Vtl15CegTextFormater::zeroMarker()), QStringLiteral("0*"));
    QCOMPARE(formater.formatValue(qQNaN()), QStringLiteral("---"));
    QCOMPARE(formater.formatValue(12345.6f), QStringLiteral("12,345.6"));
    const Vtl15CegTextFormater bare("U", "V", 1, 1, true);
    QCOMPARE(bare.formatValue(12345.6f), QStringLiteral("12345.6"));
    // The shortest text that reads back to the number, whatever its magnitude.
    const Vtl15CegTextFormater shortest("U", "V", Vtl15CegTextFormater::kShortestPrecision, 3);
    QCOMPARE(shortest.formatValue(0.25f), QStringLiteral("0.25"));
    QCOMPARE(shortest.formatValue(1500.0f), QStringLiteral("1,500"));
    // The number is the single-precision value: its shortest text, not that of the double it
    // widens to (165.98820495605469 is the float nearest to 165.9882, whose step there is 2^-16).
    const Vtl15CegTextFormater bareShortest("E", "Wh", Vtl15CegTextFormater::kShortestPrecision, 3,
                                            true);
    QCOMPARE(bareShortest.formatValue(165.9882f), QStringLiteral("165.9882"));
    // Between 2^18 and 2^19 a float steps by 2^-5, so this value is held as 501948.3125; one
    // decimal is already enough to read it back.
    QCOMPARE(bareShortest.formatValue(501948.3f), QStringLiteral("501948.3"));
    QCOMPARE(bareShortest.formatValue(0.1f), QStringLiteral("0.1"));
}

// Modes 0 and 1 put the symbol before the bracketed unit, while modes 2, 3 and 5 give the bracket
// alone. Where a mode scales, the prefix inside comes from the value, or from the largest value of
// a list.
void TestTextFormater::labels()
{
    QCOMPARE(Vtl15CegTextFormater("U", "V", 3, 0).label(1234.0f),
             QStringLiteral("U [short_kiloV]"));
    QCOMPARE(Vtl15CegTextFormater("U", "V", 3, 1).label(1234.0f), QStringLiteral("U [V]"));
    QCOMPARE(Vtl15CegTextFormater("U", "", 3, 0).label(QList<float>()), QStringLiteral("U []"));
    QCOMPARE(Vtl15CegTextFormater("U", "V", 3, 2).label(QList<float>{1.0f, 2000.0f}),
             QStringLiteral("[short_kiloV]"));
    QCOMPARE(Vtl15CegTextFormater("U", "", 3, 3).label(5.0f), QStringLiteral("[---]"));
    QCOMPARE(Vtl15CegTextFormater("U", "V", 3, 5).label(QList<float>()), QStringLiteral("[V]"));
}

void TestTextFormater::refusedModes()
{
    const Vtl15CegTextFormater seven("U", "V", 3, 7);
    QTest::ignoreMessage(QtWarningMsg, "Invalid argument");
    QVERIFY(seven.formatValue(1.0f).isEmpty());
    // These modes accept single values, as singleValues shows, but refuse lists and labels. One
    // expectation covers one message, so it is set again before the second call.
    for (int mode : {4, 6}) {
        const Vtl15CegTextFormater formater("U", "V", 3, mode);
        QTest::ignoreMessage(QtWarningMsg, "Invalid argument");
        QVERIFY(formater.formatValues({1.0f}).isEmpty());
        QTest::ignoreMessage(QtWarningMsg, "Invalid argument");
        QVERIFY(formater.label(1.0f).isEmpty());
    }
}

void TestTextFormater::germanNumbers()
{
    // Replaces the English locale that init has just set; cleanup puts the system locale back. In
    // German the separators trade places, so 1.000 is one thousand.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QCOMPARE(Vtl15CegTextFormater("U", "V", 3, 0).formatValue(999.9f), QStringLiteral("1.000"));
    QCOMPARE(Vtl15CegTextFormater("U", "V", 3, 0).formatValue(1234.0f), QStringLiteral("1,23"));
}

// The Q_OBJECT class is declared in a source file, so its moc output is included there too, after
// the class.
VTL_TEST_MAIN_CORE(TestTextFormater)
#include "tst_vtl15cegtextformater.moc"
