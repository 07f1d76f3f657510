/*
 * Checks the path from a waveform's bounds to the interval of its axis: update reads the bounds,
 * the static rounding rule widens them to round numbers, and the zero-based flag may then shift
 * the result. The rounding is tested on its own with a table, then through update with a fake
 * waveform. Name, unit and value type are read from the waveform's information on request, so they
 * follow later changes. Without a waveform, or with auto scale off, update leaves the interval as
 * it was.
 */
#include "FakeWaveform.h"
#include "Vtl15CmgrVerticalRange.h"
#include "VtlTest.h"

#include <cmath>

using namespace Vtl15;
using VtlTest::FakeWaveform;

// The vertical range of one waveform: the rounding rule and what update takes from the waveform.
class TstVtl15CmgrVerticalRange : public QObject
{
    Q_OBJECT

private slots:
    void niceRange_data()
    {
        QTest::addColumn<double>("minimum");
        QTest::addColumn<double>("maximum");
        QTest::addColumn<double>("from");
        QTest::addColumn<double>("to");
        // The upper margin is a tenth of the span, so 10 becomes 11 and goes up to 15 in steps of
        // 5. The lower margin would reach -1 but is cut off at zero.
        QTest::newRow("from zero") << 0.0 << 10.0 << 0.0 << 15.0;
        QTest::newRow("around zero") << -5.0 << 5.0 << -10.0 << 10.0;
        // A flat series has no span to take a margin from. The height follows the size of the
        // value instead: 5 to each side of 230, but 0.05 around -4.
        QTest::newRow("flat mains voltage") << 230.0 << 230.0 << 225.0 << 235.0;
        QTest::newRow("flat zero") << 0.0 << 0.0 << -0.01 << 0.01;
        QTest::newRow("negative only stays below zero") << -10.0 << -2.0 << -11.0 << -1.0;
        QTest::newRow("whole decade step") << 0.0 << 60.0 << 0.0 << 70.0;
        // A flat negative series keeps an axis of non-zero height around its value.
        QTest::newRow("flat negative") << -4.0 << -4.0 << -4.05 << -3.95;
        // The span of 0.19 gives a margin of 0.019, so 0.101 and 0.329 go outward to 0.1 and 0.35
        // in steps of 0.05.
        QTest::newRow("small currents") << 0.12 << 0.31 << 0.1 << 0.35;
        // The margin above a series that ends at zero is cut off at zero.
        QTest::newRow("ending at zero") << -10.0 << 0.0 << -15.0 << 0.0;
        // With a span of 100 the step is 50, so -15 and 105 go out to -50 and 150.
        QTest::newRow("mostly positive") << -5.0 << 95.0 << -50.0 << 150.0;
        QTest::newRow("flat negative mains voltage") << -230.0 << -230.0 << -235.0 << -225.0;
    }

    void niceRange()
    {
        QFETCH(double, minimum);
        QFETCH(double, maximum);
        QFETCH(double, from);
        QFETCH(double, to);
        const Vtl15CmgrDoubleRange nice = Vtl15CmgrVerticalRange::niceRange(minimum, maximum);
        // An absolute tolerance is used because QCOMPARE compares doubles relative to their size,
        // which leaves no room for rounding error where 0 is expected.
        QVERIFY2(qAbs(nice.from() - from) < 1e-9, qPrintable(QString::number(nice.from())));
        QVERIFY2(qAbs(nice.to() - to) < 1e-9, qPrintable(QString::number(nice.to())));
    }

    void niceRangeKeepsNaNAndSkipsStepsOfInfiniteSpans()
    {
        // One NaN bound on either side is enough to make both ends NaN.
        for (const auto& bounds : {qMakePair(qQNaN(), 3.0), qMakePair(3.0, qQNaN())}) {
            const Vtl15CmgrDoubleRange nan =
                Vtl15CmgrVerticalRange::niceRange(bounds.first, bounds.second);
            QVERIFY(std::isnan(nan.from()));
            QVERIFY(std::isnan(nan.to()));
        }
        // What a common range without data feeds in: the largest double and its negation.
        const double largest = std::numeric_limits<double>::max();
        // The span from the largest double down to its negation overflows to minus infinity, so no
        // step can be derived from it. The signs are checked too, since isinf accepts both.
        const Vtl15CmgrDoubleRange empty = Vtl15CmgrVerticalRange::niceRange(largest, -largest);
        QVERIFY(std::isinf(empty.from()) && empty.from() > 0);
        QVERIFY(std::isinf(empty.to()) && empty.to() < 0);
    }

    void updateTakesTheWaveformsBounds_data()
    {
        QTest::addColumn<double>("low");
        QTest::addColumn<double>("high");
        QTest::addColumn<bool>("zeroBased");
        QTest::addColumn<double>("from");
        QTest::addColumn<double>("to");
        QTest::newRow("plain") << -5.0 << 5.0 << false << -10.0 << 10.0;
        // The rounded interval -10 to 10 is moved up as a whole until it starts at zero, so its
        // height of 20 is kept and the upper end becomes 20.
        QTest::newRow("zero based moves up") << -5.0 << 5.0 << true << 0.0 << 20.0;
        QTest::newRow("zero based already positive") << 0.0 << 10.0 << true << 0.0 << 15.0;
    }

    void updateTakesTheWaveformsBounds()
    {
        QFETCH(double, low);
        QFETCH(double, high);
        QFETCH(bool, zeroBased);
        QFETCH(double, from);
        QFETCH(double, to);
        FakeWaveform waveform(low, high);
        Vtl15CmgrVerticalRange range(&waveform);
        range.setZeroBased(zeroBased);
        range.update();
        QCOMPARE(range.range().from(), from);
        QCOMPARE(range.range().to(), to);
    }

    void fixedRangeOrNoWaveformIsLeftAlone()
    {
        FakeWaveform waveform(0.0, 10.0);
        Vtl15CmgrVerticalRange range(&waveform);
        QVERIFY(range.isAutoScale());
        range.setAutoScale(false);
        range.setRange({1.0, 2.0});
        // Auto scaling would have replaced the fixed interval with 0 to 15 here.
        range.update();
        QCOMPARE(range.range().from(), 1.0);
        QCOMPARE(range.range().to(), 2.0);

        Vtl15CmgrVerticalRange none(nullptr);
        none.setRange({3.0, 4.0});
        // Auto scale is still on for this range; the missing waveform alone keeps update from
        // touching the interval.
        none.update();
        QCOMPARE(none.range().to(), 4.0);
        QCOMPARE(none.name(), QString());
        QCOMPARE(none.unitKey().code(), 0);
    }

    void nameAndUnitComeFromTheInformation()
    {
        FakeWaveform waveform;
        Vtl15CmgrVerticalRange range(&waveform);
        QCOMPARE(range.unitKey().code(), 0);
        // The information arrives after the range was built, so the range must not keep a name or
        // unit from its construction.
        waveform.withInfo(1, QStringLiteral("I L1"));
        QCOMPARE(range.name(), QStringLiteral("I L1"));
        QCOMPARE(range.unitKey().code(), int(MeasureUnitKey::Unit_Ampere));
        QCOMPARE(int(range.valueType().measureType()), 1);
        // Without a channel name the range is named after its value type, as the plots name it.
        waveform.withInfo(0);
        QVERIFY(!range.name().isEmpty());
        QCOMPARE(range.name(), waveform.waveformInfo()->displayName());
    }

    void aDestroyedWaveformReadsAsNone()
    {
        auto* waveform = new FakeWaveform(0.0, 10.0);
        waveform->withInfo(0, QStringLiteral("U L1"));
        Vtl15CmgrVerticalRange range(waveform);
        // The range does not own its waveform and must notice the deletion, or the calls below
        // would read freed memory. No update ran before it, so the interval is still 0 to 0 at the
        // end.
        delete waveform;
        QCOMPARE(range.waveform(), nullptr);
        QCOMPARE(range.name(), QString());
        range.update();
        QCOMPARE(range.range().to(), 0.0);
    }
};

VTL_TEST_MAIN_CORE(TstVtl15CmgrVerticalRange)
#include "tst_vtl15cmgrverticalrange.moc"
