// ctest-variants: de_DE
#include "AxisTicks.h"
#include "VtlTest.h"

#include <QtTest/QtTest>

#include <vector>

class TstAxisTicks : public QObject
{
    Q_OBJECT

private slots:
    // The expected steps are 1, 2 or 5 times a power of ten. 7.6 moves up to the next power, and a
    // negative input gives the step of its magnitude.
    void niceSteps_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("step");
        QTest::newRow("0.04") << 0.04 << 0.05;
        QTest::newRow("0.12") << 0.12 << 0.1;
        QTest::newRow("0.3") << 0.3 << 0.2;
        QTest::newRow("7.6") << 7.6 << 10.0;
        QTest::newRow("negative") << -0.3 << 0.2;
        QTest::newRow("a power of ten") << 100.0 << 100.0;
    }

    void niceSteps()
    {
        QFETCH(double, x);
        QFETCH(double, step);
        QCOMPARE(niceStep(x), step);
    }

    void valuesAreAccumulatedByAddition()
    {
        // From 0.86 to 1.1 there are 12 steps of 0.02, so 13 values. The last must survive the
        // rounding error that repeated addition builds up.
        const std::vector<double> values = valuesFrom(0.86, 1.1, 0.02);
        QCOMPARE(values.size(), std::size_t(13));
        QCOMPARE(values.front(), 0.86);
        QCOMPARE(values.back(), 1.1);
        QVERIFY(valuesFrom(2.0, 1.0, 0.5).empty());
        QCOMPARE(valuesFrom(1.0, 1.0, 0.5), std::vector<double>{1.0});
        // A step that never moves forward gives the start alone instead of running forever.
        QCOMPARE(valuesFrom(1.0, 2.0, 0.0), std::vector<double>{1.0});
        QCOMPARE(valuesFrom(1.0, 2.0, -1.0), std::vector<double>{1.0});
        // The step is the first argument. Rounding goes towards minus infinity, not zero: -0.2
        // with step 0.5 gives -0.5.
        QCOMPARE(floorToStep(0.2, 0.9), 0.8);
        QCOMPARE(floorToStep(0.5, -0.2), -0.5);
    }

    void ticksCoverTheInterval()
    {
        const std::vector<double> zeroToOne = ticks(0.0, 1.0);
        QCOMPARE(zeroToOne.size(), std::size_t(6));
        QCOMPARE(zeroToOne.front(), 0.0);
        QCOMPARE(zeroToOne[2], 0.4);
        QCOMPARE(zeroToOne.back(), 1.0);
        // The first tick may lie below the minimum.
        const std::vector<double> shifted = ticks(0.13, 1.13);
        // QCOMPARE accepts only an exact zero here, as its tolerance shrinks with the smaller
        // value.
        QCOMPARE(shifted.front(), 0.0);
        QVERIFY(shifted.back() <= 1.13);
    }

    void labelsUseADecimalPoint()
    {
        // A German locale would write "0,86"; the labels must not follow it.
        const std::map<double, std::string> labels = tickLabels(valuesFrom(0.86, 1.1, 0.02), 2);
        QCOMPARE(labels.size(), std::size_t(13));
        QCOMPARE(labels.begin()->second, std::string("0.86"));
        QCOMPARE(labels.rbegin()->second, std::string("1.10"));
        // The repeated -1.5 shares one map key, so three values give two labels.
        const std::map<double, std::string> repeated = tickLabels({-1.5, 2.0, -1.5}, 0);
        QCOMPARE(repeated.size(), std::size_t(2));
        QCOMPARE(repeated.at(-1.5), std::string("-2"));
        QCOMPARE(repeated.at(2.0), std::string("2"));
    }
};

VTL_TEST_MAIN(TstAxisTicks)
#include "tst_axisticks.moc"
