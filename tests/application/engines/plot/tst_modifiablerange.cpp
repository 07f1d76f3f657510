/*
 * Checks how a window of values moves and scales inside outer limits. Each test builds a
 * ModifiableRange, drives it through shift, zoom or its setters, and compares the resulting window
 * with figures worked out by hand. Shifting keeps the width, while zooming changes it between the
 * minimum span and the limits. The free functions the class is tested beside, such as
 * applyMinimumSpan and unionOfRanges, are checked directly.
 */
#include "ModifiableRange.h"
#include "VtlTest.h"

#include <QtTest/QtTest>

class TstModifiableRange : public QObject
{
    Q_OBJECT

private slots:
    void shift_data()
    {
        QTest::addColumn<double>("low");
        QTest::addColumn<double>("high");
        QTest::addColumn<double>("delta");
        QTest::addColumn<double>("newLow");
        QTest::addColumn<double>("newHigh");
        // The delta is subtracted from both edges, so a positive one lowers the window: 10 − 2.5 =
        // 7.5 and 20 − 2.5 = 17.5.
        QTest::newRow("towards lower values") << 10.0 << 20.0 << 2.5 << 7.5 << 17.5;
        QTest::newRow("towards higher values") << 10.0 << 20.0 << -2.5 << 12.5 << 22.5;
        // Only 2 of the 2.5 are used before the low edge meets 0. The high edge moves by the same
        // 2, so the width stays 10.
        QTest::newRow("held at the lower limit") << 2.0 << 12.0 << 2.5 << 0.0 << 10.0;
        QTest::newRow("held at the upper limit") << 85.0 << 95.0 << -10.0 << 90.0 << 100.0;
        // Only the edge in the direction of travel is held.
        QTest::newRow("wider than the limits") << -10.0 << 120.0 << 5.0 << 0.0 << 130.0;
    }

    void shift()
    {
        QFETCH(double, low);
        QFETCH(double, high);
        QFETCH(double, delta);
        QFETCH(double, newLow);
        QFETCH(double, newHigh);
        ModifiableRange range(0.0, 100.0, low, high);
        range.shift(delta);
        // The braces hold a comma, so the extra parentheses are needed to keep the macro from
        // reading two arguments.
        QCOMPARE(range.range(), (ValueRange{newLow, newHigh}));
    }

    void zoomInStopsAtTheMinimumSpan()
    {
        ModifiableRange range(0.0, 100.0, 0.0, 100.0, 10.0);
        range.zoom(50.0, 0.5);
        QCOMPARE(range.range(), (ValueRange{25.0, 75.0}));
        // The widths go from 50 to 25 and 12.5. The next would be 6.25, so the span is held at 10
        // and the remaining turns leave it there.
        for (int i = 0; i < 5; ++i) {
            range.zoom(rangeCentre(range.range()), 0.5);
        }
        QCOMPARE(range.range(), (ValueRange{45.0, 55.0}));
        // The centre keeps its relative place.
        ModifiableRange offCentre(0.0, 100.0, 0.0, 100.0);
        // 20 lies a fifth of the way into 0 … 100, so the new width of 50 puts 10 below it and 40
        // above.
        offCentre.zoom(20.0, 0.5);
        QCOMPARE(offCentre.range(), (ValueRange{10.0, 60.0}));
    }

    void zoomOutStopsAtTheLimits()
    {
        ModifiableRange range(0.0, 100.0, 40.0, 60.0);
        range.zoom(50.0, 2.0);
        QCOMPARE(range.range(), (ValueRange{30.0, 70.0}));
        ModifiableRange touching(0.0, 100.0, 0.0, 20.0);
        touching.zoom(10.0, 2.0);
        // Doubling around 10 would give −10 … 30. The low edge is cut at 0 and the excess is not
        // handed to the high edge, so the width becomes 30 and not 40.
        QCOMPARE(touching.range(), (ValueRange{0.0, 30.0}));
        touching.zoom(10.0, 1.0);
        QCOMPARE(touching.range(), (ValueRange{0.0, 30.0}));
        // A window of no width zooms around its middle instead of dividing by zero.
        ModifiableRange point(0.0, 100.0, 50.0, 50.0);
        point.zoom(50.0, 2.0);
        QCOMPARE(point.range(), (ValueRange{50.0, 50.0}));
        point.setMinimumSpan(4.0);
        // The given centre of 80 has no effect on a window of no width: the minimum span opens
        // around 50.
        point.zoom(80.0, 0.5);
        QCOMPARE(point.range(), (ValueRange{48.0, 52.0}));
    }

    void settersKeepTheMinimumSpan()
    {
        QCOMPARE(applyMinimumSpan(ValueRange{5.0, 5.0}, 2.0), (ValueRange{4.0, 6.0}));
        QCOMPARE(applyMinimumSpan(ValueRange{1.0, 9.0}, 2.0), (ValueRange{1.0, 9.0}));
        ModifiableRange range;
        range.setMinimumSpan(2.0);
        range.setRange(5.0, 5.0);
        QCOMPARE(range.range(), (ValueRange{4.0, 6.0}));
        // The limits are widened around their own centre, 3.25 ± 1. The window stays at 4 … 6
        // although it now reaches past the upper limit.
        range.setLimits(3.0, 3.5);
        QCOMPARE(range.limits(), (ValueRange{2.25, 4.25}));
        // Setting the span adjusts nothing stored.
        range.setMinimumSpan(10.0);
        QCOMPARE(range.range(), (ValueRange{4.0, 6.0}));
        QCOMPARE(range.minimumSpan(), 10.0);
    }

    void rangeFunctions()
    {
        QCOMPARE(rangeWidth(ValueRange{2.0, 7.0}), 5.0);
        // The width is signed, so a reversed pair is not put in order first.
        QCOMPARE(rangeWidth(ValueRange{7.0, 2.0}), -5.0);
        QCOMPARE(rangeCentre(ValueRange{2.0, 7.0}), 4.5);
        QCOMPARE(unionOfRanges({}), (ValueRange{0.0, 0.0}));
        QCOMPARE(unionOfRanges({{3.0, 4.0}, {-1.0, 2.0}, {0.0, 9.0}}), (ValueRange{-1.0, 9.0}));
        QCOMPARE(largerMagnitude(-3.0, 2.0), 3.0);
    }
};

VTL_TEST_MAIN(TstModifiableRange)
#include "tst_modifiablerange.moc"
