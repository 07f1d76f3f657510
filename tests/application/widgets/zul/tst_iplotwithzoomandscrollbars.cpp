// ctest-labels: gui
// The plot frame of the live-plot component: its form, the zoom ladders and the zoom way, the
// world rectangle and the 64-bit scroll bars, and the three plot buttons.
#include "FakeBoundedPlotModel.h"
#include "FakeWaveform.h"
#include "IPlotWithZoomAndScrollBars.h"
#include "PlotScrollBar.h"
#include "Vtl15CegrGraph.h"
#include "Vtl15CegrLineDraw.h"
#include "Vtl15CmgrBoundedWaveform.h"
#include "Vtl15CmgrVerticalRange.h"
#include "Vtl15CmgrVerticalRangeCommander.h"
#include "Vtl15CwgeViewport.h"
#include "VtlTest.h"
#include "ZoomLadder.h"
#include "ZulCwmButton.h"

#include <QtGui/QMouseEvent>
#include <QtTest/QSignalSpy>
#include <QtTest/QtTest>
#include <QtWidgets/QGridLayout>

#include <memory>

using namespace Zul;
using Vtl15::Vtl15CmgeRect64;
using VtlTest::FakeBoundedPlotModel;

namespace {

using Points = QVector<QPair<qint64, double>>;

// Gives 101 points, x from 0 to 1000 in steps of 10 and y from 0 to 100; the x span is the scene
// width of 1000 that the tests below count on.
Points straightLine()
{
    Points points;
    for (int i = 0; i <= 100; ++i)
        points.append({qint64(i) * 10, double(i)});
    return points;
}

// Takes the edges themselves rather than a width and height, so the expected rectangles read like
// the scene's own bounds.
Vtl15CmgeRect64 corners(qint64 left, qint64 top, qint64 right, qint64 bottom)
{
    Vtl15CmgeRect64 rect;
    rect.setCoords(left, top, right, bottom);
    return rect;
}

// Delivers the event synchronously and straight to the widget, so its effects can be checked on
// the next line. The button argument is the one that changed, while buttons holds those still down
// after the event.
void sendMouse(QWidget* widget, QEvent::Type type, const QPointF& position, Qt::MouseButton button,
               Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers)
{
    QMouseEvent event(type, position, position, widget->mapToGlobal(position.toPoint()), button,
                      buttons, modifiers);
    QApplication::sendEvent(widget, &event);
}

// A rubber-band zoom (Shift-drag) over the middle of the viewport.
void rubberBand(QWidget* viewport)
{
    // The corners are fractions of the current size, so the band fits whatever the layout gives
    // the viewport; at 500 by 400 it would run from (200, 120) to (300, 240).
    const QPointF from(viewport->width() * 0.4, viewport->height() * 0.3);
    const QPointF to(viewport->width() * 0.6, viewport->height() * 0.6);
    sendMouse(viewport, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton,
              Qt::ShiftModifier);
    // A move changes no button, so it reports NoButton while the left one is still held; the
    // release below reports the reverse.
    sendMouse(viewport, QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton, Qt::ShiftModifier);
    sendMouse(viewport, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton,
              Qt::ShiftModifier);
}

// A shown frame over a graph with one line: the scene is 0 .. 1000 by 0 .. 100.
struct Fixture
{
    Fixture()
        : model(straightLine())
        , waveform(std::make_shared<Vtl15::Vtl15CmgrBoundedWaveform>())
        , graph(0, {0, 0}, Qt::white, Qt::black, false, [](bool) { return 1; })
    {
        waveform->setDataModel(&model);
        waveform->setDraw(&draw);
        waveform->setWaveformInfo(VtlTest::FakeWaveform::info(0, QStringLiteral("line")));
        graph.addWaveform(waveform);
        // Auto scaling is switched off before the range is set, so the scene height is exactly 100
        // and is not fitted to the data.
        Vtl15::Vtl15CmgrVerticalRange* range =
            graph.verticalRangeCommander()->selectedRange(Vtl15::Bank_Left);
        range->setAutoScale(false);
        range->setRange({0, 100});
        plot.resize(500, 400);
        plot.show();
        // Step 0.1 and factor 17 give both ladders 30 rungs, the numbers on which the expected
        // widths and heights below are based.
        plot.attachGraph(&graph, 0.1, 17);
    }
    // The order of the members matters: they are destroyed in reverse, so the plot goes before the
    // graph it shows, and the graph and waveform before the draw and model they hold by plain
    // pointer.
    FakeBoundedPlotModel model;
    Vtl15::Vtl15CegrLineDraw draw;
    std::shared_ptr<Vtl15::Vtl15CmgrBoundedWaveform> waveform;
    Vtl15::Vtl15CegrGraph graph;
    ZulCwpPlot plot;

    Vtl15::Vtl15CwgeViewport* viewport() { return plot.viewport(); }
    // The plot's own buttons are filed under axis 1 without the scroll bar flag; an action without
    // a button gives null.
    QAbstractButton* button(quint8 action)
    {
        return plot.buttons().value(PlotButtonKey(1, action));
    }
};

} // namespace

// The class has no members: each test makes its own frame, ladder or bar, so no zoom state passes
// from one test to the next.
class TstIPlotWithZoomAndScrollBars : public QObject
{
    Q_OBJECT

private slots:
    void formPlacesTheViewportAndTheBars()
    {
        ZulCwpPlot plot;
        QCOMPARE(plot.objectName(), QString("Zul__IPlotWithZoomAndScrollBars"));
        auto* grid = plot.findChild<QGridLayout*>(QStringLiteral("gridLayout"));
        QVERIFY(grid);
        QCOMPARE(grid->spacing(), 0);
        QCOMPARE(grid->contentsMargins(), QMargins());
        QCOMPARE(plot.viewport()->objectName(), QString("viewport"));
        QCOMPARE(plot.viewport()->sizePolicy().horizontalStretch(), 5);
        QCOMPARE(plot.viewport()->sizePolicy().verticalStretch(), 0);
        // Returns row, column, row span and column span; a widget missing from the grid would
        // leave the values at -1 and fail the comparison.
        const auto cell = [grid](QWidget* widget) {
            int row = -1, column = -1, rows = -1, columns = -1;
            grid->getItemPosition(grid->indexOf(widget), &row, &column, &rows, &columns);
            return QVector<int>{row, column, rows, columns};
        };
        QCOMPARE(grid->count(), 3);
        // The viewport and the vertical bar share cell (0, 0), the viewport spanning two columns,
        // so the bar lies over its edge instead of taking width from it.
        QCOMPARE(cell(plot.viewport()), (QVector<int>{0, 0, 1, 2}));
        QCOMPARE(cell(plot.verticalScrollBar()), (QVector<int>{0, 0, 1, 1}));
        QCOMPARE(cell(plot.horizontalScrollBar()), (QVector<int>{1, 1, 1, 3}));
        QCOMPARE(plot.verticalScrollBar()->orientation(), Qt::Vertical);
        QCOMPARE(plot.horizontalScrollBar()->orientation(), Qt::Horizontal);
        QVERIFY(plot.verticalScrollBar()->styleSheet().startsWith("QScrollBar:vertical"));
        QVERIFY(plot.verticalScrollBar()->styleSheet().contains(
            ":/qss/resources/images/qss/scrollbarvertical/scrollbar_horizontal_arrow_up.png"));
        QVERIFY(plot.horizontalScrollBar()->styleSheet().isEmpty());
        QVERIFY(!plot.viewport()->isZoomMode());
        // The ladders exist only once a graph is attached, so code that runs before that has to
        // expect null.
        QVERIFY(!plot.ladder(1) && !plot.ladder(2));
        QCOMPARE(plot.worldRect(), Vtl15CmgeRect64());
    }

    void ladders_data()
    {
        QTest::addColumn<qint64>("extent");
        QTest::addColumn<double>("step");
        QTest::addColumn<double>("factor");
        QTest::addColumn<QVector<qint64>>("rungs");
        // Each rung is the extent divided once more by 1 + step: 1000, 500, 250, 125, then 62.5
        // rounded up to 63. The next, 31.25, would be below 1000 / 17, about 58.8, so the ladder
        // ends.
        QTest::newRow("doubling, halves up")
            << qint64(1000) << 1.0 << 17.0 << QVector<qint64>{1000, 500, 250, 125, 63};
        // Such steps can never lead down to the smallest extent: 0 repeats the same extent, -0.5
        // doubles it at each rung and -1 makes the divisor zero. The expected result is an empty
        // ladder.
        QTest::newRow("step 0") << qint64(1000) << 0.0 << 17.0 << QVector<qint64>{};
        QTest::newRow("negative step") << qint64(1000) << -0.5 << 17.0 << QVector<qint64>{};
        QTest::newRow("step -1") << qint64(1000) << -1.0 << 17.0 << QVector<qint64>{};
        // With factor 1 the smallest extent equals the full one, which leaves nothing to zoom; not
        // even the first rung is expected.
        QTest::newRow("factor 1") << qint64(1000) << 0.1 << 1.0 << QVector<qint64>{};
    }
    void ladders()
    {
        QFETCH(qint64, extent);
        QFETCH(double, step);
        QFETCH(double, factor);
        ZoomLadder ladder;
        ladder.build(extent, step, factor);
        QTEST(ladder.extents(), "rungs");
        QCOMPARE(ladder.index(), 0);
        // An empty ladder reports index 0 and extent 0, so callers can ask for the current rung
        // without testing the size first.
        QCOMPARE(ladder.current(), ladder.extents().value(0, 0));
    }

    void ladderOfTheLivePlotHasThirtyRungs()
    {
        ZoomLadder ladder;
        ladder.build(1000, 0.1, 17);
        // 1.1 to the 29th is about 15.9, still within 17, and to the 30th about 17.4, beyond it;
        // so there are 29 steps below the full extent, and the last is 1000 / 15.9, or 63.
        QCOMPARE(ladder.size(), 30);
        QCOMPARE(ladder.extents().at(1), qint64(909));
        QCOMPARE(ladder.last(), qint64(63));
        ladder.stepOut();
        QCOMPARE(ladder.index(), 0);
        // Only 29 steps are possible, so the remaining ones must leave the index on the last rung
        // rather than run past the end.
        for (int i = 0; i < 40; ++i)
            ladder.stepIn();
        QCOMPARE(ladder.index(), 29);
        QCOMPARE(ladder.current(), qint64(63));
    }

    void buttonKeysPackAxisActionAndFlag_data()
    {
        QTest::addColumn<int>("axis");
        QTest::addColumn<int>("action");
        QTest::addColumn<bool>("scrollBar");
        QTest::addColumn<int>("code");
        // The axis takes the lowest three bits, the action the next three and the scroll bar flag
        // the bit above: 1 + 4 * 8 = 33 here, and 7 + 7 * 8 + 64 = 127 in the last row.
        QTest::newRow("close") << 1 << 4 << false << 33;
        QTest::newRow("zoom mode") << 1 << 0 << false << 1;
        QTest::newRow("zoom back") << 1 << 1 << false << 9;
        QTest::newRow("all bits") << 7 << 7 << true << 127;
    }
    void buttonKeysPackAxisActionAndFlag()
    {
        QFETCH(int, axis);
        QFETCH(int, action);
        QFETCH(bool, scrollBar);
        const PlotButtonKey key(quint8(axis), quint8(action), scrollBar);
        QTEST(int(key.code()), "code");
        QCOMPARE(int(key.axis()), axis);
        QCOMPARE(int(key.action()), action);
        QCOMPARE(key.scrollBar(), scrollBar);
    }

    void scrollBarScalesWideRanges_data()
    {
        QTest::addColumn<qint64>("minimum");
        QTest::addColumn<qint64>("maximum");
        QTest::addColumn<bool>("scaled");
        QTest::addColumn<qint64>("position");
        QTest::addColumn<int>("slider");
        QTest::addColumn<qint64>("back");
        // One more than the largest int, which is the type QScrollBar uses for its range and
        // value.
        const qint64 two31 = qint64(1) << 31;
        QTest::newRow("2^31 - 1") << qint64(0) << two31 - 1 << false << qint64(123456789)
                                  << 123456789 << qint64(123456789);
        // From a span of 2^31 on, one slider step stands for 1000 units: 123456789 becomes 123456
        // and comes back as 123456000, so up to 999 units are lost.
        QTest::newRow("2^31") << qint64(0) << two31 << true << qint64(123456789) << 123456
                              << qint64(123456000);
        // The size of the span decides about scaling, not its sign. The origin is the given
        // minimum even when it is the larger end: 5999 beyond it is slider 5, which is 5000 beyond
        // it on the way back.
        QTest::newRow("reversed") << two31 << qint64(0) << true << two31 + 5999 << 5
                                  << two31 + 5000;
        // The origin is subtracted before dividing, so the slider value stays small for huge
        // positions: 1999 past the origin is slider 1, which reads back as 1000 past it.
        QTest::newRow("nanoseconds of a day, offset")
            << qint64(1700000000000000000) << qint64(1700086400000000000) << true
            << qint64(1700000000000001999) << 1 << qint64(1700000000000001000);
        // Integer division gives -1 for -1999 / 1000, where rounding down would give -2 and read
        // back as -2000.
        QTest::newRow("negative offset truncates toward zero")
            << qint64(0) << two31 << true << qint64(-1999) << -1 << qint64(-1000);
    }
    void scrollBarScalesWideRanges()
    {
        QFETCH(qint64, minimum);
        QFETCH(qint64, maximum);
        QFETCH(qint64, position);
        PlotScrollBar bar;
        bar.setRange64(minimum, maximum);
        QTEST(bar.isScaled(), "scaled");
        QCOMPARE(bar.origin(), minimum);
        QTEST(bar.toSlider(position), "slider");
        QFETCH(int, slider);
        QTEST(bar.fromSlider(slider), "back");
        // A scroll bar clamps its value to its range, so the range is first widened to hold the
        // position, such as -1999 below a minimum of 0. The expected value shows that origin and
        // scale must stay as setRange64 left them: -1000, not -1999.
        bar.setMinimum64(qMin(minimum, position));
        bar.setMaximum64(qMax(maximum, position));
        bar.setValue64(position);
        QTEST(bar.value64(), "back");
    }

    void scrollBarLengthsIgnoreTheOrigin()
    {
        PlotScrollBar bar;
        bar.setRange64(5000, 5000 + (qint64(1) << 32));
        // A page step is a length, so it is only divided: 7999 / 1000 is 7. Taking off the origin
        // of 5000 as for a position would give 2.
        bar.setPageStep64(7999);
        QCOMPARE(bar.pageStep(), 7);
        QCOMPARE(bar.pageStep64(), qint64(7000));
    }

    void attachingBuildsLaddersAndTheWorld()
    {
        Fixture f;
        QCOMPARE(f.plot.ladder(1)->size(), 30);
        QCOMPARE(f.plot.ladder(2)->size(), 30);
        QCOMPARE(f.plot.ladder(1)->current(), qint64(1000));
        QCOMPARE(f.plot.ladder(2)->current(), qint64(100));
        // The last rungs become the viewport's limits, so a rubber band and the zoom steps share
        // the same smallest view; 100 / 15.9 is 6.3, hence 6 for the height.
        QCOMPARE(f.viewport()->smallestWidth(), qint64(63));
        QCOMPARE(f.viewport()->smallestHeight(), qint64(6));
        QCOMPARE(f.plot.worldRect(), corners(0, 0, 1000, 100));
        QCOMPARE(f.plot.horizontalScrollBar()->minimum64(), qint64(0));
        // The bar's range is the world width less the visible width, so with everything in view
        // there is nothing to scroll, and the page step is the whole width.
        QCOMPARE(f.plot.horizontalScrollBar()->maximum64(), qint64(0));
        QCOMPARE(f.plot.horizontalScrollBar()->pageStep64(), qint64(1000));
    }

    // A graph without data has no world: the bars span nothing and moving them moves nothing.
    void aGraphWithoutDataHasNoWorld()
    {
        Fixture f;
        Vtl15::Vtl15CegrGraph empty(0, {0, 0}, Qt::white, Qt::black, false, [](bool) { return 1; });
        // Attached over the fixture's graph, so the world of 1000 by 100 and its bar ranges have
        // to be cleared, not merely left unset.
        f.plot.attachGraph(&empty, 0.1, 17);
        QVERIFY(f.plot.worldRect().isEmpty());
        for (PlotScrollBar* bar : {f.plot.horizontalScrollBar(), f.plot.verticalScrollBar()}) {
            QCOMPARE(bar->minimum64(), qint64(0));
            QCOMPARE(bar->maximum64(), qint64(0));
            QCOMPARE(bar->pageStep64(), qint64(0));
        }
        // Taken after the attach, so the comparison below sees only what moving the bars does.
        const Vtl15CmgeRect64 shown = f.viewport()->visibleSceneRect();
        f.plot.horizontalScrollBar()->setValue(f.plot.horizontalScrollBar()->maximum());
        f.plot.verticalScrollBar()->setValue(f.plot.verticalScrollBar()->maximum());
        QCOMPARE(f.viewport()->visibleSceneRect(), shown);
    }

    void zoomWayActsOnTheFirstFlag_data()
    {
        QTest::addColumn<int>("zoomWay");
        QTest::addColumn<qint64>("width");
        QTest::addColumn<qint64>("height");
        // The flags are 1 for vertical in, 2 for vertical out, 4 for horizontal in and 8 for
        // horizontal out. One rung in gives 1000 / 1.1 = 909 for the width and 100 / 1.1 = 91 for
        // the height.
        QTest::newRow("horizontal in") << 4 << qint64(909) << qint64(100);
        QTest::newRow("horizontal out at the widest") << 8 << qint64(1000) << qint64(100);
        QTest::newRow("vertical in") << 1 << qint64(1000) << qint64(91);
        // 5 is 4 + 1, yet only the width changes: one signal makes one step, and horizontal in is
        // tested before vertical in.
        QTest::newRow("horizontal and vertical in") << 5 << qint64(909) << qint64(100);
        // 3 is 1 + 2: in wins over out, so the height goes down one rung instead of the two steps
        // cancelling each other.
        QTest::newRow("vertical in and out") << 3 << qint64(1000) << qint64(91);
        QTest::newRow("none") << 0 << qint64(1000) << qint64(100);
    }
    void zoomWayActsOnTheFirstFlag()
    {
        QFETCH(int, zoomWay);
        Fixture f;
        // Emitted on the viewport's behalf, so the test covers the frame's reaction without a real
        // gesture.
        emit f.viewport()->signalZoomWayChanged(uchar(zoomWay));
        QTEST(f.viewport()->visibleWidth(), "width");
        QTEST(f.viewport()->visibleHeight(), "height");
    }

    void zoomStepsStopAtTheLadderEnds()
    {
        Fixture f;
        f.plot.zoomOutHorizontally();
        QCOMPARE(f.viewport()->visibleWidth(), qint64(1000));
        // Goes from rung 0 to the last, rung 29; the extra step after the loop must change neither
        // the width nor the index.
        for (int i = 0; i < 29; ++i)
            f.plot.zoomInHorizontally();
        QCOMPARE(f.viewport()->visibleWidth(), qint64(63));
        f.plot.zoomInHorizontally();
        QCOMPARE(f.viewport()->visibleWidth(), qint64(63));
        QCOMPARE(f.plot.ladder(1)->index(), 29);
        f.plot.zoomOutVertically();
        QCOMPARE(f.plot.ladder(2)->index(), 0);
        QCOMPARE(f.viewport()->visibleHeight(), qint64(100));
    }

    void scrollBarsPanTheZoomedView()
    {
        Fixture f;
        f.plot.zoomInHorizontally();
        PlotScrollBar* horizontal = f.plot.horizontalScrollBar();
        // 1000 - 909 = 91 is how far the left edge can move, so at the bar's maximum the right
        // edge lands exactly on 1000.
        QCOMPARE(horizontal->maximum64(), qint64(91));
        QCOMPARE(horizontal->pageStep64(), qint64(909));
        // The bar follows the view without moving it.
        const qint64 left = f.viewport()->visibleSceneRect().left();
        QCOMPARE(horizontal->value64(), left);
        horizontal->setValue(horizontal->maximum());
        QCOMPARE(f.viewport()->visibleSceneRect().left(), qint64(91));
        QCOMPARE(f.viewport()->visibleSceneRect().right(), qint64(1000));
        horizontal->setValue(horizontal->minimum());
        QCOMPARE(f.viewport()->visibleSceneRect().left(), qint64(0));

        f.plot.zoomInVertically();
        PlotScrollBar* vertical = f.plot.verticalScrollBar();
        QCOMPARE(vertical->maximum64(), qint64(9));
        QCOMPARE(vertical->pageStep64(), qint64(91));
        // The vertical bar runs against the scene: its minimum shows 9 to 100, the high end of the
        // values, and its maximum 0 to 91. Swapping the direction would turn scrolling upside
        // down.
        vertical->setValue(vertical->minimum());
        QCOMPARE(f.viewport()->visibleSceneRect().bottom(), qint64(100));
        vertical->setValue(vertical->maximum());
        QCOMPARE(f.viewport()->visibleSceneRect().top(), qint64(0));
        QCOMPARE(f.viewport()->visibleHeight(), qint64(91));
    }

    void zoomedPlotKeepsItsWorld()
    {
        Fixture f;
        // The band is measured from the viewport's size and sent as mouse events, so the window
        // has to be on screen with its layout done first.
        QVERIFY(QTest::qWaitForWindowExposed(&f.plot));
        rubberBand(f.viewport());
        QVERIFY(f.viewport()->canZoomBack());
        QVERIFY(f.viewport()->visibleWidth() < 1000);
        // Both signals make the frame look at the scene again. While a rubber-band zoom is active
        // it must keep the full world; taking the zoomed part instead would leave the bars unable
        // to reach the rest.
        emit f.viewport()->signalSceneDataChanged(&f.graph);
        emit f.viewport()->signalViewportBoundChanged();
        QCOMPARE(f.plot.worldRect(), corners(0, 0, 1000, 100));
        // A ladder away from its first rung keeps the world too.
        f.viewport()->zoomBack(true);
        // The rubber-band history is empty again here, so only the vertical ladder, now on rung 1,
        // tells the frame that the plot is zoomed.
        f.plot.zoomInVertically();
        emit f.viewport()->signalSceneChanged(&f.graph);
        QCOMPARE(f.plot.worldRect(), corners(0, 0, 1000, 100));
    }

    void zoomBackButtonFollowsTheZoomHistory()
    {
        Fixture f;
        QVERIFY(QTest::qWaitForWindowExposed(&f.plot));
        QAbstractButton* back = f.button(PlotButtonKey::kActionZoomBack);
        QAbstractButton* mode = f.button(PlotButtonKey::kActionZoomMode);
        QVERIFY(!back->isEnabled());
        // The button and the viewport's zoom mode move together in both directions: a click
        // switches the mode on, and a finished band switches it off and releases the button.
        mode->click();
        QVERIFY(mode->isChecked());
        QVERIFY(f.viewport()->isZoomMode());
        rubberBand(f.viewport());
        QVERIFY(back->isEnabled());
        QVERIFY(!mode->isChecked());
        QVERIFY(!f.viewport()->isZoomMode());
        // Puts a second view on the history, so the first click on the back button has to leave it
        // enabled and only the second one disables it.
        rubberBand(f.viewport());
        back->click();
        QVERIFY(back->isEnabled());
        back->click();
        QVERIFY(!back->isEnabled());
        QCOMPARE(f.viewport()->visibleSceneRect(), corners(0, 0, 1000, 100));
    }

    void heldZoomBackReturnsToTheFirstView()
    {
        Fixture f;
        QVERIFY(QTest::qWaitForWindowExposed(&f.plot));
        rubberBand(f.viewport());
        rubberBand(f.viewport());
        QAbstractButton* back = f.button(PlotButtonKey::kActionZoomBack);
        // Emitting the signal replaces holding the button down for real. One long press must drop
        // both stored views, where a click drops one.
        emit static_cast<ZulCwmButton*>(back)->signalPressedLonger();
        QVERIFY(!f.viewport()->canZoomBack());
        QVERIFY(!back->isEnabled());
        QCOMPARE(f.viewport()->visibleSceneRect(), corners(0, 0, 1000, 100));
    }

    void plotButtonsAreParentlessPictureButtons()
    {
        ZulCwpPlot plot;
        const QList<PlotButtonKey> keys = plot.buttons().keys();
        // The keys come sorted, by action within the axis, so the list is zoom mode, zoom back,
        // close, with codes 1, 9 and 33.
        QCOMPARE(
            keys,
            (QList<PlotButtonKey>{PlotButtonKey(1, 0), PlotButtonKey(1, 1), PlotButtonKey(1, 4)}));
        const auto* close = qobject_cast<ZulCwmButton*>(plot.buttons().value(PlotButtonKey(1, 4)));
        const auto* mode = qobject_cast<ZulCwmButton*>(plot.buttons().value(PlotButtonKey(1, 0)));
        QVERIFY(close && mode);
        QVERIFY(close->flag() && !close->isCheckable());
        QVERIFY(!mode->flag() && mode->isCheckable());
        // Zoom back needs the hold button's type, since it answers a long press as well as a
        // click.
        QVERIFY(qobject_cast<ZulCwpLivePlotHoldButton*>(plot.buttons().value(PlotButtonKey(1, 1))));
        // Without a parent the buttons are free to be placed in the embedder's own layout, but Qt
        // will not delete them, so the frame has to free those nobody took.
        for (QAbstractButton* button : plot.buttons())
            QVERIFY(!button->parent());
    }

    // Buttons the embedder placed belong to their new parent; the others go with the frame.
    void destroyedFrameFreesOnlyItsUnplacedButtons()
    {
        // Declared outside the inner block so that it outlives the frame and still owns the placed
        // button when that is checked.
        QWidget toolbar;
        // A QPointer turns null when its object is deleted, which lets the test ask safely whether
        // each button survived the frame.
        QPointer<QAbstractButton> placed;
        QPointer<QAbstractButton> unplaced;
        {
            ZulCwpPlot plot;
            placed = plot.buttons().value(PlotButtonKey(1, 0));
            unplaced = plot.buttons().value(PlotButtonKey(1, 4));
            // Giving the button a parent is what hands it over: from here the toolbar deletes it,
            // and the frame's destructor must leave it alone to avoid deleting it twice.
            placed->setParent(&toolbar);
        }
        QVERIFY(placed);
        QVERIFY(!unplaced);
        // The placed button no longer reaches the destroyed frame.
        placed->click();
    }
};

VTL_TEST_MAIN(TstIPlotWithZoomAndScrollBars)
#include "tst_iplotwithzoomandscrollbars.moc"
