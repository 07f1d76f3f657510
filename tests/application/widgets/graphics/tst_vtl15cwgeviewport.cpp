// ctest-labels: gui
// The viewport: the visible part of a graph, panning, rubber-band zoom and zoom back, spans,
// wheel reports, scale and marker picking, following the graph's waveform changes, painting.
#include "FakeBoundedPlotModel.h"
#include "FakeWaveform.h"
#include "Vtl15CegrGraph.h"
#include "Vtl15CegrLineDraw.h"
#include "Vtl15CmgZoom.h"
#include "Vtl15CmgrBoundedWaveform.h"
#include "Vtl15CmgrMarker.h"
#include "Vtl15CmgrVerticalRange.h"
#include "Vtl15CmgrVerticalRangeCommander.h"
#include "Vtl15CpcWaveformInfo.h"
#include "Vtl15CwgeViewport.h"
#include "VtlTest.h"

#include <QtGui/QMouseEvent>
#include <QtGui/QTouchDevice>
#include <QtGui/QWheelEvent>
#include <QtTest/QSignalSpy>
#include <QtTest/QtTest>
#include <QtWidgets/QGesture>
#include <QtWidgets/QGestureEvent>

#include <memory>

using namespace Vtl15;
using VtlTest::FakeBoundedPlotModel;

namespace {

using Points = QVector<QPair<qint64, double>>;

// A point every 10 units on the line from (0, 0) to (1000, 100).
Points straightLine()
{
    // The value is a tenth of the position, so expected points can be worked out by hand: position
    // 500 has value 50. The loop includes i = 100, which gives 101 points; without the last one
    // the scene would end at 990.
    Points points;
    for (int i = 0; i <= 100; ++i)
        points.append({qint64(i) * 10, double(i)});
    return points;
}

// A flat line at the value, a point every 10 units from 0 to 1000.
Points flatLine(double value)
{
    // Same positions as the straight line, so waveforms built from both kinds of data share their
    // sample times and a marker can change waveform without changing its time.
    Points points;
    for (int i = 0; i <= 100; ++i)
        points.append({qint64(i) * 10, value});
    return points;
}

// A line over its points; the default one makes the scene 0 .. 1000 by 0 .. 100.
struct Line
{
    // The waveform is handed the addresses of this object's own model and draw, so a Line has to
    // stay where it was built and outlive whatever still draws or reads the waveform. A copy would
    // carry a waveform that points into the first object.
    explicit Line(Points points = straightLine())
        : model(std::move(points))
        , waveform(std::make_shared<Vtl15CmgrBoundedWaveform>())
        , info(VtlTest::FakeWaveform::info(0, QStringLiteral("line")))
    {
        waveform->setDataModel(&model);
        waveform->setDraw(&draw);
        waveform->setWaveformInfo(info);
    }
    FakeBoundedPlotModel model;
    Vtl15CegrLineDraw draw;
    std::shared_ptr<Vtl15CmgrBoundedWaveform> waveform;
    QSharedPointer<Vtl15CpcWaveformInfo> info;
};

// Delivers one mouse event synchronously, so a check can follow directly on the call. The same
// position is passed as widget and window position, which holds because the tested viewports are
// top-level windows. As in Qt, buttons is the state after the event: a press includes its button,
// a release no longer does, and a move has no button of its own.
void sendMouse(QWidget* widget, QEvent::Type type, const QPointF& position, Qt::MouseButton button,
               Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QMouseEvent event(type, position, position, widget->mapToGlobal(position.toPoint()), button,
                      buttons, modifiers);
    QApplication::sendEvent(widget, &event);
}

// A drag is one press, one move straight to the target and one release, so a test that counts
// signals sees the effect of a single move. The modifier is held through all three events; it
// decides what the drag does: Control pans, Shift draws the rubber band.
void drag(QWidget* widget, const QPointF& from, const QPointF& to, Qt::KeyboardModifiers modifiers)
{
    sendMouse(widget, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton, modifiers);
    sendMouse(widget, QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton, modifiers);
    sendMouse(widget, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton, modifiers);
}

// The delta goes into the vertical angle delta and the pixel delta stays null, like a plain mouse
// wheel; 120 is one notch in Qt's units. A delta of 0 is still sent as an event.
void sendWheel(QWidget* widget, const QPointF& position, int delta)
{
    QWheelEvent wheel(position, widget->mapToGlobal(position.toPoint()), QPoint(), QPoint(0, delta),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &wheel);
}

// Takes edges, not a size. In the expected views the right edge minus the left is the width: a
// view 1000 wide moved to -7 ends at 993. The top edge holds the lowest value, so corners(100, 0,
// 600, 50) shows values 0 to 50 although 0 is drawn at the bottom of the plot.
Vtl15CmgeRect64 corners(qint64 left, qint64 top, qint64 right, qint64 bottom)
{
    Vtl15CmgeRect64 rect;
    rect.setCoords(left, top, right, bottom);
    return rect;
}

} // namespace

// Qt Test runs each private slot as a test; a slot ending in _data fills the table for the slot of
// the same name, which then runs once per row. Every test builds its own graph and viewport, so
// zoom history, markers and selection do not carry over from one test or row to the next.
class TstVtl15CwgeViewport : public QObject
{
    Q_OBJECT

private:
    // A shown 400 x 300 viewport on a graph with one line; the plot area is 60, 20, 280 x 230.
    struct Fixture
    {
        // The waveform is added and the range fixed before setScene, so the viewport starts on the
        // whole 0 .. 1000 by 0 .. 100. With a plot of 280 x 230 px, one pixel is 1000 / 280, about
        // 3.57 units across, and 100 / 230, about 0.43 values up. show() does not wait for the
        // window; tests that depend on it wait for the exposure themselves.
        Fixture()
            : graph(0, {0, 0}, Qt::white, Qt::black, false, [](bool) { return 1; })
        {
            graph.addWaveform(line.waveform);
            // The line's values fill the plot's height: its scale is fixed to 0 .. 100 by hand
            // (a range that follows the data widens it to round steps).
            Vtl15CmgrVerticalRange* range =
                graph.verticalRangeCommander()->selectedRange(Bank_Left);
            range->setAutoScale(false);
            range->setRange({0, 100});
            viewport.resize(400, 300);
            viewport.setScene(&graph, PlotType(7));
            viewport.show();
        }
        // The order of these three members matters. They are destroyed in reverse: first the
        // viewport that shows the graph, then the graph that uses the waveform, and last the line
        // with the model and draw the waveform points to.
        Line line;
        Vtl15CegrGraph graph;
        Vtl15CwgeViewport viewport;
    };

private slots:
    // Runs the input paths on a viewport that was never given a scene: the device rectangle still
    // follows the widget, while press, Control-move and zoom back must leave everything as it was.
    void withoutSceneNothingHappens()
    {
        Vtl15CwgeViewport viewport;
        viewport.resize(200, 100);
        viewport.show();
        QVERIFY(QTest::qWaitForWindowExposed(&viewport));
        QCOMPARE(viewport.coordinateMatrix().deviceRect(), QRectF(0, 0, 200, 100));
        sendMouse(&viewport, QEvent::MouseButtonPress, {50, 50}, Qt::LeftButton, Qt::LeftButton);
        QVERIFY(!viewport.isInteractionEnabled());
        // The spy is created after the press, so it covers just the Control-move, which would pan
        // if there were a scene.
        QSignalSpy data(&viewport, &Vtl15CwgeViewport::signalSceneDataChanged);
        sendMouse(&viewport, QEvent::MouseMove, {80, 50}, Qt::NoButton, Qt::LeftButton,
                  Qt::ControlModifier);
        QCOMPARE(data.count(), 0);
        viewport.zoomBack(false);
        QVERIFY(!viewport.canZoomBack());
        // -1 stands for no selected marker; valid indexes start at 0.
        QCOMPARE(viewport.selectedMarker(), -1);
    }

    // Setting the scene shows its full extent, reports the change once, and hands the graph a
    // pointer to the first of the viewport's own markers.
    void aSceneIsShownWhole()
    {
        QObject owner;
        Line line;
        Vtl15CegrGraph graph(0, {0, 0}, Qt::white, Qt::black, false, {});
        graph.addWaveform(line.waveform);
        Vtl15CwgeViewport viewport;
        // The signal is named by a string, so its signature is matched at run time: if a parameter
        // type is renamed, the spy becomes invalid and counts nothing instead of failing to
        // compile.
        QSignalSpy changed(&viewport, SIGNAL(signalSceneChanged(Vtl15IegeScene*, PlotType)));
        viewport.setScene(&graph, PlotType(7));
        // Setting the same scene with the same type again must be ignored, which is why the count
        // below is 1 and not 2.
        viewport.setScene(&graph, PlotType(7));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.first().at(1).value<PlotType>(), PlotType(7));
        QCOMPARE(viewport.visibleSceneRect(), corners(0, 0, 1000, 100));
        QCOMPARE(graph.viewMarkers(), &viewport.viewMarker(0));
        // A destroyed scene leaves the viewport empty.
        {
            Vtl15CegrGraph other(0, {0, 0}, Qt::white, Qt::black, false, {});
            viewport.setScene(&other);
        }
        // The graph from the inner block is already gone here while the viewport lives on, so
        // scene() has to be null and not a dangling pointer.
        QVERIFY(!viewport.scene());
    }

    // The margins around the plot are fixed in pixels: 60 left and right, 20 above, 50 below. At
    // 800 x 600 this leaves 800 - 120 = 680 by 600 - 70 = 530. The minimap rectangle is the
    // graph's answer for the new widget size.
    void resizeFollowsTheWidget()
    {
        Fixture f;
        QVERIFY(QTest::qWaitForWindowExposed(&f.viewport));
        // Created after the window is exposed, so that resizes belonging to the first showing are
        // not counted.
        QSignalSpy bound(&f.viewport, &Vtl15CwgeViewport::signalViewportBoundChanged);
        f.graph.setMinimapCorner(2);
        f.viewport.resize(800, 600);
        QCOMPARE(bound.count(), 1);
        QCOMPARE(f.viewport.coordinateMatrix().deviceRect(), QRectF(0, 0, 800, 600));
        QCOMPARE(f.viewport.minimapRect(), f.graph.minimapRect(QSize(800, 600)));
        QCOMPARE(f.viewport.plotArea(), QRectF(60, 20, 680, 530));
    }

    void horizontalSpans_data()
    {
        // The anchor is the share of the visible width that keeps its place: 0 is the left edge, 1
        // the right. The new left edge is left + old width x anchor - new width x anchor. About
        // the right edge, 0 + 1000 - 200 gives 800.
        QTest::addColumn<qint64>("width");
        QTest::addColumn<double>("anchor");
        QTest::addColumn<qint64>("left");
        QTest::addColumn<qint64>("right");
        QTest::newRow("about the middle") << qint64(500) << 0.5 << qint64(250) << qint64(750);
        QTest::newRow("about the left edge") << qint64(200) << 0.0 << qint64(0) << qint64(200);
        // NaN means no anchor: the left edge stays and only the right one moves.
        QTest::newRow("NaN keeps the left") << qint64(300) << qQNaN() << qint64(0) << qint64(300);
        QTest::newRow("zero becomes one") << qint64(0) << 0.0 << qint64(0) << qint64(1);
        // A width beyond the scene is limited to the scene's 1000 units; at the other end, zero
        // and negative widths become 1, so the view never gets empty.
        QTest::newRow("cut to the scene") << qint64(5000) << 0.5 << qint64(0) << qint64(1000);
        QTest::newRow("below zero becomes one") << qint64(-5) << 0.0 << qint64(0) << qint64(1);
        QTest::newRow("about the right edge") << qint64(200) << 1.0 << qint64(800) << qint64(1000);
        // 0 + 1000 x 0.5 - 333 x 0.5, each product cut toward zero.
        QTest::newRow("products are cut") << qint64(333) << 0.5 << qint64(334) << qint64(667);
    }
    // Each row starts from the whole scene, 0 .. 1000. A horizontal span must leave the vertical
    // edges alone, hence the fixed 0 and 100 at the end.
    void horizontalSpans()
    {
        Fixture f;
        QFETCH(qint64, width);
        QFETCH(double, anchor);
        f.viewport.setHorizontalSpan(width, anchor);
        QTEST(f.viewport.visibleSceneRect().left(), "left");
        QTEST(f.viewport.visibleSceneRect().right(), "right");
        QCOMPARE(f.viewport.visibleSceneRect().top(), qint64(0));
        QCOMPARE(f.viewport.visibleSceneRect().bottom(), qint64(100));
    }

    // From a view already narrowed and moved: the anchored point stays, the left edge stays
    // within the scene for the new width.
    void spansFromAMovedView_data()
    {
        QTest::addColumn<qint64>("startLeft");
        QTest::addColumn<qint64>("startWidth");
        QTest::addColumn<qint64>("width");
        QTest::addColumn<double>("anchor");
        QTest::addColumn<qint64>("left");
        QTest::addColumn<qint64>("right");
        // Anchored at its left edge the view would become 900 .. 1100; it is moved back to 1000 -
        // 200 = 800 so that it keeps the requested width and ends with the scene.
        QTest::newRow("wider at the end stops at the end")
            << qint64(900) << qint64(100) << qint64(200) << 0.0 << qint64(800) << qint64(1000);
        // 200 + 100 x 0.3 - 33 x 0.3 (9.9 cut to 9).
        QTest::newRow("anchor inside a moved view")
            << qint64(200) << qint64(100) << qint64(33) << 0.3 << qint64(221) << qint64(254);
        // 200 + 100 - 50 gives 250, so the right edge stays at 300.
        QTest::newRow("narrower about the right edge")
            << qint64(200) << qint64(100) << qint64(50) << 1.0 << qint64(250) << qint64(300);
    }
    // The span is set first with NaN, which leaves the left edge at 0, and the scroll then moves
    // the view without changing its width. The spy is created after this preparation: changing the
    // span must not emit signalSceneDataChanged, unlike a pan by mouse.
    void spansFromAMovedView()
    {
        Fixture f;
        QFETCH(qint64, startLeft);
        QFETCH(qint64, startWidth);
        QFETCH(qint64, width);
        QFETCH(double, anchor);
        f.viewport.setHorizontalSpan(startWidth, qQNaN());
        f.viewport.scrollToLeft(startLeft);
        QSignalSpy data(&f.viewport, &Vtl15CwgeViewport::signalSceneDataChanged);
        f.viewport.setHorizontalSpan(width, anchor);
        QTEST(f.viewport.visibleSceneRect().left(), "left");
        QTEST(f.viewport.visibleSceneRect().right(), "right");
        QCOMPARE(data.count(), 0);
    }

    // The vertical span follows the same rule as the horizontal one: 0 + 100 x 0.5 - 50 x 0.5
    // gives 25.
    void verticalSpanKeepsTheAnchor()
    {
        Fixture f;
        f.viewport.setVerticalSpan(50, 0.5);
        QCOMPARE(f.viewport.visibleSceneRect().top(), qint64(25));
        QCOMPARE(f.viewport.visibleHeight(), qint64(50));
        f.viewport.scrollToTop(40);
        // Scrolling by call is not limited to the scene: the view begins at -7, before the data.
        // The limits belong to setHorizontalSpan and to panning by mouse.
        f.viewport.scrollToLeft(-7);
        QCOMPARE(f.viewport.visibleSceneRect(), corners(-7, 40, 993, 90));
    }

    // Panning converts pixels to units with the current width, then limits the left edge to 0 ..
    // 1000 - 500. Moving the pointer right moves the content right, so the left edge gets smaller:
    // 250 - 50 = 200.
    void controlDragPansWithinTheScene()
    {
        Fixture f;
        QVERIFY(QTest::qWaitForWindowExposed(&f.viewport));
        f.viewport.setHorizontalSpan(500, qQNaN());
        f.viewport.scrollToLeft(250);
        QSignalSpy data(&f.viewport, &Vtl15CwgeViewport::signalSceneDataChanged);
        // 28 px of the 280 px plot are 50 of the 500 visible units: the content follows.
        drag(&f.viewport, {200, 100}, {228, 100}, Qt::ControlModifier);
        QCOMPARE(f.viewport.visibleSceneRect().left(), qint64(200));
        QCOMPARE(f.viewport.visibleWidth(), qint64(500));
        QCOMPARE(data.count(), 1);
        // Far to the left: clamped at the end of the data.
        drag(&f.viewport, {300, 100}, {70, 100}, Qt::ControlModifier);
        // 230 px are about 411 units, so the left edge would land near 611; it stops at 500, where
        // the right edge meets the end of the data.
        QCOMPARE(f.viewport.visibleSceneRect().left(), qint64(500));
        // 260 px are about 464 units, so from 500 one drag ends near 36. The second one is needed
        // to run into the limit at 0.
        drag(&f.viewport, {70, 100}, {330, 100}, Qt::ControlModifier);
        drag(&f.viewport, {70, 100}, {330, 100}, Qt::ControlModifier);
        QCOMPARE(f.viewport.visibleSceneRect().left(), qint64(0));
    }

    // The release turns the band into a view. Across, (88 - 60) / 280 is 0.1 and (228 - 60) / 280
    // is 0.6 of 1000 units. Down, pixel 135 is the middle of the plot and 250 its bottom; pixels
    // grow downwards and values upwards, so the band's lower edge gives the smaller value.
    void rubberBandZoomsAndZoomBackReturns()
    {
        Fixture f;
        QVERIFY(QTest::qWaitForWindowExposed(&f.viewport));
        QSignalSpy zoom(&f.viewport, &Vtl15CwgeViewport::signalZoomChanged);
        const Vtl15CmgeRect64 whole = f.viewport.visibleSceneRect();
        // x 88 .. 228 is 100 .. 600; y 135 .. 250 is the lower half, values 0 .. 50.
        drag(&f.viewport, {88, 135}, {228, 250}, Qt::ShiftModifier);
        QCOMPARE(f.viewport.visibleSceneRect(), corners(100, 0, 600, 50));
        QCOMPARE(zoom.count(), 1);
        // The band must be gone after the release, and the view from before the zoom must be kept,
        // since zoomBack restores it.
        QVERIFY(f.viewport.rubberBand().isNull());
        QVERIFY(f.viewport.canZoomBack());
        f.viewport.zoomBack(false);
        QCOMPARE(f.viewport.visibleSceneRect(), whole);
        QCOMPARE(zoom.count(), 2);
    }

    // A band of 1 px each way covers about 3.6 units by 0.43 values, too small to be a useful
    // view. Each side is widened to the last step value of the graph's zoom, and the zoom object
    // itself is set to that value, so later steps start from what is visible.
    void tinyRubberBandIsWidenedToTheLastStep()
    {
        Fixture f;
        QVERIFY(QTest::qWaitForWindowExposed(&f.viewport));
        const qint64 lastWidth = f.graph.horizontalZoom().lastStepValue();
        const qint64 lastHeight = f.graph.verticalZoom().lastStepValue();
        // A precondition on the graph's zoom steps, not on the viewport: with a last width of 1
        // the check below could not tell widening from the smallest possible span.
        QVERIFY(lastWidth > 1 && lastHeight >= 1);
        drag(&f.viewport, {200, 100}, {201, 101}, Qt::ShiftModifier);
        QCOMPARE(f.viewport.visibleWidth(), lastWidth);
        QCOMPARE(f.viewport.visibleHeight(), lastHeight);
        QCOMPARE(f.graph.horizontalZoom().value(), lastWidth);
    }

    // Two bands are drawn one after the other so that the history holds more than one view. With
    // true, zoomBack returns to the view before the first of them and leaves nothing to go back
    // to.
    void zoomBackToTheFirst()
    {
        Fixture f;
        QVERIFY(QTest::qWaitForWindowExposed(&f.viewport));
        const Vtl15CmgeRect64 whole = f.viewport.visibleSceneRect();
        drag(&f.viewport, {88, 30}, {300, 240}, Qt::ShiftModifier);
        drag(&f.viewport, {100, 50}, {200, 200}, Qt::ShiftModifier);
        f.viewport.zoomBack(true);
        QCOMPARE(f.viewport.visibleSceneRect(), whole);
        QVERIFY(!f.viewport.canZoomBack());
    }

    void wheelReportsTheNearerAxis_data()
    {
        // The axis follows the nearest plot edge, measured as a share of the plot. (88, 135) is 28
        // / 280 = 0.1 from the left edge and 0.5 from the top, so the horizontal signal is
        // expected; its fraction, 0.5, is the position along the height. (200, 43) is 23 / 230 =
        // 0.1 from the top, so the vertical signal is expected, with the position across the
        // width.
        QTest::addColumn<QPointF>("position");
        QTest::addColumn<int>("delta");
        QTest::addColumn<bool>("horizontal");
        QTest::addColumn<int>("direction");
        QTest::addColumn<double>("fraction");
        QTest::newRow("near the left edge") << QPointF(88, 135) << 120 << true << 1 << 0.5;
        // In the exact centre all edges are equally far, and the tie goes to the horizontal
        // signal.
        QTest::newRow("centre counts as horizontal")
            << QPointF(200, 135) << -120 << true << -1 << 0.5;
        QTest::newRow("near the top edge") << QPointF(200, 43) << 120 << false << 1 << 0.5;
        // Here (227 - 20) / 230 is 0.9, so the bottom edge is nearest, and (130 - 60) / 280 gives
        // the fraction 0.25. A delta of 0 is reported as direction 1, not 0.
        QTest::newRow("near the bottom edge") << QPointF(130, 227) << 0 << false << 1 << 0.25;
    }
    // Both signals are watched, so that one sent for the wrong axis, or for both, is noticed. The
    // unchanged view at the end shows that the viewport just reports the wheel and leaves the
    // zooming to whoever is connected.
    void wheelReportsTheNearerAxis()
    {
        Fixture f;
        QFETCH(QPointF, position);
        QFETCH(int, delta);
        QFETCH(bool, horizontal);
        QSignalSpy h(&f.viewport, &Vtl15CwgeViewport::signalHScaleChanged);
        QSignalSpy v(&f.viewport, &Vtl15CwgeViewport::signalVScaleChanged);
        sendWheel(&f.viewport, position, delta);
        QSignalSpy& spy = horizontal ? h : v;
        QCOMPARE(h.count() + v.count(), 1);
        QCOMPARE(spy.count(), 1);
        QTEST(spy.first().at(1).toInt(), "direction");
        QTEST(spy.first().at(2).toDouble(), "fraction");
        QCOMPARE(f.viewport.visibleSceneRect(), corners(0, 0, 1000, 100));
    }

    // The strips right of x = 340 and left of x = 60 select scale 1 and scale 0, and such a press
    // does not start an interaction with the plot.
    void pressBesideThePlotSelectsAScale()
    {
        Fixture f;
        QVERIFY(QTest::qWaitForWindowExposed(&f.viewport));
        sendMouse(&f.viewport, QEvent::MouseButtonPress, {370, 100}, Qt::LeftButton,
                  Qt::LeftButton);
        QCOMPARE(f.graph.selectedVerticalScale(), 1);
        QVERIFY(!f.viewport.isInteractionEnabled());
        sendMouse(&f.viewport, QEvent::MouseButtonPress, {10, 100}, Qt::LeftButton, Qt::LeftButton);
        // Leaves scale 0 selected, so the press at x = 370 below the plot would show up as a
        // change to 1 if only the horizontal position were tested.
        QCOMPARE(f.graph.selectedVerticalScale(), 0);
        // Below the plot is neither strip.
        sendMouse(&f.viewport, QEvent::MouseButtonPress, {370, 290}, Qt::LeftButton,
                  Qt::LeftButton);
        QCOMPARE(f.graph.selectedVerticalScale(), 0);
    }

    // A marker is caught by a press closer than 25 px to its point, not at 25 px.
    void pressCatchesAMarkerCloserThan25Pixels_data()
    {
        // The distance is the straight line to the marker's point and the limit is exclusive. In
        // the last row both offsets, 15 and 20, are below 25, but the root of 225 + 400 is exactly
        // 25, so the marker is not caught.
        QTest::addColumn<QPointF>("press");
        QTest::addColumn<int>("selected");
        QTest::newRow("24 px right") << QPointF(224, 135) << 0;
        QTest::newRow("25 px right") << QPointF(225, 135) << -1;
        QTest::newRow("24 px up") << QPointF(200, 111) << 0;
        QTest::newRow("15 and 20 px: 25 px away") << QPointF(215, 155) << -1;
    }
    void pressCatchesAMarkerCloserThan25Pixels()
    {
        QFETCH(QPointF, press);
        Fixture f;
        QVERIFY(QTest::qWaitForWindowExposed(&f.viewport));
        // Marker 0 at the centre of the plot (200, 135), the others far from it.
        f.viewport.viewMarker(1).setPosition(-0.5, -0.5);
        // Marker positions are shares of the plot measured from its centre, from -0.5 to 0.5, with
        // y growing downwards. These two calls put markers 1 and 2 at (60, 20) and (60, 250), so
        // only marker 0 can be within reach of the presses.
        f.viewport.viewMarker(2).setPosition(-0.5, 0.5);
        sendMouse(&f.viewport, QEvent::MouseButtonPress, press, Qt::LeftButton, Qt::LeftButton);
        QTEST(f.viewport.selectedMarker(), "selected");
    }

    // Covers the order of precedence: a label under the pointer first, then the nearest point
    // within reach, then the lower index on a tie.
    void pressPicksTheNearestMarker()
    {
        Fixture f;
        QVERIFY(QTest::qWaitForWindowExposed(&f.viewport));
        // Marker points: 0 at the centre (200, 135), 1 and 2 at 20 px right and left of it.
        f.viewport.viewMarker(1).setPosition(20.0 / 280, 0);
        f.viewport.viewMarker(2).setPosition(-20.0 / 280, 0);
        sendMouse(&f.viewport, QEvent::MouseButtonPress, {210, 135}, Qt::LeftButton,
                  Qt::LeftButton);
        // 0 and 1 are equally near: the lower index.
        QCOMPARE(f.viewport.selectedMarker(), 0);
        // (182, 135) is 2 px from marker 2 at x = 180 and 18 px from marker 0, so both are within
        // reach and the distance decides.
        sendMouse(&f.viewport, QEvent::MouseButtonPress, {182, 135}, Qt::LeftButton,
                  Qt::LeftButton);
        QCOMPARE(f.viewport.selectedMarker(), 2);
        // A label under the pointer wins over the distance.
        f.viewport.viewMarker(0).handleRectangle() = QRect(170, 120, 20, 20);
        // The label rectangle is stored in marker 0, but the index beside it says which marker it
        // stands for. The press lies in this rectangle, so marker 1 is selected although marker 2
        // is just 2 px away.
        f.viewport.viewMarker(0).handleIndex() = 1;
        sendMouse(&f.viewport, QEvent::MouseButtonPress, {182, 135}, Qt::LeftButton,
                  Qt::LeftButton);
        QCOMPARE(f.viewport.selectedMarker(), 1);
        // Far from everything: no marker.
        sendMouse(&f.viewport, QEvent::MouseButtonPress, {300, 40}, Qt::LeftButton, Qt::LeftButton);
        QCOMPARE(f.viewport.selectedMarker(), -1);
        // A press in the plot that catches no marker still enables interaction, unlike a press on
        // a scale strip.
        QVERIFY(f.viewport.isInteractionEnabled());
    }

    // Keys act on the selected marker, here in free mode: Home changes just the x share and Page
    // Up just the y share, and the attached marker receives the scene position that belongs to
    // them.
    void keysMoveTheSelectedMarker()
    {
        Fixture f;
        QVERIFY(QTest::qWaitForWindowExposed(&f.viewport));
        Vtl15CmgrMarker marker;
        f.viewport.viewMarker(0).setMarker(&marker);
        f.viewport.viewMarker(0).setPosition(0.3, 0.4);
        f.viewport.viewMarker(0).setSelected(true);
        QTest::keyClick(&f.viewport, Qt::Key_Home);
        QCOMPARE(f.viewport.viewMarker(0).x(), -0.5);
        QTest::keyClick(&f.viewport, Qt::Key_PageUp);
        QCOMPARE(f.viewport.viewMarker(0).y(), -0.5);
        // Far from the line: untied, at the scene point under it (the plot's top-left corner).
        QVERIFY(!marker.waveform());
        QCOMPARE(marker.position().x, qint64(0));
        QCOMPARE(marker.position().y, 100.0);
        // An arrow key moves a free marker by one device pixel, which is 1 / 280 of the plot's
        // width.
        QTest::keyClick(&f.viewport, Qt::Key_Right);
        QCOMPARE(f.viewport.viewMarker(0).x(), -0.5 + 1.0 / 280);
    }

    // Once free mode is left, a marker is tied to a data point and both its coordinates follow the
    // data. The start at 0.004 is position 504, between two points, so the snap to 500 is visible
    // in the result.
    void snappedMarkersFollowTheData()
    {
        Fixture f;
        QVERIFY(QTest::qWaitForWindowExposed(&f.viewport));
        Vtl15CmgrMarker marker;
        f.viewport.viewMarker(0).setMarker(&marker);
        f.viewport.viewMarker(0).setPosition(0.004, 0.0);
        // Leaving free mode ties the untied marker to the nearest data point, (500, 50).
        f.viewport.slotMarkerFreeMode(false);
        QCOMPARE(marker.waveform(), f.line.waveform.get());
        QCOMPARE(marker.position().x, qint64(500));
        QCOMPARE(f.viewport.viewMarker(0).x(), 0.0);
        f.viewport.viewMarker(0).setSelected(true);
        // End goes to the last data point, (1000, 100), which is the top right corner, so y
        // becomes -0.5 without a vertical key. Home goes to (0, 0) at the bottom left, so y
        // becomes 0.5.
        QTest::keyClick(&f.viewport, Qt::Key_End);
        QCOMPARE(marker.position().x, qint64(1000));
        QCOMPARE(f.viewport.viewMarker(0).x(), 0.5);
        QCOMPARE(f.viewport.viewMarker(0).y(), -0.5);
        QTest::keyClick(&f.viewport, Qt::Key_Home);
        QCOMPARE(marker.position().x, qint64(0));
        QCOMPARE(f.viewport.viewMarker(0).y(), 0.5);
        // Zooming on the left half keeps the tied marker on its point, now at the left edge.
        f.viewport.setHorizontalSpan(500, 0.0);
        QCOMPARE(f.viewport.viewMarker(0).x(), -0.5);
        QCOMPARE(marker.waveform(), f.line.waveform.get());
    }

    // With tied markers the vertical keys change the waveform and keep the time. The lines lie at
    // 20 and 80 over the whole width, so it is clear which one is above.
    void snappedUpAndDownStepBetweenWaveforms()
    {
        // The lines are declared before the graph, and the graph before the viewport, so that on
        // destruction each is gone before the objects it uses, as in the fixture.
        Line low(flatLine(20));
        Line high(flatLine(80));
        Vtl15CegrGraph graph(0, {0, 0}, Qt::white, Qt::black, false, [](bool) { return 1; });
        graph.addWaveform(low.waveform);
        graph.addWaveform(high.waveform);
        Vtl15CmgrVerticalRange* range = graph.verticalRangeCommander()->selectedRange(Bank_Left);
        range->setAutoScale(false);
        range->setRange({0, 100});
        Vtl15CwgeViewport viewport;
        viewport.resize(400, 300);
        viewport.setScene(&graph, PlotType(7));
        viewport.show();
        QVERIFY(QTest::qWaitForWindowExposed(&viewport));
        Vtl15CmgrMarker marker;
        viewport.viewMarker(0).setMarker(&marker);
        // y = 0.2 is 70 % down the plot, the value 30. This is 10 away from the low line and 50
        // from the high one, so leaving free mode ties the marker to the low one.
        viewport.viewMarker(0).setPosition(0.0, 0.2);
        viewport.slotMarkerFreeMode(false);
        QCOMPARE(marker.waveform(), low.waveform.get());
        viewport.viewMarker(0).setSelected(true);
        // Each row: the key and the waveform the marker is then tied to; the time stays 500.
        const QVector<QPair<int, Vtl15ImgrWaveform*>> steps{
            {Qt::Key_Up, high.waveform.get()},     {Qt::Key_Up, high.waveform.get()},
            {Qt::Key_Down, low.waveform.get()},    {Qt::Key_Down, low.waveform.get()},
            {Qt::Key_PageUp, high.waveform.get()}, {Qt::Key_PageDown, low.waveform.get()}};
        // The steps build on each other: each key starts from the waveform the previous one
        // reached. The repeated Up and Down show that the marker stays on the outermost waveform
        // and does not wrap round.
        for (const auto& step : steps) {
            QTest::keyClick(&viewport, Qt::Key(step.first));
            QCOMPARE(marker.waveform(), step.second);
            QCOMPARE(marker.position().x, qint64(500));
            QCOMPARE(viewport.viewMarker(0).x(), 0.0);
        }
        // The value 20 lies 80 % down the plot: 0.3 below its centre.
        QCOMPARE(marker.position().y, 20.0);
        QVERIFY(qAbs(viewport.viewMarker(0).y() - 0.3) < 1e-9);
        // A hidden waveform is skipped.
        high.info->setVisible(false);
        // The marker is on the low line after the last step. With the high line hidden there is
        // nothing above it, so Up leaves it there.
        QTest::keyClick(&viewport, Qt::Key_Up);
        QCOMPARE(marker.waveform(), low.waveform.get());
    }

    void snappedComparisonKeepsEachMarkerOnItsWaveform()
    {
        // The line falls from 100 at 0 to 50 at 1000: 90 at 200, 75 at 500.
        Points falling;
        // The value falls by 0.5 per point: point 20, at 200, has 90 and point 50, at 500, has 75.
        for (int i = 0; i <= 100; ++i)
            falling.append({qint64(i) * 10, 100 - i * 0.5});
        Line rising;
        Line other(falling);
        Vtl15CegrGraph graph(0, {0, 0}, Qt::white, Qt::black, false, [](bool) { return 1; });
        graph.addWaveform(rising.waveform);
        graph.addWaveform(other.waveform);
        Vtl15CmgrVerticalRange* range = graph.verticalRangeCommander()->selectedRange(Bank_Left);
        range->setAutoScale(false);
        range->setRange({0, 100});
        Vtl15CwgeViewport viewport;
        viewport.resize(400, 300);
        viewport.setScene(&graph, PlotType(7));
        viewport.show();
        QVERIFY(QTest::qWaitForWindowExposed(&viewport));
        Vtl15CmgrMarker reference;
        Vtl15CmgrMarker compared;
        viewport.viewMarker(0).setMarker(&reference);
        viewport.viewMarker(1).setMarker(&compared);
        // Both markers are placed exactly on their lines, so the snap is unambiguous: (0, 0) is
        // position 500 with value 50 on the rising line, and (-0.3, -0.4) is position 200 with
        // value 90 on the falling one, where the rising line has just 20.
        viewport.viewMarker(0).setPosition(0.0, 0.0);
        viewport.viewMarker(1).setPosition(-0.3, -0.4);
        viewport.slotMarkerFreeMode(false);
        QCOMPARE(reference.waveform(), rising.waveform.get());
        QCOMPARE(compared.waveform(), other.waveform.get());
        QCOMPARE(compared.position().x, qint64(200));
        // The selected marker is the reference, so it has to be selected before comparison mode is
        // switched on; the other marker is the one that moves.
        viewport.viewMarker(0).setSelected(true);
        viewport.slotMarkerComparisionMode(true);
        // The compared marker moves to the reference's time on its own waveform.
        QCOMPARE(reference.position().x, qint64(500));
        QCOMPARE(compared.waveform(), other.waveform.get());
        QCOMPARE(compared.position().x, qint64(500));
        QCOMPARE(compared.position().y, 75.0);
        // The time 500 is the middle of the view. For y a tolerance is needed: a quarter of 230 px
        // is 57.5 px, which does not fall on a whole pixel.
        QCOMPARE(viewport.viewMarker(1).x(), 0.0);
        // 75 lies a quarter down the plot, to the device pixel.
        QVERIFY(qAbs(viewport.viewMarker(1).y() + 0.25) <= 1.0 / 230);
    }

    // In free mode a dragged marker is tied while it is close to the data and untied again when it
    // leaves it, so its waveform may change with each move.
    void draggingAMarkerTiesItToCloseData()
    {
        Fixture f;
        QVERIFY(QTest::qWaitForWindowExposed(&f.viewport));
        Vtl15CmgrMarker marker;
        f.viewport.viewMarker(0).setMarker(&marker);
        sendMouse(&f.viewport, QEvent::MouseButtonPress, {200, 135}, Qt::LeftButton,
                  Qt::LeftButton);
        QCOMPARE(f.viewport.selectedMarker(), 0);
        // The line's middle point (500, 50) lies at (200, 135).
        sendMouse(&f.viewport, QEvent::MouseMove, {201, 135}, Qt::NoButton, Qt::LeftButton);
        QCOMPARE(marker.waveform(), f.line.waveform.get());
        // At this x the line lies at y = 135, which is 95 px lower. The marker lets go of it and
        // stays under the pointer, so its y is the pointer's own share of the plot.
        sendMouse(&f.viewport, QEvent::MouseMove, {200, 40}, Qt::NoButton, Qt::LeftButton);
        QVERIFY(!marker.waveform());
        QCOMPARE(f.viewport.viewMarker(0).y(), (40.0 - 20) / 230 - 0.5);
    }

    // The view covers 500 .. 1000 of 1000 units, the right half. When the extent grows to 2000
    // both edges are doubled, so the width grows with the data instead of staying 500.
    void waveformChangesKeepTheRelativeView()
    {
        Fixture f;
        f.viewport.setHorizontalSpan(500, qQNaN());
        f.viewport.scrollToLeft(500);
        QSignalSpy scene(&f.viewport, SIGNAL(signalSceneChanged(Vtl15IegeScene*, PlotType)));
        QSignalSpy data(&f.viewport, &Vtl15CwgeViewport::signalSceneDataChanged);
        // A second line doubles the data's length: the view keeps the right half.
        Line longer({{0, 0.0}, {2000, 100.0}});
        f.graph.addWaveform(longer.waveform);
        QCOMPARE(f.viewport.visibleSceneRect().left(), qint64(1000));
        QCOMPARE(f.viewport.visibleSceneRect().right(), qint64(2000));
        QCOMPARE(scene.count(), 1);
        // A change of waveforms is reported through the same signal as a new scene, but with a
        // default PlotType rather than the 7 given to setScene. Receivers can therefore not take
        // the type from this signal as the viewport's current one.
        QCOMPARE(scene.first().at(1).value<PlotType>(), PlotType());
        QCOMPARE(data.count(), 1);
    }

    // When the data's extent changes, the view keeps its place relative to the data: both
    // edges scaled from the previous extent onto the new one, rounded half away from zero; without
    // a previous extent the whole new extent is shown. The vertical range stays.
    void extentChangeScalesTheViewRounded_data()
    {
        // An edge moves to (edge - previous left) / previous width x 1000, as the fixture's line,
        // 0 .. 1000, is the new extent. The first two rows land exactly on halves, one on each
        // side of zero, because there the ways of rounding differ.
        QTest::addColumn<Vtl15CmgeRect64>("previous");
        QTest::addColumn<qint64>("viewLeft");
        QTest::addColumn<qint64>("viewWidth");
        QTest::addColumn<qint64>("left");
        QTest::addColumn<qint64>("right");
        // 1 and 3 of 2000 onto 1000: 0.5 and 1.5.
        QTest::newRow("halves round up")
            << corners(0, 0, 2000, 100) << qint64(1) << qint64(2) << qint64(1) << qint64(2);
        // -1 and 1 of 2000 onto 1000: -0.5 and 0.5.
        QTest::newRow("negative halves round down")
            << corners(2, 0, 2002, 100) << qint64(1) << qint64(2) << qint64(-1) << qint64(1);
        // 1 and 2 of 3 onto 1000: 333.3 and 666.7.
        QTest::newRow("thirds") << corners(0, 0, 3, 100) << qint64(1) << qint64(1) << qint64(333)
                                << qint64(667);
        QTest::newRow("no previous extent")
            << Vtl15CmgeRect64() << qint64(100) << qint64(50) << qint64(0) << qint64(1000);
        // A previous extent of width 0 gives nothing to scale by and would mean a division by
        // zero, so it is treated like a missing one: the whole new extent is shown.
        QTest::newRow("previous extent without width")
            << corners(5, 0, 5, 100) << qint64(100) << qint64(50) << qint64(0) << qint64(1000);
    }
    // The data itself never changes here. The two slots are called by hand in their required
    // order: the first one is told the extent before the change, the second one computes the view
    // from it.
    void extentChangeScalesTheViewRounded()
    {
        Fixture f;
        QFETCH(Vtl15CmgeRect64, previous);
        QFETCH(qint64, viewLeft);
        QFETCH(qint64, viewWidth);
        f.viewport.setHorizontalSpan(viewWidth, qQNaN());
        f.viewport.scrollToLeft(viewLeft);
        f.viewport.setVerticalSpan(40, qQNaN());
        f.viewport.scrollToTop(30);
        QSignalSpy data(&f.viewport, &Vtl15CwgeViewport::signalSceneDataChanged);
        // The slot is called by name, and invokeMethod returns false if no slot has this name and
        // argument type, hence the QVERIFY. The direct connection runs it before the call returns.
        QVERIFY(QMetaObject::invokeMethod(&f.viewport, "slotWaveformAboutToChange",
                                          Qt::DirectConnection, Q_ARG(Vtl15CmgeRect64, previous)));
        QVERIFY(
            QMetaObject::invokeMethod(&f.viewport, "slotWaveformChanged", Qt::DirectConnection));
        QTEST(f.viewport.visibleSceneRect().left(), "left");
        QTEST(f.viewport.visibleSceneRect().right(), "right");
        QCOMPARE(f.viewport.visibleSceneRect().top(), qint64(30));
        QCOMPARE(f.viewport.visibleSceneRect().bottom(), qint64(70));
        QCOMPARE(data.count(), 1);
    }

    // A pinch zooms each axis by its share of the fingers' direction: a horizontal pair zooms
    // only horizontally (the vertical thresholds are infinite), a vertical pair only vertically;
    // in at 1.25 (1.125 vertically), out at 0.875 (0.9375), nothing between.
    void pinchZoomsTheAxisOfTheFingers_data()
    {
        // The rows use the limits themselves, so reaching a limit must already count as a step.
        // The four limits are exact binary fractions, so the comparison does not depend on
        // rounding. The fingers are 60 px apart side by side, or 100 px apart one below the other.
        QTest::addColumn<QPointF>("second");
        QTest::addColumn<double>("factor");
        QTest::addColumn<int>("horizontalStep");
        QTest::addColumn<int>("verticalStep");
        const QPointF beside(260, 135);
        const QPointF below(200, 235);
        QTest::newRow("horizontal pair in") << beside << 1.25 << 1 << 0;
        QTest::newRow("horizontal pair out") << beside << 0.875 << -1 << 0;
        QTest::newRow("horizontal pair, too little") << beside << 1.2 << 0 << 0;
        QTest::newRow("vertical pair in") << below << 1.125 << 0 << 1;
        QTest::newRow("vertical pair out") << below << 0.9375 << 0 << -1;
        QTest::newRow("vertical pair, too little") << below << 1.1 << 0 << 0;
    }
    // The gesture event carries a scale and a centre but not the direction of the fingers. That
    // comes from the touch points, so the two presses have to be delivered before the pinch and
    // the releases after it.
    void pinchZoomsTheAxisOfTheFingers()
    {
        QFETCH(QPointF, second);
        QFETCH(double, factor);
        QFETCH(int, horizontalStep);
        QFETCH(int, verticalStep);
        Fixture f;
        QVERIFY(QTest::qWaitForWindowExposed(&f.viewport));
        // Both zooms stand on a middle step, so that a step either way shows.
        for (Vtl15CmgZoom* zoom : {&f.graph.horizontalZoom(), &f.graph.verticalZoom()}) {
            // At least three steps are needed: from index 1 there must be one step left in either
            // direction, or a zoom stopped at an end would look like no zoom.
            QVERIFY(zoom->lastStepIndex() >= 2);
            zoom->setStepIndex(1);
        }
        const int horizontal = f.graph.horizontalZoom().stepIndex();
        const int vertical = f.graph.verticalZoom().stepIndex();

        QTouchDevice* device = QTest::createTouchDevice();
        const QPointF first(200, 135);
        QTest::touchEvent(&f.viewport, device)
            .press(0, first.toPoint(), &f.viewport)
            .press(1, second.toPoint(), &f.viewport);
        // Created after the presses and the setting of the steps, so that what it counts comes
        // from the pinch and the release.
        QSignalSpy zoomed(&f.viewport, &Vtl15CwgeViewport::signalZoomChanged);
        // Built by hand instead of being recognised from finger movements, so the scale factor is
        // exactly the one in the row. It is declared before the event, which keeps just a pointer
        // to it.
        QPinchGesture pinch;
        pinch.setTotalScaleFactor(factor);
        pinch.setCenterPoint(f.viewport.mapToGlobal(first.toPoint()));
        QGestureEvent event(QList<QGesture*>{&pinch});
        QApplication::sendEvent(&f.viewport, &event);
        QTest::touchEvent(&f.viewport, device)
            .release(0, first.toPoint(), &f.viewport)
            .release(1, second.toPoint(), &f.viewport);

        QCOMPARE(f.graph.horizontalZoom().stepIndex() - horizontal, horizontalStep);
        QCOMPARE(f.graph.verticalZoom().stepIndex() - vertical, verticalStep);
        // A pinch that changes a step is announced once; one that stays between the limits is not
        // announced at all.
        QCOMPARE(zoomed.count(), horizontalStep != 0 || verticalStep != 0 ? 1 : 0);
    }

    // Compares two pictures of the widget, without and with the band. Pixels are addressed by
    // widget coordinates, which requires an image with one pixel per widget unit.
    void paintsTheGraphAndTheRubberBand()
    {
        Fixture f;
        QVERIFY(QTest::qWaitForWindowExposed(&f.viewport));
        const QImage before = f.viewport.grab().toImage();
        // Counts pure red pixels in the plot area. The line crosses its full width of 280 px, so
        // more than 200 of them are expected.
        int red = 0;
        for (int y = 20; y <= 250; ++y)
            for (int x = 60; x <= 340; ++x)
                red += before.pixelColor(x, y) == QColor(Qt::red) ? 1 : 0;
        QVERIFY(red > 200);
        sendMouse(&f.viewport, QEvent::MouseButtonPress, {250, 200}, Qt::LeftButton, Qt::LeftButton,
                  Qt::ShiftModifier);
        // No release follows: the band exists just while the button is down, and a release would
        // zoom and clear it before the second picture.
        sendMouse(&f.viewport, QEvent::MouseMove, {320, 240}, Qt::NoButton, Qt::LeftButton,
                  Qt::ShiftModifier);
        QCOMPARE(f.viewport.rubberBand(), QRectF(QPointF(250, 200), QPointF(320, 240)));
        const QImage during = f.viewport.grab().toImage();
        // Black at a quarter over what was there; outside the band nothing changes.
        const QColor under = before.pixelColor(300, 230);
        // (300, 230) lies inside the band and well away from the line, which is near y = 53 at
        // this x. A quarter of black leaves 191 / 255 of each channel, so 255 becomes 191; the
        // difference of 1 allows for rounding in the blend.
        const QColor shaded = during.pixelColor(300, 230);
        for (const auto& channel :
             {qMakePair(under.red(), shaded.red()), qMakePair(under.green(), shaded.green()),
              qMakePair(under.blue(), shaded.blue())})
            QVERIFY(qAbs(channel.first * 191 / 255 - channel.second) <= 1);
        // 10 px left of the band, at the same height, the picture must be unchanged.
        QCOMPARE(during.pixelColor(240, 230), before.pixelColor(240, 230));
    }
};

// The test class with Q_OBJECT is defined in a source file, so the generated moc code has to be
// included at the end, where the class is already known; without it the class's meta-object would
// be missing.
VTL_TEST_MAIN(TstVtl15CwgeViewport)
#include "tst_vtl15cwgeviewport.moc"
