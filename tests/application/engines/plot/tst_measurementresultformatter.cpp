// ctest-variants: de_DE
#include "MeasurementResultFormatter.h"
#include "VtlTest.h"

#include <QtTest/QtTest>

#include <cfloat>
#include <cmath>
#include <limits>
#include <stdexcept>

// Makes the vector usable as a test data column and in QFETCH. The macro specialises a Qt
// template, so it has to stand outside any namespace and before the first use.
Q_DECLARE_METATYPE(std::vector<MeasurementThreshold>)

namespace {

// Built from the code point, so it does not depend on the encoding of the source. The Greek letter
// mu, U+03BC, looks alike but would not compare equal.
const QString kMicro = QString(QChar(0x00B5));

} // namespace

// The expected strings have a decimal comma and no group separators, so the tests need a locale
// that formats numbers that way.
class TstMeasurementResultFormatter : public QObject
{
    Q_OBJECT

private slots:
    // Four digits are shown in total: numbers below 10 get three decimals, those below 100 two and
    // those below 1000 one. The prefix is chosen so that the number stays in that range.
    void defaultFormatter_data()
    {
        const double nan = std::numeric_limits<double>::quiet_NaN();
        const double inf = std::numeric_limits<double>::infinity();
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QString>("relation");
        // 1234.5 is 1.2345 in kilo, and the half in the fourth decimal is rounded up to 1,235.
        QTest::newRow("kilo") << 1234.5 << "1,235"
                              << "k"
                              << "=";
        QTest::newRow("milli") << 0.5 << "500,0"
                               << "m"
                               << "=";
        QTest::newRow("negative, no prefix") << -2.0 << "-2,000"
                                             << ""
                                             << "=";
        // Zero has no magnitude to choose a prefix by. It falls into the interval around zero,
        // which has the finest display.
        QTest::newRow("zero in pico") << 0.0 << "0,000"
                                      << "p"
                                      << "=";
        QTest::newRow("negative zero has no sign") << -0.0 << "0,000"
                                                   << "p"
                                                   << "=";
        // -1e-16 is -0.0001 in pico and rounds to zero at three decimals. The sign has to go after
        // rounding, not before, or "-0,000" would appear.
        QTest::newRow("a tiny negative rounds to an unsigned zero") << -1e-16 << "0,000"
                                                                    << "p"
                                                                    << "=";
        QTest::newRow("one to ten") << 1.0 << "1,000"
                                    << ""
                                    << "=";
        QTest::newRow("ten to hundred") << 12.375 << "12,38"
                                        << ""
                                        << "=";
        QTest::newRow("hundred to thousand") << 123.25 << "123,3"
                                             << ""
                                             << "=";
        QTest::newRow("micro") << 4.2e-6 << "4,200" << kMicro << "=";
        QTest::newRow("negative mega") << -3.5e7 << "-35,00"
                                       << "M"
                                       << "=";
        // 999.96 would print as 1000,0: on the edge of 100 … 1000 and 1000 … 10000, the coarser
        // display wins.
        QTest::newRow("edge goes to the coarser display") << 999.96 << "1,000"
                                                          << "k"
                                                          << "=";
        // The bounds of the list are edges, shown without a relation.
        QTest::newRow("highest bound") << 1e15 << "1000,0"
                                       << "T"
                                       << "=";
        QTest::newRow("lowest bound") << -1e15 << "-1000,0"
                                      << "T"
                                      << "=";
        // A value beyond the list is shown as the nearest bound, and the relation says on which
        // side the true value lies. An infinite value is treated the same way.
        QTest::newRow("above the list") << 2e15 << "1000,0"
                                        << "T"
                                        << ">";
        QTest::newRow("below the list") << -2e15 << "-1000,0"
                                        << "T"
                                        << "<";
        QTest::newRow("infinite") << inf << "1000,0"
                                  << "T"
                                  << ">";
        // NaN has no place in any interval, so it gets dashes, no prefix and a neutral relation.
        QTest::newRow("NaN") << nan << "---"
                             << ""
                             << "=";
    }

    void defaultFormatter()
    {
        QFETCH(double, value);
        QFETCH(QString, number);
        QFETCH(QString, prefix);
        QFETCH(QString, relation);
        const MeasurementResult result =
            MeasurementResultFormatter::allPrefixes(4, false).format(value);
        QCOMPARE(result.number, number);
        QCOMPARE(result.prefix, prefix);
        QCOMPARE(result.relation, relation);
    }

    // With the flag set, -5 is formatted as zero would be, including the prefix: "0,000" in pico
    // and not "0,000" without a prefix.
    void nonNegativeShowsNegativesAsZero()
    {
        const MeasurementResultFormatter formatter =
            MeasurementResultFormatter::allPrefixes(4, true);
        QCOMPARE(formatter.format(-5.0).number, QString("0,000"));
        QCOMPARE(formatter.format(-5.0).prefix, QString("p"));
        QCOMPARE(formatter.format(5.0).number, QString("5,000"));
    }

    // A list is valid if each interval has its lower bound below its upper one and starts exactly
    // where the one before ends. An empty list is told apart by its own message.
    void thresholdLists_data()
    {
        QTest::addColumn<std::vector<MeasurementThreshold>>("thresholds");
        QTest::addColumn<QString>("error");
        QTest::newRow("contiguous")
            << std::vector<MeasurementThreshold>{{0, 10, 1, 6}, {10, 20, 1, 6}} << "";
        QTest::newRow("gap") << std::vector<MeasurementThreshold>{{0, 10, 1, 6}, {11, 20, 1, 6}}
                             << "Invalid thresholds list.";
        QTest::newRow("unknown prefix")
            << std::vector<MeasurementThreshold>{{0, 10, 1, 11}} << "Invalid thresholds list.";
        QTest::newRow("empty interval")
            << std::vector<MeasurementThreshold>{{10, 10, 1, 6}} << "Invalid thresholds list.";
        // Comparisons with NaN are false, so a check written as "lower >= upper is bad" would let
        // this interval through.
        QTest::newRow("NaN bound") << std::vector<MeasurementThreshold>{{std::nan(""), 10, 1, 6}}
                                   << "Invalid thresholds list.";
        QTest::newRow("empty") << std::vector<MeasurementThreshold>{}
                               << "Thresholds list is empty.";
    }

    void thresholdLists()
    {
        QFETCH(std::vector<MeasurementThreshold>, thresholds);
        QFETCH(QString, error);
        QString thrown;
        // An accepted list leaves the text empty, which matches the empty error of the valid row.
        // One comparison at the end thus covers both outcomes.
        try {
            const MeasurementResultFormatter formatter(thresholds, false);
            QCOMPARE(formatter.lowerBound(), thresholds.front().lower);
            QCOMPARE(formatter.upperBound(), thresholds.back().upper);
        } catch (const std::runtime_error& e) {
            thrown = QString::fromUtf8(e.what());
        }
        QCOMPARE(thrown, error);
    }

    void halvesRoundAwayFromZero_data()
    {
        QTest::addColumn<int>("decimals");
        QTest::addColumn<int>("prefix");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("number");
        // 0.25 is exact in binary, so this is a true half: 0,3 shows rounding away from zero,
        // where rounding to even would give 0,2.
        QTest::newRow("quarter up") << 1 << int(PrefixNone) << 0.25 << "0,3";
        QTest::newRow("negative quarter down") << 1 << int(PrefixNone) << -0.25 << "-0,3";
        QTest::newRow("small negative shows an unsigned zero")
            << 1 << int(PrefixNone) << -0.04 << "0,0";
        // 2500 is 2.5 in kilo and becomes 3, where rounding to even would give 2. The half arises
        // after scaling by the prefix, so scaling comes before rounding.
        QTest::newRow("kilo half") << 0 << int(PrefixKilo) << 2500.0 << "3";
        QTest::newRow("negative kilo half") << 0 << int(PrefixKilo) << -1500.0 << "-2";
    }

    void halvesRoundAwayFromZero()
    {
        QFETCH(int, decimals);
        QFETCH(int, prefix);
        QFETCH(double, value);
        QFETCH(QString, number);
        const MeasurementResult result =
            MeasurementResultFormatter::fixed(decimals, prefix).format(value);
        // The sign of a rounded zero is dropped here as well: -0.04 at one decimal is "0,0".
        QCOMPARE(result.number, number);
        QCOMPARE(result.relation, QString("="));
    }

    void moreThanTwoEdgesThrow()
    {
        // At one decimal, 10.04 prints as the shared edge 10,0 of all three thresholds.
        const MeasurementResultFormatter formatter(
            {{0, 10, 1, 6}, {10, 10.01, 1, 6}, {10.01, 20, 1, 6}}, false);
        QVERIFY_EXCEPTION_THROWN(formatter.format(10.04), std::runtime_error);
        // The same formatter still works for values whose printed form is not on a shared edge.
        QCOMPARE(formatter.format(15.0).number, QString("15,0"));
    }

    void factories()
    {
        const MeasurementResultFormatter fixed = MeasurementResultFormatter::fixed(2, PrefixKilo);
        QCOMPARE(fixed.format(1234.5).number, QString("1,23"));
        // A fixed formatter keeps its prefix whatever the size: -1e12 is -1000000000 in kilo, with
        // no change to a larger prefix and no relation to a bound.
        QCOMPARE(fixed.format(-1e12).number, QString("-1000000000,00"));
        QCOMPARE(fixed.format(1234.5).prefix, QString("k"));

        const MeasurementResultFormatter automatic =
            MeasurementResultFormatter::allPrefixes(4, false);
        // Nine prefixes with three displays each (one, two or three digits before the comma), for
        // both signs, plus one interval around zero: 55.
        QCOMPARE(automatic.thresholds().size(), std::size_t(9 * 3 * 2 + 1));
        QCOMPARE(automatic.lowerBound(), -1e15);
        QCOMPARE(automatic.upperBound(), 1e15);
        QCOMPARE(automatic.maxDecimals(), 3);

        // Picks the display that suits 0.5, milli with one decimal, and keeps it for all later
        // values. That is why 0.123 prints as 123,0.
        const MeasurementResultFormatter forValue =
            MeasurementResultFormatter::fixedFor(automatic, 0.5);
        QCOMPARE(forValue.thresholds().size(), std::size_t(1));
        QCOMPARE(forValue.format(0.123).number, QString("123,0"));
        QCOMPARE(forValue.format(0.123).prefix, QString("m"));
        // NaN offers no display to fix on, so the full list is kept.
        QCOMPARE(MeasurementResultFormatter::fixedFor(automatic, std::nan("")).thresholds().size(),
                 automatic.thresholds().size());

        // Milli and kilo do not follow each other: the list has a gap.
        QVERIFY_EXCEPTION_THROWN(
            MeasurementResultFormatter::automatic({PrefixMilli, PrefixKilo}, 4, false),
            std::runtime_error);
        // A prefix that is not in the table is refused, and so is an empty list of prefixes below.
        QVERIFY_EXCEPTION_THROWN(MeasurementResultFormatter::automatic({42}, 4, false),
                                 std::runtime_error);
        QVERIFY_EXCEPTION_THROWN(MeasurementResultFormatter::automatic({}, 4, false),
                                 std::runtime_error);
    }

    void resolutionNearZero()
    {
        const MeasurementResultFormatter automatic =
            MeasurementResultFormatter::allPrefixes(4, false);
        // The finest display is pico with three decimals, so its last digit is worth 1e-12 × 1e-3
        // = 1e-15. For kilo with one decimal it is 1000 × 0.1 = 100.
        QCOMPARE(resolutionAtZero(automatic), 1e-15);
        QCOMPARE(resolutionMultiple(automatic, 3.0), 3e-15);
        QCOMPARE(resolutionAtZero(MeasurementResultFormatter::fixed(1, PrefixKilo)), 100.0);
        // NaN yields a neutral threshold instead of an exception, even from a formatter fixed to
        // kilo. A caller has to be ready for its upper bound of 0.
        const MeasurementThreshold none =
            MeasurementResultFormatter::fixed(1, PrefixKilo)
                .thresholdFor(std::numeric_limits<double>::quiet_NaN());
        QCOMPARE(none.prefix, int(PrefixNone));
        QCOMPARE(none.upper, 0.0);
    }

    void prefixTable()
    {
        // The symbols and the exponents are looked up with the same prefix keys, so both tables
        // must cover each prefix. A missing key makes at() throw, which fails the test.
        const auto& symbols = MeasurementResultFormatter::prefixSymbols();
        const auto& exponents = MeasurementResultFormatter::prefixExponents();
        QCOMPARE(symbols.size(), std::size_t(9));
        QCOMPARE(symbols.at(PrefixMicro), kMicro);
        QCOMPARE(symbols.at(PrefixNone), QString());
        QCOMPARE(exponents.at(PrefixPico), -12);
        QCOMPARE(exponents.at(PrefixTera), 12);
    }
};

VTL_TEST_MAIN(TstMeasurementResultFormatter)
#include "tst_measurementresultformatter.moc"
