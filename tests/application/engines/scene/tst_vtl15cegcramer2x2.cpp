#include "Vtl15CegCramer2x2.h"
#include "VtlTest.h"

#include <cmath>

using namespace Vtl15;

// The 2 x 2 solver of the curve graphs: the hyperbola y = A / (x + B) + C through two points.
class TstVtl15CegCramer2x2 : public QObject
{
    Q_OBJECT

private slots:
    void identitySystem()
    {
        double out1 = 7;
        double u = 7;
        double ref = 7;
        QVERIFY(Vtl15CegCramer2x2().solve(out1, u, ref));
        // u = 1, v = 0, g = 0.
        QCOMPARE(u, 1.0);
        QCOMPARE(out1, 0.0);
        QCOMPARE(ref, 0.0);
    }

    void hyperbolaThroughTwoPoints_data()
    {
        QTest::addColumn<double>("a");
        QTest::addColumn<double>("b");
        QTest::addColumn<double>("c");
        QTest::addColumn<double>("x1");
        QTest::addColumn<double>("x2");
        // Values whose points are exact in single precision.
        QTest::newRow("A 2, B 1, C 3") << 2.0 << 1.0 << 3.0 << 0.0 << 1.0;
        QTest::newRow("A -4, B 2, C 0.5") << -4.0 << 2.0 << 0.5 << 2.0 << 6.0;
        QTest::newRow("A 8, B 0, C -1") << 8.0 << 0.0 << -1.0 << 1.0 << 4.0;
    }

    void hyperbolaThroughTwoPoints()
    {
        QFETCH(double, a);
        QFETCH(double, b);
        QFETCH(double, c);
        QFETCH(double, x1);
        QFETCH(double, x2);
        const double y1 = a / (x1 + b) + c;
        const double y2 = a / (x2 + b) + c;
        double out1 = 0;
        double u = 0;
        double ref = 0;
        QVERIFY(Vtl15CegCramer2x2(qMakePair(x1, y1), qMakePair(x2, y2), qMakePair(99.0, c))
                    .solve(out1, u, ref));
        QCOMPARE(u, b);
        QCOMPARE(out1, a);
        QCOMPARE(ref, c);
    }

    void rightSidesTakePartAsFloats()
    {
        // e = x1·y1 - r·x1 = 0.1 is not a float: u comes out of the nearest float.
        double out1 = 0;
        double u = 0;
        double ref = 0;
        QVERIFY(Vtl15CegCramer2x2(qMakePair(0.1, 2.0), qMakePair(0.0, 1.0), qMakePair(0.0, 1.0))
                    .solve(out1, u, ref));
        // -2u + v = 0.1, -u + v = 0: u = -e, v = -e.
        QCOMPARE(u, -double(0.1f));
        QVERIFY(u != -0.1);
    }

    void equalHeightsCannotBeSolved()
    {
        double out1 = 7;
        double u = 8;
        double ref = 9;
        QVERIFY(!Vtl15CegCramer2x2(qMakePair(1.0, 4.0), qMakePair(3.0, 4.0), qMakePair(0.0, 1.0))
                     .solve(out1, u, ref));
        QCOMPARE(out1, 7.0);
        QCOMPARE(u, 8.0);
        QCOMPARE(ref, 9.0);
    }
};

VTL_TEST_MAIN_CORE(TstVtl15CegCramer2x2)
#include "tst_vtl15cegcramer2x2.moc"
