// ctest-labels: gui
// The "Graph scale sets" box: its rows two to a grid row under their headers, the bound checks
// of a row, a row's "Set" and automatic toggle written to the ranges, and the separate-graphs
// display that stretches the ranges of the two scales and stretches them back.
#include "FakeWaveform.h"
#include "Vtl15CmgrVerticalRangeCommander.h"
#include "Vtl15CwgrDoubleSpinBox.h"
#include "Vtl15CwgrRangeModifier.h"
#include "Vtl15CwgrRangeModifierPrivate.h"
#include "Vtl15IwgrSeparateGraphCalc.h"
#include "VtlTest.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QtTest>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QToolButton>

#include <memory>

using namespace Vtl15;
using VtlTest::FakeWaveform;

namespace {

// A voltage and a current: the commander's ranges are U, I, "All U", "All I"; the left scale
// shows "All U" fixed at 0..10, the right scale "All I" automatic at 0..100.
struct TwoScales
{
    // The order matters: left() and right() return the commander's selected ranges, which are used
    // here without a null check, so the waveforms are added and the ranges updated first. The
    // modifier comes last and finds the bounds and automatic flags already set.
    TwoScales()
    {
        voltage.withInfo(0, QStringLiteral("U1"));
        current.withInfo(1, QStringLiteral("I1"));
        commander.addWaveform(&voltage);
        commander.addWaveform(&current);
        commander.updateRanges();
        left()->setAutoScale(false);
        left()->setRange({0.0, 10.0});
        right()->setAutoScale(true);
        // The current's data ends at 80, so an upper bound of 100 marks a range that has not been
        // computed again. Tests tell a restored range from a recomputed one by it.
        right()->setRange({0.0, 100.0});
        modifier.setRanges(&commander.ranges(), &commander);
        modifier.setCommander(&commander);
    }
    Vtl15CmgrVerticalRange* left() const { return commander.selectedRange(Bank_Left); }
    Vtl15CmgrVerticalRange* right() const { return commander.selectedRange(Bank_Right); }
    // The rows stand in the order of the commander's ranges, so this index serves for both. A
    // range that is not in the list gives -1.
    int rowOf(Vtl15CmgrVerticalRange* range) const { return commander.ranges().indexOf(range); }
    Vtl15CwgrRangeModifierPrivate* row(Vtl15CmgrVerticalRange* range) const
    {
        return modifier.row(rowOf(range));
    }

    FakeWaveform voltage{1.0, 9.0};
    FakeWaveform current{5.0, 80.0};
    // Declared after the waveforms, whose plain addresses it is given, and before the modifier.
    // Destruction runs the other way: modifier, commander, waveforms.
    Vtl15CmgrVerticalRangeCommander commander;
    Vtl15CwgrRangeModifier modifier;
};

// Both ends as one value. QCOMPARE compares a pair with ==, without the tolerance it allows for a
// single double, so the bounds have to match exactly.
QPair<double, double> bounds(const Vtl15CmgrVerticalRange* range)
{
    return {range->range().from(), range->range().to()};
}

// An empty cell, or one that holds something other than a label, gives an empty string, so a
// missing header shows up as a failed comparison and not as a null access.
QString textAt(QGridLayout* grid, int row, int column)
{
    QLayoutItem* item = grid->itemAtPosition(row, column);
    auto* label = item ? qobject_cast<QLabel*>(item->widget()) : nullptr;
    return label ? label->text() : QString();
}

} // namespace

class TstVtl15CwgrRangeModifier : public QObject
{
    Q_OBJECT

private slots:
    // The left scale moves its lower bound down by one span, the right scale its upper bound up by
    // one span. 0..10 on the left becomes 0 - 10 = -10..10, and 0..100 on the right becomes 0..100
    // + 100 = 200. Switching off takes half of the stretched span away again: -10..10 spans 20, so
    // the lower bound returns to 0.
    void scaleCalculatorsStretchAndStretchBack_data()
    {
        QTest::addColumn<int>("side");
        QTest::addColumn<bool>("separate");
        QTest::addColumn<double>("from");
        QTest::addColumn<double>("to");
        QTest::addColumn<double>("expectedFrom");
        QTest::addColumn<double>("expectedTo");
        QTest::newRow("left on") << 0 << true << 0.0 << 10.0 << -10.0 << 10.0;
        QTest::newRow("left off") << 0 << false << -10.0 << 10.0 << 0.0 << 10.0;
        QTest::newRow("right on") << 1 << true << 0.0 << 100.0 << 0.0 << 200.0;
        QTest::newRow("right off") << 1 << false << 0.0 << 200.0 << 0.0 << 100.0;
        // Tells a stretch by the span from a doubled bound: the span is 2, so -4 goes to -6, where
        // doubling would give -8.
        QTest::newRow("left on, negative") << 0 << true << -4.0 << -2.0 << -6.0 << -2.0;
    }
    void scaleCalculatorsStretchAndStretchBack()
    {
        QFETCH(int, side);
        QFETCH(bool, separate);
        QFETCH(double, from);
        QFETCH(double, to);
        TwoScales scales;
        Vtl15CmgrVerticalRange* range = side == 0 ? scales.left() : scales.right();
        range->setRange({from, to});
        std::unique_ptr<Vtl15IwgrSeparateGraphCalc> calc =
            scales.modifier.createScaleCalc(side, separate);
        // The index is the place of the stretched range in the commander's list, which is how a
        // result finds its range.
        QCOMPARE(calc->index(), scales.rowOf(range));
        // The calculator works on its copy: the range itself is untouched.
        QCOMPARE(bounds(range), qMakePair(from, to));
        // calculate() is called twice here and must start from the same bounds each time. In the
        // "right on" row, a second call that went on from the first result would give 400 instead
        // of 200.
        QTEST(calc->calculate().from(), "expectedFrom");
        QTEST(calc->calculate().to(), "expectedTo");
    }

    void aScaleWithoutItsRangeGetsNoIndex()
    {
        TwoScales scales;
        // The list holds only the first range, while the left scale shows "All U", so the selected
        // range cannot be found in it. The second check keeps the full list but has no commander
        // to name a selected range. Both must give -1.
        const QList<Vtl15CmgrVerticalRange*> others{scales.commander.ranges().at(0)};
        QCOMPARE(Vtl15CwgrSeparateGraphCalcLeftScale(true, others, &scales.commander).index(), -1);
        QCOMPARE(
            Vtl15CwgrSeparateGraphCalcRightScale(true, scales.commander.ranges(), nullptr).index(),
            -1);
    }

    void rowsStandTwoToAGridRowUnderTheirHeaders()
    {
        // Both waveforms carry the same info number, and the commander then has three ranges, not
        // the four of TwoScales. The odd count leaves the right half of the last grid row
        // unfilled.
        FakeWaveform first(0, 1), second(0, 2);
        first.withInfo(0, QStringLiteral("U1"));
        second.withInfo(0, QStringLiteral("U2"));
        Vtl15CmgrVerticalRangeCommander commander;
        commander.addWaveform(&first);
        commander.addWaveform(&second);
        Vtl15CwgrRangeModifier modifier;
        QCOMPARE(modifier.title(), QStringLiteral("Graph scale sets"));
        modifier.setRanges(&commander.ranges(), &commander);
        QCOMPARE(modifier.rowCount(), 3);
        QGridLayout* grid = modifier.gridLayout();
        // Row i at grid row i / 2 + 1, from column 0 (even) or 6 (odd): label, toggle,
        // minimum, maximum, "Set".
        const QList<QPair<int, int>> places{{1, 0}, {1, 6}, {2, 0}};
        // Traced: row 1 lands in grid row 1 / 2 + 1 = 1 from column 6, so its "Set" is in column
        // 10. Row 2 lands in grid row 2 / 2 + 1 = 2, back at column 0.
        for (int i = 0; i < 3; ++i) {
            const QList<QWidget*> widgets = modifier.row(i)->widgets();
            QCOMPARE(widgets.size(), 5);
            for (int w = 0; w < widgets.size(); ++w) {
                QLayoutItem* item =
                    grid->itemAtPosition(places.at(i).first, places.at(i).second + w);
                QVERIFY(item);
                QCOMPARE(item->widget(), widgets.at(w));
            }
            QCOMPARE(modifier.row(i)->label()->text(), commander.ranges().at(i)->name());
            QCOMPARE(modifier.row(i)->setButton()->text(), QStringLiteral("Set"));
        }
        // The headers stand over the toggle and the two boxes, one to three columns after the
        // start of each group: columns 1 to 3 and 7 to 9.
        for (int column : {0, 6}) {
            QCOMPARE(textAt(grid, 0, column + 1), QStringLiteral("Auto"));
            QCOMPARE(textAt(grid, 0, column + 2), QStringLiteral("Minimum"));
            QCOMPARE(textAt(grid, 0, column + 3), QStringLiteral("Maximum"));
        }
        QVERIFY(modifier.findChild<QLabel*>(QStringLiteral("LabelTitle01")));
        QVERIFY(modifier.findChild<QLabel*>(QStringLiteral("LabelTitle09")));
        // Column 5 belongs to neither group, whose widgets fill columns 0 to 4 and 6 to 10, yet
        // something has to stand between them in the header row.
        QVERIFY(grid->itemAtPosition(0, 5));

        // A shorter list replaces the rows and drops the headers of the second group.
        QPointer<QWidget> oldLabel = modifier.row(2)->label();
        // One range needs only the left group in grid row 1. Cell (0, 7), the second "Auto"
        // header, and cell (2, 0), the label of the third row, have to be empty afterwards.
        const QList<Vtl15CmgrVerticalRange*> one{commander.ranges().at(0)};
        modifier.setRanges(&one);
        QCOMPARE(modifier.rowCount(), 1);
        QVERIFY(!grid->itemAtPosition(0, 7));
        QVERIFY(!grid->itemAtPosition(2, 0));
        QCOMPARE(textAt(grid, 0, 1), QStringLiteral("Auto"));
        // Objects given to deleteLater() go only when their deferred delete events are handled,
        // and no event loop runs here, so the events are sent by hand. The QPointer turns null
        // once the label is really destroyed.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!oldLabel);
        // Without a list even the headers of the first group go: the grid ends up with no items at
        // all.
        modifier.setRanges(nullptr);
        QCOMPARE(modifier.rowCount(), 0);
        QCOMPARE(grid->count(), 0);
    }

    // The set-up lives on the heap so that the commander can be destroyed in the middle of the
    // test, while a modifier that shows its ranges lives on.
    void theRowsFollowTheirRangesAndEndWithTheirOwner()
    {
        auto* scales = new TwoScales;
        Vtl15CwgrRangeModifierPrivate* left = scales->row(scales->left());
        QVERIFY(!left->isAutomatic());
        QCOMPARE(left->minimum(), 0.0);
        QCOMPARE(left->maximum(), 10.0);
        // Fixed by hand: the bounds can be edited; automatic: they cannot.
        QVERIFY(left->minimumBox()->isEnabled());
        QVERIFY(left->setButton()->isEnabled());
        QVERIFY(!scales->row(scales->right())->maximumBox()->isEnabled());
        // The toggle shows its mark from the program's pictures, on and off.
        for (Vtl15CwgrRangeModifierPrivate* row : {left, scales->row(scales->right())})
            QVERIFY(!row->autoButton()->icon().pixmap(QSize(16, 16)).isNull());

        // A second modifier on the same commander, because the one inside the set-up is destroyed
        // together with it.
        auto modifier = std::make_unique<Vtl15CwgrRangeModifier>();
        modifier->setRanges(&scales->commander.ranges(), &scales->commander);
        modifier->setCommander(&scales->commander);
        QCOMPARE(modifier->rowCount(), 4);
        // Ends the commander and its ranges, and also the first modifier with its rows, so `left`
        // must not be used from here on.
        delete scales;
        QVERIFY(modifier->ranges().isEmpty());
        // Nothing is reached through the gone commander.
        modifier->show();
        // These calls have no result to compare. The test passes if they return without touching
        // the destroyed ranges.
        modifier->setSeparateGraphs(true);
        modifier->refresh();
    }

    // Each case starts from 0..10. A bound moved past the other one takes it along, so a minimum
    // of 12 gives 12..12 and a maximum of -2.5 gives -2.5..-2.5. An empty message stands for a
    // case without such a correction.
    void boundsAreCheckedWhenEditingEnds_data()
    {
        QTest::addColumn<bool>("editMinimum");
        QTest::addColumn<double>("typed");
        QTest::addColumn<double>("minimum");
        QTest::addColumn<double>("maximum");
        QTest::addColumn<QString>("message");
        QTest::newRow("minimum within") << true << 3.0 << 3.0 << 10.0 << QString();
        QTest::newRow("minimum above the maximum")
            << true << 12.0 << 12.0 << 12.0 << QStringLiteral("Correcting maximum value");
        QTest::newRow("maximum below the minimum")
            << false << -2.5 << -2.5 << -2.5 << QStringLiteral("Correcting minimum value");
        QTest::newRow("a long minimum keeps four places")
            << true << 12.34567 << 12.35 << 12.35 << QStringLiteral("Correcting maximum value");
        // 123456.78 is rounded to 123457. It stays above the minimum of 0, so nothing is pulled
        // along and no message is expected.
        QTest::newRow("a large maximum keeps whole units")
            << false << 123456.78 << 0.0 << 123457.0 << QString();
    }
    void boundsAreCheckedWhenEditingEnds()
    {
        QFETCH(bool, editMinimum);
        QFETCH(double, typed);
        QFETCH(QString, message);
        Vtl15CwgrRangeModifierPrivate row;
        row.setMinimum(0.0);
        row.setMaximum(10.0);
        // The spies are made after the starting bounds are set, so they count only what the edit
        // causes.
        const QSignalSpy pulledUp(&row, &Vtl15CwgrRangeModifierPrivate::signalChangedMax);
        const QSignalSpy pulledDown(&row, &Vtl15CwgrRangeModifierPrivate::signalChangedMin);
        const VtlTest::DebugOutputOn debugOutput("vtl.widgets.plots");
        // QtTest fails a test whose announced message does not arrive, so this also checks that
        // the correction is logged. It must not be called for the cases that expect none.
        if (!message.isEmpty())
            QTest::ignoreMessage(QtDebugMsg, qPrintable(message));
        Vtl15CwgrDoubleSpinBox* box = editMinimum ? row.minimumBox() : row.maximumBox();
        // Setting the value in code does not end an edit, so the signal that starts the bounds
        // check is emitted by hand.
        box->setValue(typed);
        emit box->editingFinished();
        QTEST(row.minimum(), "minimum");
        QTEST(row.maximum(), "maximum");
        // The signal belongs to the bound that was pulled along, not to the edited one: an edited
        // minimum may report a changed maximum, and the other way round.
        QCOMPARE(pulledUp.count(), editMinimum && !message.isEmpty() ? 1 : 0);
        QCOMPARE(pulledDown.count(), !editMinimum && !message.isEmpty() ? 1 : 0);
    }

    // The rounding reads back what it wrote in the same locale: a decimal comma and a group
    // separator do not turn a bound into 0.
    void roundingUnderADecimalCommaLocale()
    {
        // The default locale holds for the whole process. It is put back before the comparisons,
        // because a failing QCOMPARE returns at once and would leave the German locale to the
        // tests that follow.
        const QLocale before;
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        // Built after the switch, so that its boxes start out with the German locale.
        Vtl15CwgrRangeModifierPrivate row;
        row.setMinimum(0.0);
        row.setMaximum(100000.0);
        row.minimumBox()->setValue(1.23456);
        emit row.minimumBox()->editingFinished();
        // Large enough for whole units and for a group separator: 12345.678 becomes 12346, which
        // German writes as 12.346.
        row.maximumBox()->setValue(12345.678);
        emit row.maximumBox()->editingFinished();
        QLocale::setDefault(before);
        QCOMPARE(row.minimum(), 1.23); // the box holds two decimals
        QCOMPARE(row.maximum(), 12346.0);
    }

    void setWritesTheRowToItsRange()
    {
        TwoScales scales;
        Vtl15CwgrRangeModifierPrivate* row = scales.row(scales.left());
        QSignalSpy changed(&scales.modifier, &Vtl15CwgrRangeModifier::signalRangeChanged);
        QSignalSpy setClicked(&scales.modifier,
                              &Vtl15CwgrRangeModifier::signalSetRangeButtonClicked);
        row->setMinimum(-3.0);
        row->setMaximum(7.0);
        row->setButton()->click();
        QCOMPARE(bounds(scales.left()), qMakePair(-3.0, 7.0));
        // One announcement for the whole step: filling in the two bounds and pressing "Set"
        // together count once.
        QCOMPARE(changed.count(), 1);
        QCOMPARE(setClicked.count(), 1);

        // Switched to automatic, the range is computed from the data again.
        row->autoButton()->click();
        QVERIFY(scales.left()->isAutoScale());
        QVERIFY(row->isAutomatic());
        QVERIFY(!row->minimumBox()->isEnabled());
        QCOMPARE(changed.count(), 2);
        // Only a difference from the fixed bounds is asked for, so how the automatic range is laid
        // around the data stays open here. The next check ties the row to whatever came out.
        QVERIFY(bounds(scales.left()) != qMakePair(-3.0, 7.0));
        QCOMPARE(row->maximum(), scales.left()->range().to());

        // A call from anything but a row is ignored.
        scales.modifier.slotValueChanged();
        scales.modifier.slotChangedAuto(false);
        QCOMPARE(changed.count(), 2);
    }

    void separateGraphsStretchBothScalesAndBack()
    {
        TwoScales scales;
        QSignalSpy changed(&scales.modifier, &Vtl15CwgrRangeModifier::signalRangeChanged);
        scales.modifier.setSeparateGraphs(true);
        QVERIFY(scales.modifier.isSeparateGraphs());
        // Both scales change, but listeners hear of it once.
        QCOMPARE(changed.count(), 1);
        QCOMPARE(bounds(scales.left()), qMakePair(-10.0, 10.0));
        QCOMPARE(bounds(scales.right()), qMakePair(0.0, 200.0));
        // The right scale was automatic. It has to be fixed while stretched, or the next
        // computation from the data would undo the stretch.
        QVERIFY(!scales.left()->isAutoScale());
        QVERIFY(!scales.right()->isAutoScale());
        QCOMPARE(scales.row(scales.right())->maximum(), 200.0);
        // Switching on again stretches nothing twice.
        scales.modifier.applySeparateGraphs(true);
        // A second stretch would start from a span of 20 and give -30..10.
        QCOMPARE(bounds(scales.left()), qMakePair(-10.0, 10.0));

        scales.modifier.setSeparateGraphs(false);
        QVERIFY(!scales.modifier.isSeparateGraphs());
        QCOMPARE(bounds(scales.left()), qMakePair(0.0, 10.0));
        // The bounds from before come back as they were, although the scale is automatic again:
        // computed from the data, the upper end would lie below 100.
        QCOMPARE(bounds(scales.right()), qMakePair(0.0, 100.0));
        QVERIFY(!scales.left()->isAutoScale());
        QVERIFY(scales.right()->isAutoScale());
        scales.modifier.applySeparateGraphs(false);
        // Taking half the span away a second time would give 5..10.
        QCOMPARE(bounds(scales.left()), qMakePair(0.0, 10.0));
    }

    void aSmallRangeSurvivesTheSeparateDisplay()
    {
        // Finer than the boxes' two decimals.
        TwoScales scales;
        scales.left()->setRange({0.001, 0.004});
        scales.modifier.applySeparateGraphs(true);
        // The span is 0.003, so the lower bound goes to 0.001 - 0.003 = -0.002. Read back from
        // boxes with two decimals, both bounds would be 0, so the stretch has to work on the
        // range's own values.
        QCOMPARE(bounds(scales.left()), qMakePair(-0.002, 0.004));
        scales.modifier.applySeparateGraphs(false);
        QCOMPARE(bounds(scales.left()), qMakePair(0.001, 0.004));
    }

    void oneRangeOnBothScalesIsStretchedOnce()
    {
        TwoScales scales;
        // Both scales now share one range. Stretched for the left and again for the right it would
        // end at -10..30, so the second scale has to be passed over.
        scales.commander.setSelectedRange(Bank_Right, scales.left());
        scales.modifier.applySeparateGraphs(true);
        QCOMPARE(bounds(scales.left()), qMakePair(-10.0, 10.0));
        scales.modifier.applySeparateGraphs(false);
        QCOMPARE(bounds(scales.left()), qMakePair(0.0, 10.0));
    }

    void editingARowEndsTheSeparateDisplay()
    {
        TwoScales scales;
        Vtl15CwgrRangeModifierPrivate* row = scales.row(scales.left());
        // "Set": the display ends, but the values typed into the row win.
        scales.modifier.applySeparateGraphs(true);
        QSignalSpy setClicked(&scales.modifier,
                              &Vtl15CwgrRangeModifier::signalSetRangeButtonClicked);
        row->setMinimum(-4.0);
        row->setMaximum(4.0);
        row->setButton()->click();
        QVERIFY(!scales.modifier.isSeparateGraphs());
        // Stretching back alone would leave 0..10 here, so the typed bounds have to be written
        // after the display has ended.
        QCOMPARE(bounds(scales.left()), qMakePair(-4.0, 4.0));
        // The right scale is automatic again and follows its data (5 to 80).
        QVERIFY(scales.right()->isAutoScale());
        // An upper end below 100 shows that the range was computed anew, unlike after a plain
        // switching off, which brings the old 0..100 back.
        QVERIFY(scales.right()->range().to() < 100.0);
        QVERIFY(scales.right()->range().to() >= 80.0);

        // The automatic toggle: the display ends and the row's range turns automatic.
        scales.modifier.applySeparateGraphs(true);
        // The spy still holds the click on "Set" from above. Cleared, it counts the toggle alone.
        setClicked.clear();
        Vtl15CwgrRangeModifierPrivate* rightRow = scales.row(scales.right());
        // The separate display has fixed the right scale, so this click turns automatic on. Had
        // the scale stayed automatic, the same click would turn it off.
        rightRow->autoButton()->click();
        QVERIFY(!scales.modifier.isSeparateGraphs());
        QCOMPARE(setClicked.count(), 1);
        QVERIFY(scales.right()->isAutoScale());
        QVERIFY(rightRow->isAutomatic());
    }

    void aLanguageChangeRetitles()
    {
        TwoScales scales;
        Vtl15CwgrRangeModifierPrivate* row = scales.row(scales.left());
        // The texts are blanked first, since they are right from the start and the checks below
        // would otherwise prove nothing.
        row->setButton()->setText(QString());
        row->label()->setText(QString());
        scales.modifier.setTitle(QString());
        QEvent change(QEvent::LanguageChange);
        QApplication::sendEvent(&scales.modifier, &change);
        QApplication::sendEvent(row, &change);
        QCOMPARE(scales.modifier.title(), QStringLiteral("Graph scale sets"));
        // The label gets the name of its range back, so the row has to know its range when the
        // event comes, not only its fixed texts.
        QCOMPARE(row->label()->text(), scales.left()->name());
        QCOMPARE(row->setButton()->text(), QStringLiteral("Set"));
        QCOMPARE(scales.modifier.minimumSizeHint(), QSize(100, 100));
    }
};

VTL_TEST_MAIN(TstVtl15CwgrRangeModifier)
#include "tst_vtl15cwgrrangemodifier.moc"
