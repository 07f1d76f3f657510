// The CBEMA hyperbola of the curve editors: the fit through the first two points with the third
// point's y as asymptote, the 1024 float steps it is drawn in, no fit for equal y; and the
// engineering read-out of the tool tips.
#include "CurveEditorPainting.h"
#include "Vtl15CmgrCurveCBEMA.h"
#include "Vtl15MeasureUnitKey.h"
#include "Vtl15MeasureUnits.h"
#include "VtlTest.h"

#include <QtTest/QtTest>

#include <cmath>

using namespace Vtl15;

namespace {

// Builds a curve in the order given, since the fit gives the first three points different roles.
// The coordinates are narrowed to float on the way, so expected values are either narrowed the
// same way or compared with a tolerance. An empty list gives a curve without points.
Vtl15CmgrCurveCBEMA curveOf(const QVector<QPointF>& points)
{
    Vtl15CmgrCurveCBEMA curve;
    for (const QPointF& p : points)
        curve.appendPoint(Vtl15CmgrCurvePoint(float(p.x()), float(p.y())));
    return curve;
}

} // namespace

class TstCurveEditorPainting : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the first test. The main function here is the plain QTEST_MAIN, so the
    // environment is prepared from this slot.
    void initTestCase() { VtlTest::prepareEnvironment(); }

    void hyperbolaPassesTheFirstTwoPoints_data()
    {
        QTest::addColumn<QPointF>("p0");
        QTest::addColumn<QPointF>("p1");
        QTest::addColumn<QPointF>("p2");
        // The curve is y = a / (x + b) + c. For the upper row c is 0.4, so the right-hand sides
        // are 0.1 · 0.5 = 0.05 and 0.4 · 0.1 = 0.04. Their difference 0.01 over y1 - y0 = -0.4
        // gives b = -0.025, and a = (0.1 - 0.025) · 0.5 = 0.0375.
        QTest::addColumn<double>("a");
        QTest::addColumn<double>("b");
        QTest::addColumn<double>("c");
        // -y0·B + K = x0·(y0 - C), -y1·B + K = x1·(y1 - C), A = K - B·C.
        QTest::newRow("upper curve, falling") << QPointF(0.1, 0.9) << QPointF(0.4, 0.5)
                                              << QPointF(0.9, 0.4) << 0.0375 << -0.025 << 0.4;
        // Here the right-hand sides are -0.015 and -0.02, so b = 0.005 / 0.1 = 0.05 and a = 0.15 ·
        // -0.15 = -0.0225. The negative a makes the curve rise towards its asymptote at 0.25.
        QTest::newRow("lower curve, rising") << QPointF(0.1, 0.1) << QPointF(0.4, 0.2)
                                             << QPointF(0.9, 0.25) << -0.0225 << 0.05 << 0.25;
    }
    void hyperbolaPassesTheFirstTwoPoints()
    {
        QFETCH(QPointF, p0);
        QFETCH(QPointF, p1);
        QFETCH(QPointF, p2);
        QFETCH(double, a);
        QFETCH(double, b);
        QFETCH(double, c);
        const Vtl15CmgrCurveCBEMA curve = curveOf({p0, p1, p2});
        double fittedA = 0;
        double fittedB = 0;
        double fittedC = 0;
        QVERIFY(fitCbemaCurve(curve, &fittedA, &fittedB, &fittedC));
        QVERIFY(std::fabs(fittedA - a) < 1e-6);
        QVERIFY(std::fabs(fittedB - b) < 1e-6);
        // The asymptote is taken over unchanged, so it must equal the stored float widened to
        // double; the plain double 0.4 would differ.
        QCOMPARE(fittedC, double(float(p2.y())));

        const QVector<QPointF> samples = cbemaCurveSamples(curve);
        // One sample more than there are steps, as both ends are included.
        QCOMPARE(samples.size(), kCbemaCurveSteps + 1);
        QCOMPARE(samples.first().x(), double(float(p0.x())));
        QVERIFY(std::fabs(samples.first().y() - p0.y()) < 1e-5);
        // Only x is checked at the end. The third point gives the asymptote and is not on the
        // curve: the upper curve stands at 0.0375 / 0.875 + 0.4, about 0.443, where p2 has 0.4.
        QVERIFY(std::fabs(samples.last().x() - p2.x()) < 1e-6);
        // Equal float steps; p1 lies on the curve where its x is sampled.
        const float step = (float(p2.x()) - float(p0.x())) / 1024.0f;
        QCOMPARE(float(samples.at(512).x()), float(p0.x()) + 512.0f * step);
        for (const QPointF& s : samples)
            QVERIFY(std::fabs(s.y() - (a / (s.x() + b) + c)) < 1e-4);
        // The step is 0.8 / 1024 = 0.00078125, so p1, 0.3 from the start, falls on sample 384. The
        // tolerance is wider here because the nearest sample need not hit p1 exactly.
        const int atP1 = qRound((p1.x() - p0.x()) / double(step));
        QVERIFY(std::fabs(samples.at(atP1).y() - p1.y()) < 1e-3);
    }

    void noHyperbolaWithoutTwoLevels_data()
    {
        QTest::addColumn<QVector<QPointF>>("points");
        // With y0 = y1 the difference that b is divided by is zero, so no hyperbola exists.
        QTest::newRow("equal y of the first two points")
            << QVector<QPointF>{{0.1, 0.9}, {0.4, 0.9}, {0.9, 0.4}};
        QTest::newRow("two points") << QVector<QPointF>{{0.1, 0.9}, {0.4, 0.5}};
        QTest::newRow("no points") << QVector<QPointF>();
    }
    void noHyperbolaWithoutTwoLevels()
    {
        QFETCH(QVector<QPointF>, points);
        const Vtl15CmgrCurveCBEMA curve = curveOf(points);
        // The sevens are markers: a failed fit must leave its outputs untouched, so their sum
        // stays 21.
        double a = 7;
        double b = 7;
        double c = 7;
        QVERIFY(!fitCbemaCurve(curve, &a, &b, &c));
        QCOMPARE(a + b + c, 21.0);
        QVERIFY(cbemaCurveSamples(curve).isEmpty());
    }

    void engineeringReadOut_data()
    {
        QTest::addColumn<double>("magnitude");
        QTest::addColumn<int>("unit");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("symbol");
        QTest::newRow("milliseconds")
            << 0.0198609 << int(MeasureUnitKey::Unit_Second) << "19.86" << unitPrefixName(-3) + "s";
        QTest::newRow("seconds") << 2.5 << int(MeasureUnitKey::Unit_Second) << "2.50"
                                 << "s";
        // Exactly 1000 already moves to the next prefix and reads 1.00, not 1000.00.
        QTest::newRow("kilohertz")
            << 1000.0 << int(MeasureUnitKey::Unit_Hertz) << "1.00" << unitPrefixName(3) + "Hz";
        QTest::newRow("percent takes no prefix")
            << 1500.0 << int(MeasureUnitKey::Unit_Percent) << "1.50"
            << "%";
        // Zero has no power of ten to choose a prefix by, so it is shown plainly.
        QTest::newRow("zero") << 0.0 << int(MeasureUnitKey::Unit_Second) << "0.00"
                              << "s";
    }
    void engineeringReadOut()
    {
        QFETCH(double, magnitude);
        QFETCH(int, unit);
        QFETCH(QString, number);
        QFETCH(QString, symbol);
        // Number and unit come from two separate calls, which must settle on the same power of
        // ten: 0.0198609 s gives 19.86 from one and the prefix for -3 from the other.
        QCOMPARE(engineeringNumber(magnitude), number);
        QCOMPARE(engineeringUnit(unit, magnitude), symbol);
    }

    // The read-out follows the language chosen in the program, whatever the system's.
    void engineeringReadOutInTheChosenLanguage_data()
    {
        QTest::addColumn<double>("magnitude");
        QTest::addColumn<QString>("number");
        QTest::newRow("milliseconds") << 0.0198609 << "19,86";
        QTest::newRow("seconds") << 2.5 << "2,50";
    }
    void engineeringReadOutInTheChosenLanguage()
    {
        QFETCH(double, magnitude);
        QFETCH(QString, number);
        // A default-constructed QLocale is a copy of the current default, kept here to be put
        // back.
        const QLocale before;
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        const QString shown = engineeringNumber(magnitude);
        // The default is restored before the comparison, because a failing QCOMPARE returns at
        // once and would leave German set for the tests that follow.
        QLocale::setDefault(before);
        QCOMPARE(shown, number);
    }
};

QTEST_MAIN(TstCurveEditorPainting)
#include "tst_curveeditorpainting.moc"
