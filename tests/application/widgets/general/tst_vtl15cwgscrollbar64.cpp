// ctest-labels: gui
// The 64-bit scroll bar: its clamped value and range, which changes it announces, the user's
// actions applied to the 64-bit value (also inverted), the int slider it keeps in step and its
// collapse over an empty range.
#include "Vtl15CwgScrollBar64.h"
#include "VtlTest.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QtTest>

#include <limits>

using namespace Vtl15;

namespace {

// Checks the scroll bar from two sides: the 64-bit value, range and steps, and the int slider of
// its QAbstractSlider base, whose handle runs from 0 to kSliderPositions. Tests either set the
// 64-bit value and read the handle, or move the handle and read the 64-bit value; calls qualified
// with QAbstractSlider:: reach the int side. Values are clamped to the range, so the range is set
// before the value. Each test builds its own bar and no state passes between them.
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
        // With a base step of 0, Qt's own handling of a single step leaves the handle where it is;
        // the distance comes from singleStep64() instead.
        QCOMPARE(bar.QAbstractSlider::singleStep(), 0);
    }

    void valuesAreClampedAndOnlyChangesAnnounced()
    {
        Vtl15CwgScrollBar64 bar(Qt::Horizontal);
        // The qint64 overloads are picked because QAbstractSlider has int signals of the same
        // names, which carry slider positions rather than values.
        QSignalSpy values(&bar, qOverload<qint64>(&Vtl15CwgScrollBar64::valueChanged));
        QSignalSpy ranges(&bar, &Vtl15CwgScrollBar64::rangeChanged);
        QSignalSpy moved(&bar, qOverload<qint64>(&Vtl15CwgScrollBar64::sliderMoved));
        // 0 to 99 is the default range already, so nothing is announced.
        bar.setRange64(0, 99);
        QCOMPARE(ranges.count(), 0);
        bar.setValue64(500);
        QCOMPARE(bar.value64(), qint64(99));
        bar.setValue64(99);
        bar.setValue64(-4);
        QCOMPARE(bar.value64(), qint64(0));
        // Three calls, two announcements: 500 is clamped and moves the value from 0 to 99, the
        // second 99 changes nothing, and -4 is clamped and moves it back to 0.
        QCOMPARE(values.count(), 2);
        // A step is stored as given, negative ones included, and setting it leaves the value
        // alone.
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
        // The maximum is lifted to the minimum, the two are not swapped: 100 to 50 becomes 100 to
        // 100, and the value is pulled from 0 up to 100. The signal carries these corrected
        // bounds, not the arguments.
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
        // Inverted appearance reverses the steps: add takes 1000 away here, and page sub further
        // down adds a page.
        QTest::newRow("single add inverted")
            << int(QAbstractSlider::SliderSingleStepAdd) << true << qint64(499999999000LL);
        QTest::newRow("single sub")
            << int(QAbstractSlider::SliderSingleStepSub) << false << qint64(499999999000LL);
        QTest::newRow("page add") << int(QAbstractSlider::SliderPageStepAdd) << false
                                  << qint64(750000000000LL);
        QTest::newRow("page sub inverted")
            << int(QAbstractSlider::SliderPageStepSub) << true << qint64(750000000000LL);
        // Jumps to an end are not reversed: to minimum gives 0 on an inverted bar too.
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
        // The range has to come before the value: against the default maximum of 99, half a
        // trillion would be clamped to 99.
        bar.setRange64(0, kTrillion);
        bar.setPageStep64(kTrillion / 4);
        bar.setSingleStep64(1000);
        bar.setValue64(kTrillion / 2);
        // Calling the slot directly leaves out the handle movement that triggerAction() makes
        // first, so only the 64-bit step is tested.
        bar.slotActionTriggered(action);
        QCOMPARE(bar.value64(), expected);
    }

    void aPageClickMovesTheHandleInStep()
    {
        Vtl15CwgScrollBar64 bar(Qt::Horizontal);
        bar.setRange64(0, kTrillion);
        bar.setPageStep64(250000000000LL);
        // The int page step is the 64-bit one scaled to positions: 250 000 000 000 of 1e12 is a
        // quarter, and a quarter of 10 000 is 2500.
        QCOMPARE(bar.QAbstractSlider::pageStep(), 2500);
        QSignalSpy values(&bar, qOverload<qint64>(&Vtl15CwgScrollBar64::valueChanged));
        // Takes the whole path of a click: QAbstractSlider moves its position by its int page
        // step, emits actionTriggered and then adopts the position as its value. Handle and 64-bit
        // value must agree afterwards, with a single announcement for both.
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
        // With tracking on, setSliderPosition() has already triggered a move; this second one
        // reads the same position and must give the same value. A span of 1 000 000 makes 100 per
        // position, so 3333 stands for 333 300 above the minimum of 5.
        bar.slotActionTriggered(QAbstractSlider::SliderMove);
        QCOMPARE(bar.value64(), qint64(5 + 333300));
    }

    void draggingFollowsTheSliderPosition_data()
    {
        QTest::addColumn<qint64>("minimum");
        QTest::addColumn<qint64>("maximum");
        QTest::addColumn<int>("position");
        QTest::addColumn<qint64>("expected");
        // Each slider position stands for (maximum - minimum) / 10000 of the 64-bit range.
        QTest::newRow("a third") << qint64(0) << qint64(1000000) << 3333 << qint64(333300);
        // Half a unit per position: 1.5 rounds up to 2.
        QTest::newRow("half rounds up") << qint64(0) << qint64(5000) << 3 << qint64(2);
        // The end positions must hit the bounds exactly, although 1 000 007 does not divide evenly
        // into 10 000 positions.
        QTest::newRow("first position") << qint64(-7) << qint64(1000000) << 0 << qint64(-7);
        QTest::newRow("last position") << qint64(-7) << qint64(1000000) << 10000 << qint64(1000000);
        // Nanosecond stamps of a recording, an hour-long range far past 32 bits.
        QTest::newRow("nanosecond stamps")
            << qint64(1700000000000000000LL) << qint64(1700000000000000000LL + (1LL << 42)) << 5000
            << qint64(1700000000000000000LL + (1LL << 41));
    }

    void draggingFollowsTheSliderPosition()
    {
        QFETCH(qint64, minimum);
        QFETCH(qint64, maximum);
        QFETCH(int, position);
        QFETCH(qint64, expected);
        Vtl15CwgScrollBar64 bar(Qt::Horizontal);
        bar.setRange64(minimum, maximum);
        // Start at the far end, so that the handle really moves.
        bar.setValue64(position < 5000 ? maximum : minimum);
        // Moving the int handle is what dragging does; tracking turns it into a move action.
        bar.setSliderPosition(position);
        QCOMPARE(bar.value64(), expected);
    }

    void theHandleFollowsTheValue_data()
    {
        QTest::addColumn<qint64>("minimum");
        QTest::addColumn<qint64>("maximum");
        QTest::addColumn<qint64>("value");
        QTest::addColumn<int>("position");
        QTest::newRow("middle of nanosecond stamps")
            << qint64(1700000000000000000LL) << qint64(1700000000000000000LL + (1LL << 42))
            << qint64(1700000000000000000LL + (1LL << 41)) << 5000;
        // 0 lies above the maximum of -1000 and is clamped to it, which puts the handle at the
        // last position.
        QTest::newRow("negative range, clamped above")
            << qint64(-1000000000000000LL) << qint64(-1000) << qint64(0) << 10000;
        QTest::newRow("negative range, clamped below")
            << qint64(-1000000000000000LL) << qint64(-1000) << std::numeric_limits<qint64>::min()
            << 0;
        // 1.99 positions are truncated toward zero.
        QTest::newRow("truncated") << qint64(0) << qint64(1000000) << qint64(199) << 1;
    }

    void theHandleFollowsTheValue()
    {
        QFETCH(qint64, minimum);
        QFETCH(qint64, maximum);
        QFETCH(qint64, value);
        QFETCH(int, position);
        Vtl15CwgScrollBar64 bar(Qt::Horizontal);
        bar.setRange64(minimum, maximum);
        // A detour that makes the next call a real change in every row: setRange64() already pulls
        // the default 0 to -1000 in the negative ranges, which is where the row clamped above ends
        // as well.
        bar.setValue64(minimum + 1);
        bar.setValue64(value);
        QVERIFY(bar.value64() >= minimum && bar.value64() <= maximum);
        QCOMPARE(bar.QAbstractSlider::value(), position);
    }

    void aCollapsedSliderOpensAtTheNextAction()
    {
        Vtl15CwgScrollBar64 bar(Qt::Horizontal);
        bar.setRange64(100, 50);
        QCOMPARE(bar.QAbstractSlider::maximum(), 0);
        QSignalSpy values(&bar, qOverload<qint64>(&Vtl15CwgScrollBar64::valueChanged));
        QSignalSpy ranges(&bar, &Vtl15CwgScrollBar64::rangeChanged);
        // The value stays inside the new range: only the range is announced.
        bar.setRange64(0, 1000);
        QCOMPARE(ranges.count(), 1);
        QCOMPARE(values.count(), 0);
        // A page of 10 in a range of 1000 is 100 slider positions.
        bar.setPageStep64(10);
        bar.triggerAction(QAbstractSlider::SliderPageStepAdd);
        // The value grows by the 64-bit page step, 100 + 10, so the action works although the
        // slider was collapsed before it.
        QCOMPARE(bar.value64(), qint64(110));
        QCOMPARE(values.count(), 1);
        // The action also gives the slider its positions back: 110 of 1000 is position 1100 of 10
        // 000.
        QCOMPARE(bar.QAbstractSlider::maximum(), Vtl15CwgScrollBar64::kSliderPositions);
        QCOMPARE(bar.QAbstractSlider::value(), 1100);
    }
};

VTL_TEST_MAIN(TstVtl15CwgScrollBar64)
#include "tst_vtl15cwgscrollbar64.moc"
