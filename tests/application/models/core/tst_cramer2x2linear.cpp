/*
 * Checks a solver for two linear equations, mostly by drawing a line through two points: the pairs
 * hold x and y, and solve() writes slope and intercept through its reference arguments. The return
 * value tells whether the system could be solved. Tests that care whether an output was written
 * start it at 7 or 8, which no expected solution contains.
 */
#include "Cramer2x2Linear.h"
#include "VtlTest.h"

#include <cmath>
#include <limits>

using namespace Vtl15;

class TstCramer2x2Linear : public QObject
{
    Q_OBJECT

private slots:
    void defaultIsIdentity()
    {
        double x = 7;
        double y = 7;
        QVERIFY(Cramer2x2Linear().solve(x, y));
        QCOMPARE(x, 1.0);
        QCOMPARE(y, 0.0);
    }

    void lineThroughTwoPoints_data()
    {
        QTest::addColumn<double>("x1");
        QTest::addColumn<double>("y1");
        QTest::addColumn<double>("x2");
        QTest::addColumn<double>("y2");
        QTest::addColumn<double>("slope");
        QTest::addColumn<double>("intercept");
        // The slope is (5 - 1) / (2 - 0) = 2 and the intercept 1 - 2 * 0 = 1. The next row swaps
        // the points and must give the same line.
        QTest::newRow("rising") << 0.0 << 1.0 << 2.0 << 5.0 << 2.0 << 1.0;
        QTest::newRow("points swapped") << 2.0 << 5.0 << 0.0 << 1.0 << 2.0 << 1.0;
        QTest::newRow("falling") << 1.0 << 3.0 << 3.0 << -1.0 << -2.0 << 5.0;
        QTest::newRow("flat") << -4.0 << 2.5 << 6.0 << 2.5 << 0.0 << 2.5;
    }

    void lineThroughTwoPoints()
    {
        QFETCH(double, x1);
        QFETCH(double, y1);
        QFETCH(double, x2);
        QFETCH(double, y2);
        double slope = 0;
        double intercept = 0;
        QVERIFY(Cramer2x2Linear(qMakePair(x1, y1), qMakePair(x2, y2)).solve(slope, intercept));
        QTEST(slope, "slope");
        QTEST(intercept, "intercept");
    }

    void rightHandSideIsSolvedAsFloat()
    {
        // 0.1 is not a float; the solution is that of the nearest float.
        double slope = 0;
        double intercept = 0;
        QVERIFY(Cramer2x2Linear(qMakePair(0.0, 0.1), qMakePair(1.0, 0.1)).solve(slope, intercept));
        // double(0.1f) is about 0.1000000015, far enough from 0.1 for the fuzzy comparison of
        // QCOMPARE to tell them apart.
        QCOMPARE(intercept, double(0.1f));
        QVERIFY(intercept != 0.1);
    }

    void singularSystemLeavesOutputs()
    {
        double x = 7;
        double y = 8;
        // Both points have x = 3, so the determinant is 3 - 3 = 0 and no single line y = slope * x
        // + intercept fits.
        QVERIFY(!Cramer2x2Linear(qMakePair(3.0, 1.0), qMakePair(3.0, 5.0)).solve(x, y));
        QCOMPARE(x, 7.0);
        QCOMPARE(y, 8.0);
        // Two x that differ only beyond float precision become equal coefficients.
        QVERIFY(!Cramer2x2Linear(qMakePair(1.0, 1.0), qMakePair(1.0 + 1e-12, 5.0)).solve(x, y));
        QCOMPARE(x, 7.0);
    }

    void nanDeterminantGivesNaN()
    {
        const double nan = std::numeric_limits<double>::quiet_NaN();
        double x = 7;
        double y = 8;
        // A NaN does not compare equal to zero, so the system does not count as singular. The
        // return value alone therefore does not promise finite results.
        QVERIFY(Cramer2x2Linear(qMakePair(nan, 1.0), qMakePair(2.0, 5.0)).solve(x, y));
        QVERIFY(std::isnan(x));
        QVERIFY(std::isnan(y));
    }
};

VTL_TEST_MAIN_CORE(TstCramer2x2Linear)
#include "tst_cramer2x2linear.moc"
