/*
 * Drives a time selection through its setters and checks the ranges, the selected point and the
 * change signals that result. Each case sets an available range of 100 to 200 seconds, since a
 * selected begin, end or span is fitted into it. The helpers turn seconds into nanosecond counts,
 * which keeps the tables readable. Signal spies are attached after the setup, so they count just
 * the calls under test.
 */
#include "Vtl15CpaSelection.h"
#include "VtlTest.h"

#include <QtTest/QSignalSpy>

using namespace Vtl15;

namespace {

constexpr quint64 kSecondNs = 1000000000ULL;

// at(50) holds 50,000,000,000 ns.
Vtl15CmtDateTime at(quint64 seconds)
{
    return Vtl15CmtDateTime(seconds * kSecondNs);
}

Vtl15CmtDateTimeRange between(quint64 from, quint64 to)
{
    return Vtl15CmtDateTimeRange(at(from), at(to));
}

} // namespace

// The time selection of an analysis.
class TstVtl15CpaSelection : public QObject
{
    Q_OBJECT

private slots:
    void setRangeSetsBothAndClearsThePoint()
    {
        Vtl15CpaSelection selection(3600 * kSecondNs, 2);
        QCOMPARE(selection.timeShift(), qint64(3600 * kSecondNs));
        QCOMPARE(selection.timeShiftMode(), 2);
        // Constructing with a time shift and mode is not enough; the selection becomes valid once
        // it has a range.
        QVERIFY(!selection.isValid());
        // Set before the spy exists, so the one signal counted below stands for all that
        // setRange() changes: both ranges and the point.
        selection.setSelectedPoint(at(50));
        QSignalSpy spy(&selection, &Vtl15CpaSelection::signalSelectionChanged);
        selection.setRange(between(100, 200));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(selection.availableRange(), between(100, 200));
        QCOMPARE(selection.selectedRange(), between(100, 200));
        QVERIFY(!selection.selectedPoint().isValid());
        QVERIFY(selection.isValid() && selection.hasRange());
    }

    void selectedRangeRules_data()
    {
        QTest::addColumn<int>("call"); // 0 range, 1 from, 2 to
        QTest::addColumn<qint64>("spanSeconds");
        QTest::addColumn<quint64>("from");
        QTest::addColumn<quint64>("to");
        QTest::addColumn<quint64>("expectedFrom");
        QTest::addColumn<quint64>("expectedTo");
        QTest::newRow("inside") << 0 << qint64(0) << quint64(120) << quint64(150) << quint64(120)
                                << quint64(150);
        QTest::newRow("clipped both ends")
            << 0 << qint64(0) << quint64(50) << quint64(250) << quint64(100) << quint64(200);
        QTest::newRow("begin moved, end kept")
            << 1 << qint64(0) << quint64(130) << quint64(0) << quint64(130) << quint64(200);
        QTest::newRow("end moved, begin kept")
            << 2 << qint64(0) << quint64(0) << quint64(160) << quint64(100) << quint64(160);
        QTest::newRow("span from begin")
            << 1 << qint64(30) << quint64(120) << quint64(0) << quint64(120) << quint64(150);
        // With a span the moved end stays and the begin follows: 170 - 30 = 140.
        QTest::newRow("span from end")
            << 2 << qint64(30) << quint64(0) << quint64(170) << quint64(140) << quint64(170);
        // 190 + 30 = 220 would pass the end by 20, so the pair slides back to 170..200 and keeps
        // its full span.
        QTest::newRow("span moved back inside")
            << 1 << qint64(30) << quint64(190) << quint64(0) << quint64(170) << quint64(200);
        // A span of 500 cannot fit into the 100 available seconds, so the whole available range is
        // selected.
        QTest::newRow("span longer than available")
            << 0 << qint64(500) << quint64(100) << quint64(0) << quint64(100) << quint64(200);
    }

    void selectedRangeRules()
    {
        QFETCH(int, call);
        QFETCH(qint64, spanSeconds);
        QFETCH(quint64, from);
        QFETCH(quint64, to);
        QFETCH(quint64, expectedFrom);
        QFETCH(quint64, expectedTo);
        Vtl15CpaSelection selection;
        selection.setRange(between(100, 200));
        selection.setSpan(spanSeconds * qint64(kSecondNs));
        // A "to" of 0 in a range row means no end of its own: begin and end are then equal, and
        // the span has to supply the width.
        if (call == 0)
            selection.setSelectedRange(at(from), to == 0 ? at(from) : at(to));
        else if (call == 1)
            selection.setSelectedFrom(at(from));
        else
            selection.setSelectedTo(at(to));
        QCOMPARE(selection.selectedRange(), between(expectedFrom, expectedTo));
        QCOMPARE(selection.availableRange(), between(100, 200));
    }

    void invertedPairIsLoggedAndCorrected()
    {
        Vtl15CpaSelection selection;
        selection.setRange(between(100, 200));
        QSignalSpy spy(&selection, &Vtl15CpaSelection::signalSelectionChanged);
        // Has to be announced before the call that logs it; the test also fails if the warning
        // never arrives.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^ rFrom: .* >  rTo: "));
        selection.setSelectedRange(at(180), at(140));
        // The begin is pulled down to the end, 180 to 140. The result is an empty range, which is
        // why hasRange() is false below.
        QCOMPARE(selection.selectedRange(), between(140, 140));
        QCOMPARE(spy.count(), 1);
        QVERIFY(!selection.hasRange());
    }

    void unchangedRangeIsSilent()
    {
        Vtl15CpaSelection selection;
        selection.setRange(between(100, 200));
        QSignalSpy spy(&selection, &Vtl15CpaSelection::signalSelectionChanged);
        selection.setSelectedRange(at(100), at(200));
        // 50 is clipped to 100, which is already the begin, so the comparison that decides on a
        // signal works on the clipped value.
        selection.setSelectedFrom(at(50));
        selection.setSpan(0);
        QCOMPARE(spy.count(), 0);
        selection.setSelectedPoint(at(150));
        selection.setSelectedPoint(at(150));
        QCOMPARE(spy.count(), 1);
    }

    void copyTakesRangesAndShift()
    {
        // The cast keeps the product signed, giving a shift of -7,200,000,000,000 ns.
        Vtl15CpaSelection selection(-7200 * qint64(kSecondNs), 1);
        selection.setRange(between(100, 200));
        // Narrowed on purpose: a copy that merely reset its selection to the available range would
        // show 100..200 instead.
        selection.setSelectedRange(at(110), at(120));
        const Vtl15CpaSelection copy(selection);
        QCOMPARE(copy.availableRange(), selection.availableRange());
        QCOMPARE(copy.selectedRange(), between(110, 120));
        QCOMPARE(copy.timeShift(), selection.timeShift());
        QCOMPARE(copy.timeShiftMode(), 1);
    }
};

// The generated moc code is included after the class because Q_OBJECT is used in a source file,
// and that code needs the full class definition.
VTL_TEST_MAIN_CORE(TstVtl15CpaSelection)
#include "tst_vtl15cpaselection.moc"
