// ctest-labels: gui
// The 64-bit scroll bar: its clamped value and range, which changes it announces, the user's
// actions applied to the 64-bit value (also inverted), the int slider it keeps in step and its
// collapse over an empty range.
#include "Vtl15CwgScrollBar64.h"
#include "VtlTest.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QtTest>

using namespace Vtl15;

namespace {

constexpr qint64 kTrillion = 1000000000000LL;

} // namespace

class TstVtl15CwgScrollBar64 : public QObject
{
    Q_OBJECT

private slots:
    void startsWithItsDefaults()
    {
        Vtl15CwgScrollBar64 bar(Qt::Horizontal);
        QCOMPARE(bar.value64(), qint64(0));
        QCOMPARE(bar.minimum64(), qint64(0));
        QCOMPARE(bar.maximum64(), qint64(99));
        QCOMPARE(bar.singleStep64(), qint64(1));
        QCOMPARE(bar.pageStep64(), qint64(10));
        QCOMPARE(bar.QAbstractSlider::maximum(), Vtl15CwgScrollBar64::kSliderPositions);
        QCOMPARE(bar.QAbstractSlider::singleStep(), 0);
    }

    void valuesAreClampedAndOnlyChangesAnnounced()
    {
        Vtl15CwgScrollBar64 bar(Qt::Horizontal);
        QSignalSpy values(&bar, qOverload<qint64>(&Vtl15CwgScrollBar64::valueChanged));
        QSignalSpy ranges(&bar, &Vtl15CwgScrollBar64::rangeChanged);
        QSignalSpy moved(&bar, qOverload<qint64>(&Vtl15CwgScrollBar64::sliderMoved));
        bar.setRange64(0, 99);
        QCOMPARE(ranges.count(), 0);
        bar.setValue64(500);
        QCOMPARE(bar.value64(), qint64(99));
        bar.setValue64(99);
        bar.setValue64(-4);
        QCOMPARE(bar.value64(), qint64(0));
        QCOMPARE(values.count(), 2);
        bar.setSingleStep64(-7);
        QCOMPARE(bar.singleStep64(), qint64(-7));
        QCOMPARE(values.count(), 2);
        QCOMPARE(moved.count(), 0);
    }

    void anInvertedRangeCollapsesTheSlider()
    {
        Vtl15CwgScrollBar64 bar(Qt::Horizontal);
        QSignalSpy ranges(&bar, &Vtl15CwgScrollBar64::rangeChanged);
        bar.setRange64(100, 50);
        QCOMPARE(bar.minimum64(), qint64(100));
        QCOMPARE(bar.maximum64(), qint64(100));
        QCOMPARE(bar.value64(), qint64(100));
        QCOMPARE(ranges.count(), 1);
        QCOMPARE(ranges.first().at(0).toLongLong(), qint64(100));
        QCOMPARE(ranges.first().at(1).toLongLong(), qint64(100));
        QCOMPARE(bar.QAbstractSlider::maximum(), 0);
        // A real range again: the slider gets its positions back at the next value.
        bar.setRange64(0, kTrillion);
        bar.setValue64(kTrillion / 2);
        QCOMPARE(bar.QAbstractSlider::maximum(), Vtl15CwgScrollBar64::kSliderPositions);
        QCOMPARE(bar.QAbstractSlider::value(), Vtl15CwgScrollBar64::kSliderPositions / 2);
    }

    void actionsMoveTheValue_data()
    {
        QTest::addColumn<int>("action");
        QTest::addColumn<bool>("inverted");
        QTest::addColumn<qint64>("expected");
        // From 500 000 000 000 in 0 .. 1e12 with single step 1000 and page step 250 000 000 000.
        QTest::newRow("single add")
            << int(QAbstractSlider::SliderSingleStepAdd) << false << qint64(500000001000LL);
        QTest::newRow("single add inverted")
            << int(QAbstractSlider::SliderSingleStepAdd) << true << qint64(499999999000LL);
        QTest::newRow("single sub")
            << int(QAbstractSlider::SliderSingleStepSub) << false << qint64(499999999000LL);
        QTest::newRow("page add") << int(QAbstractSlider::SliderPageStepAdd) << false
                                  << qint64(750000000000LL);
        QTest::newRow("page sub inverted")
            << int(QAbstractSlider::SliderPageStepSub) << true << qint64(750000000000LL);
        QTest::newRow("to minimum") << int(QAbstractSlider::SliderToMinimum) << true << qint64(0);
        QTest::newRow("to maximum") << int(QAbstractSlider::SliderToMaximum) << false << kTrillion;
        QTest::newRow("no action")
            << int(QAbstractSlider::SliderNoAction) << false << qint64(500000000000LL);
    }

    void actionsMoveTheValue()
    {
        QFETCH(int, action);
        QFETCH(bool, inverted);
        QFETCH(qint64, expected);
        Vtl15CwgScrollBar64 bar(Qt::Horizontal);
        bar.setInvertedAppearance(inverted);
        bar.setRange64(0, kTrillion);
        bar.setPageStep64(kTrillion / 4);
        bar.setSingleStep64(1000);
        bar.setValue64(kTrillion / 2);
        bar.slotActionTriggered(action);
        QCOMPARE(bar.value64(), expected);
    }

    void aPageClickMovesTheHandleInStep()
    {
        Vtl15CwgScrollBar64 bar(Qt::Horizontal);
        bar.setRange64(0, kTrillion);
        bar.setPageStep64(250000000000LL);
        QCOMPARE(bar.QAbstractSlider::pageStep(), 2500);
        QSignalSpy values(&bar, qOverload<qint64>(&Vtl15CwgScrollBar64::valueChanged));
        bar.triggerAction(QAbstractSlider::SliderPageStepAdd);
        QCOMPARE(bar.value64(), qint64(250000000000LL));
        QCOMPARE(bar.QAbstractSlider::value(), 2500);
        QCOMPARE(values.count(), 1);
    }

    void draggingIsQuantisedToTheSliderPositions()
    {
        Vtl15CwgScrollBar64 bar(Qt::Horizontal);
        bar.setRange64(5, 1000005);
        bar.setSliderPosition(3333);
        bar.slotActionTriggered(QAbstractSlider::SliderMove);
        QCOMPARE(bar.value64(), qint64(5 + 333300));
    }
};

VTL_TEST_MAIN(TstVtl15CwgScrollBar64)
#include "tst_vtl15cwgscrollbar64.moc"
