/*
 * Checks fuzzyEqual and fuzzyGreater on the same pairs of doubles, from ordinary values to zeros,
 * NaN, infinities and magnitudes near the end of the range. Each row states both results, so a
 * pair that is neither equal nor greater is either smaller or not comparable.
 */
#include "FuzzyCompare.h"
#include "VtlTest.h"

#include <QtTest/QtTest>

#include <limits>

class TstFuzzyCompare : public QObject
{
    Q_OBJECT

private slots:
    void comparisons_data()
    {
        const double nan = std::numeric_limits<double>::quiet_NaN();
        const double inf = std::numeric_limits<double>::infinity();
        QTest::addColumn<double>("a");
        QTest::addColumn<double>("b");
        QTest::addColumn<bool>("equal");
        QTest::addColumn<bool>("greater");
        QTest::newRow("near 1000") << 1000.0 << 1000.000000001 << true << false;
        QTest::newRow("apart near 1000") << 1000.001 << 1000.0 << false << true;
        // One value is twice the other and they still count as equal, so the tolerance is not
        // purely relative.
        QTest::newRow("near 0.001 only to 0.01") << 0.001 << 0.002 << true << false;
        QTest::newRow("2 and 1") << 2.0 << 1.0 << false << true;
        QTest::newRow("1 and 2") << 1.0 << 2.0 << false << false;
        QTest::newRow("zeros") << 0.0 << -0.0 << true << false;
        // A zero takes the exponent of the other value.
        QTest::newRow("zero and small") << 0.0 << 1e-9 << true << false;
        QTest::newRow("zero and one") << 0.0 << 1.0 << false << false;
        // NaN fails both tests, so a false fuzzyGreater does not mean less or equal.
        QTest::newRow("NaN") << nan << nan << false << false;
        QTest::newRow("NaN and 1") << nan << 1.0 << false << false;
        // Infinity minus infinity is NaN, so a test on the difference alone would miss this
        // equality.
        QTest::newRow("infinities") << inf << inf << true << false;
        QTest::newRow("infinity and a number") << inf << 1e300 << false << true;
        // Scaled to 10^305 both would overflow to infinity: compared as they are.
        QTest::newRow("huge, different") << 2e300 << 1e300 << false << true;
        QTest::newRow("huge, equal") << 1e300 << 1e300 << true << false;
        // Scaled beyond any integer type: compared without an integer conversion.
        QTest::newRow("large") << 3e12 << 3e12 + 1.0 << false << false;
    }

    void comparisons()
    {
        QFETCH(double, a);
        QFETCH(double, b);
        QFETCH(bool, equal);
        QFETCH(bool, greater);
        QCOMPARE(fuzzyEqual(a, b), equal);
        QCOMPARE(fuzzyGreater(a, b), greater);
    }
};

VTL_TEST_MAIN(TstFuzzyCompare)
#include "tst_fuzzycompare.moc"
