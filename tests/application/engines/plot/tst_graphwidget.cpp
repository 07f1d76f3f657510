// ctest-labels: gui
#include "GraphWidget.h"
#include "HorizontalAxisPainter.h"
#include "SeriesDotPainter.h"
#include "SeriesPolylinePainter.h"
#include "VerticalAxisPainter.h"
#include "VtlTest.h"
#include "WorldDeviceLinearTranslator.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QImage>
#include <QtGui/QMouseEvent>
#include <QtGui/QTouchEvent>
#include <QtGui/QWheelEvent>
#include <QtTest/QSignalSpy>
#include <QtTest/QtTest>

#include <memory>

namespace {

// 400 × 300 with the default margins: plot area x 80 … 320, y 60 … 240.
constexpr int kWidth = 400;
// With this size, a world window of 0 … 10 on both axes maps one unit to 240 / 10 = 24 pixels in x
// and 180 / 10 = 18 pixels in y. The expected pixels of the painting tests follow from that: world
// (5, 7.5) lands on (80 + 120, 240 - 135) = (200, 105).
constexpr int kHeight = 300;

// The plot comes without series and without axes. A test adds what it wants to see, so anything
// drawn can be traced to that addition.
std::unique_ptr<GraphPlot> plotOver(const WorldRect& window)
{
    auto plot = std::make_unique<GraphPlot>();
    plot->worldRect = window;
    plot->translator = std::make_unique<WorldDeviceLinearTranslator>();
    return plot;
}

// Takes over the painter and moves the points into a new series. The list entry owns both, so a
// test keeps no pointer to either.
void addSeries(GraphPlot& plot, std::vector<WorldPoint> points, std::unique_ptr<ISeriesPainter> p)
{
    plot.series.push_back(SeriesEntry{std::make_unique<Series>(std::move(points)), std::move(p)});
}

QImage rendered(QWidget& widget)
{
    QImage image(widget.size(), QImage::Format_ARGB32);
    // Black is a fill that the widget's background must replace. If the widget left pixels
    // unpainted, they would stay black and count as non-white instead of passing for background.
    image.fill(Qt::black);
    widget.render(&image);
    return image;
}

// The match is exact, so even a faintly tinted pixel from antialiasing counts as drawn.
bool isWhite(const QImage& image, int x, int y)
{
    return image.pixel(x, y) == qRgb(255, 255, 255);
}

int nonWhitePixels(const QImage& image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            count += isWhite(image, x, y) ? 0 : 1;
        }
    }
    return count;
}

// Delivery is synchronous: the handler has run and its signals are in the spies when this returns.
// The event can therefore live on the caller's stack, and the result tells whether it was handled.
bool send(QWidget& widget, QEvent& event)
{
    return QCoreApplication::sendEvent(&widget, &event);
}

// The button is passed both as the one that caused the event and as the state of the held buttons,
// as if no other button were down.
bool press(QWidget& widget, const QPointF& position, Qt::MouseButton button)
{
    QMouseEvent event(QEvent::MouseButtonPress, position, position, button, button, Qt::NoModifier);
    return send(widget, event);
}

bool move(QWidget& widget, const QPointF& position, Qt::MouseButtons buttons)
{
    // A move has no causing button, hence NoButton. What the widget can react to is the set of
    // held buttons in the next argument.
    QMouseEvent event(QEvent::MouseMove, position, position, Qt::NoButton, buttons, Qt::NoModifier);
    return send(widget, event);
}

bool wheel(QWidget& widget, const QPointF& position, const QPoint& delta)
{
    // The delta goes in as the angle delta, in eighths of a degree, so 120 is one notch of a usual
    // wheel. The pixel delta stays empty.
    QWheelEvent event(position, position, QPoint(), delta, Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    return send(widget, event);
}

// Finger ids follow the order of the positions, so the same index in two calls is the same finger.
// That order matters for the pinch tests, where fingers can cross. An empty list stands for all
// fingers lifted.
bool touch(QWidget& widget, QEvent::Type type, const QList<QPointF>& positions)
{
    QList<QTouchEvent::TouchPoint> points;
    int id = 0;
    for (const QPointF& position : positions) {
        QTouchEvent::TouchPoint point(id++);
        point.setPos(position);
        // Every event other than a begin marks its points as moved, including points whose
        // position did not change.
        point.setState(type == QEvent::TouchBegin ? Qt::TouchPointPressed : Qt::TouchPointMoved);
        points.append(point);
    }
    QTouchEvent event(type, nullptr, Qt::NoModifier, Qt::TouchPointMoved, points);
    return send(widget, event);
}

// Relies on the device point being the first argument of each spied signal. A QVariant of another
// type would give a default value here rather than an error.
DeviceCoordinates pointAt(const QList<QVariant>& arguments)
{
    return arguments.at(0).value<DeviceCoordinates>();
}

// The position of the zone differs by signal: 1 for move and pinch starts and for move updates, 2
// for the wheel, 3 for pinch updates, which carry two factors before it.
GraphWidgetZone zoneAt(const QList<QVariant>& arguments, int index)
{
    return arguments.at(index).value<GraphWidgetZone>();
}

} // namespace

// Qt Test runs each private slot as a test and feeds it the rows of the slot with the same name
// plus "_data", if there is one. Each test builds its own widget, because gesture state carries
// over from event to event.
class TstGraphWidget : public QObject
{
    Q_OBJECT

private slots:
    void zones_data()
    {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<GraphWidgetZone>("zone");
        // The plot zone is open: 81 is inside, while 80 and the other three edges belong to no
        // zone. The margins begin one pixel further out, at 79, 321, 59 and 241.
        QTest::newRow("one pixel inside the left edge") << 81 << 150 << PlotZone;
        QTest::newRow("on the left edge") << 80 << 150 << NoZone;
        QTest::newRow("on the right edge") << 320 << 150 << NoZone;
        QTest::newRow("on the top edge") << 200 << 60 << NoZone;
        QTest::newRow("on the bottom edge") << 200 << 240 << NoZone;
        QTest::newRow("left margin") << 79 << 150 << LeftZone;
        QTest::newRow("left border") << 0 << 150 << LeftZone;
        QTest::newRow("right margin") << 321 << 150 << RightZone;
        // The outer border is inclusive at the far side too: 400 equals the width and so lies one
        // past the last pixel column, yet still counts as margin. 401 does not.
        QTest::newRow("right border") << 400 << 150 << RightZone;
        QTest::newRow("top margin") << 200 << 59 << TopZone;
        QTest::newRow("top border") << 200 << 0 << TopZone;
        QTest::newRow("bottom margin") << 200 << 241 << BottomZone;
        QTest::newRow("bottom border") << 200 << 300 << BottomZone;
        // A point that is in two margins at once belongs to neither. At (40, 30) both x < 80 and y
        // < 60 hold, so the answer is NoZone.
        QTest::newRow("top-left corner of the margins") << 40 << 30 << NoZone;
        QTest::newRow("bottom-right corner of the margins") << 360 << 270 << NoZone;
        QTest::newRow("outside on the right") << 401 << 150 << NoZone;
        QTest::newRow("outside above") << 200 << -1 << NoZone;
    }

    void zones()
    {
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(GraphWidgetZone, zone);
        // The zones depend on the widget's size and not on plots, so a null list is enough and no
        // event has to be sent.
        GraphWidget widget(nullptr);
        widget.resize(kWidth, kHeight);
        QCOMPARE(widget.zoneOf(DeviceCoordinates{x, y}), zone);
    }

    void mouseMovesReportTheZoneOfTheirStart()
    {
        GraphWidget widget(nullptr);
        widget.resize(kWidth, kHeight);
        QSignalSpy starts(&widget, &GraphWidget::graphMoveStartEvent);
        QSignalSpy updates(&widget, &GraphWidget::graphMoveUpdateEvent);

        // Only the left button starts a move, but every press is consumed.
        QVERIFY(press(widget, QPointF(100.0, 150.0), Qt::RightButton));
        QCOMPARE(starts.count(), 0);

        // Mouse positions are rounded to the nearest pixel: 100.6 becomes 101 and 150.4 becomes
        // 150. Touch positions are cut off instead, see oneFingerMovesInSteps.
        QVERIFY(press(widget, QPointF(100.6, 150.4), Qt::LeftButton));
        QCOMPARE(starts.count(), 1);
        QCOMPARE(pointAt(starts.at(0)), (DeviceCoordinates{101, 150}));
        QCOMPARE(zoneAt(starts.at(0), 1), PlotZone);

        // Every move with the left button held is reported, in the zone the move began in.
        QVERIFY(move(widget, QPointF(101.0, 151.0), Qt::LeftButton));
        // The point lies in the top-left corner of the margins, which by itself is NoZone. The
        // update must still carry PlotZone, the zone of the press.
        QVERIFY(move(widget, QPointF(30.2, 20.7), Qt::LeftButton));
        QVERIFY(move(widget, QPointF(40.0, 40.0), Qt::NoButton));
        // Three moves were sent and all were consumed, but the one without a held button gives no
        // signal.
        QCOMPARE(updates.count(), 2);
        QCOMPARE(pointAt(updates.at(1)), (DeviceCoordinates{30, 21}));
        QCOMPARE(zoneAt(updates.at(1), 1), PlotZone);
    }

    void wheelTypes_data()
    {
        QTest::addColumn<QPoint>("delta");
        QTest::addColumn<int>("type");
        QTest::newRow("vertical up") << QPoint(0, 120) << int(WheelVerticalPositive);
        QTest::newRow("vertical down") << QPoint(0, -120) << int(WheelVerticalNegative);
        QTest::newRow("horizontal right") << QPoint(120, 0) << int(WheelHorizontalPositive);
        QTest::newRow("horizontal left") << QPoint(-120, 0) << int(WheelHorizontalNegative);
        // When both directions are present, the sign of the vertical part picks the type and the
        // horizontal sign has no influence. Here x is negative and y positive, which gives the
        // positive type.
        QTest::newRow("both, up") << QPoint(-120, 120) << int(WheelBothVerticalPositive);
        QTest::newRow("both, down") << QPoint(120, -120) << int(WheelBothVerticalNegative);
        QTest::newRow("none") << QPoint(0, 0) << int(NoWheel);
    }

    void wheelTypes()
    {
        QFETCH(QPoint, delta);
        QFETCH(int, type);
        GraphWidget widget(nullptr);
        widget.resize(kWidth, kHeight);
        QSignalSpy wheels(&widget, &GraphWidget::graphWheelEvent);
        // The half is rounded up, so (20.4, 150.5) is reported as (20, 151). That is left of x =
        // 80 and between the top and bottom margins, hence LeftZone in every row.
        QVERIFY(wheel(widget, QPointF(20.4, 150.5), delta));
        // This holds for the row without any delta as well: the signal is sent with NoWheel
        // instead of being dropped.
        QCOMPARE(wheels.count(), 1);
        QCOMPARE(pointAt(wheels.at(0)), (DeviceCoordinates{20, 151}));
        QCOMPARE(int(wheels.at(0).at(1).value<WheelEventType>()), type);
        QCOMPARE(zoneAt(wheels.at(0), 2), LeftZone);
    }

    // The wheel reports a zone of its own, PlotZone at (200, 150). If it stored that zone where
    // the press keeps its one, the following move would be reported in the plot instead of the top
    // margin.
    void wheelDoesNotChangeTheGestureZone()
    {
        GraphWidget widget(nullptr);
        widget.resize(kWidth, kHeight);
        QSignalSpy updates(&widget, &GraphWidget::graphMoveUpdateEvent);
        press(widget, QPointF(200.0, 20.0), Qt::LeftButton);
        wheel(widget, QPointF(200.0, 150.0), QPoint(0, 120));
        move(widget, QPointF(200.0, 150.0), Qt::LeftButton);
        QCOMPARE(zoneAt(updates.at(0), 1), TopZone);
    }

    void oneFingerMovesInSteps()
    {
        GraphWidget widget(nullptr);
        widget.resize(kWidth, kHeight);
        QSignalSpy starts(&widget, &GraphWidget::graphMoveStartEvent);
        QSignalSpy updates(&widget, &GraphWidget::graphMoveUpdateEvent);

        // Touch positions are truncated: (100.9, 150.9) is reported as (100, 150), where rounding
        // would give (101, 151).
        QVERIFY(touch(widget, QEvent::TouchBegin, {QPointF(100.9, 150.9)}));
        QCOMPARE(starts.count(), 1);
        QCOMPARE(pointAt(starts.at(0)), (DeviceCoordinates{100, 150}));
        QCOMPARE(zoneAt(starts.at(0), 1), PlotZone);

        // Steps are measured from the last reported position, which starts at (0, 0) and is not
        // reset by the start of a move.
        QVERIFY(touch(widget, QEvent::TouchUpdate, {QPointF(110.0, 150.0)}));
        QCOMPARE(updates.count(), 1);
        // Both axes moved by 19.9 from (110, 150), about 28 pixels in a straight line. No update
        // follows, so the threshold of 20 applies to each axis separately.
        QVERIFY(touch(widget, QEvent::TouchUpdate, {QPointF(129.9, 169.9)}));
        QCOMPARE(updates.count(), 1);
        // The reference is still (110, 150), since the suppressed position did not replace it. The
        // step in x is exactly 20, and that is enough even though y did not move.
        QVERIFY(touch(widget, QEvent::TouchUpdate, {QPointF(130.0, 150.0)}));
        QCOMPARE(updates.count(), 2);
        QCOMPARE(pointAt(updates.at(1)), (DeviceCoordinates{130, 150}));
        QCOMPARE(zoneAt(updates.at(1), 1), PlotZone);

        // A touch begin with two fingers starts nothing; the end is consumed.
        QVERIFY(touch(widget, QEvent::TouchBegin, {QPointF(10, 10), QPointF(20, 20)}));
        QCOMPARE(starts.count(), 1);
        QVERIFY(touch(widget, QEvent::TouchEnd, {}));
    }

    // The steps build on each other. Each factor is the finger distance at the pinch start divided
    // by the present one, per axis, so an update does not depend on the update before it.
    void pinchFactorsAgainstThePinchStart()
    {
        GraphWidget widget(nullptr);
        widget.resize(kWidth, kHeight);
        QSignalSpy pinchStarts(&widget, &GraphWidget::graphPinchStartEvent);
        QSignalSpy pinchUpdates(&widget, &GraphWidget::graphPinchUpdateEvent);
        QSignalSpy moves(&widget, &GraphWidget::graphMoveUpdateEvent);

        // Qt delivers touch updates only after an accepted touch begin; one with two fingers
        // starts nothing by itself.
        QVERIFY(touch(widget, QEvent::TouchBegin, {QPointF(100, 100), QPointF(200, 30)}));
        QCOMPARE(pinchStarts.count(), 0);
        QVERIFY(touch(widget, QEvent::TouchUpdate, {QPointF(100, 100), QPointF(200, 30)}));
        QCOMPARE(pinchStarts.count(), 1);
        // The reported point is the middle between the fingers: ((100 + 200) / 2, (100 + 30) / 2)
        // = (150, 65).
        QCOMPARE(pointAt(pinchStarts.at(0)), (DeviceCoordinates{150, 65}));
        QCOMPARE(zoneAt(pinchStarts.at(0), 1), PlotZone);

        // Both fingers moved less than 20 pixels: nothing.
        touch(widget, QEvent::TouchUpdate, {QPointF(105, 100), QPointF(219, 49)});
        QCOMPARE(pinchUpdates.count(), 0);

        // x: start distance 100, now 150; y: start 70, now 0, taken as 10.
        touch(widget, QEvent::TouchUpdate, {QPointF(100, 100), QPointF(250, 100)});
        QCOMPARE(pinchUpdates.count(), 1);
        QCOMPARE(pointAt(pinchUpdates.at(0)), (DeviceCoordinates{175, 100}));
        QCOMPARE(pinchUpdates.at(0).at(1).toDouble(), 100.0 / 150.0);
        // 70 / 10 = 7. The minimum distance keeps the division away from zero when both fingers
        // are at the same height.
        QCOMPARE(pinchUpdates.at(0).at(2).toDouble(), 7.0);
        QCOMPARE(zoneAt(pinchUpdates.at(0), 3), PlotZone);

        // Crossed fingers count as the minimum distance 10; changes within 10 give 1.
        touch(widget, QEvent::TouchUpdate, {QPointF(300, 100), QPointF(200, 35)});
        QCOMPARE(pinchUpdates.count(), 2);
        QCOMPARE(pinchUpdates.at(1).at(1).toDouble(), 10.0);
        QCOMPARE(pinchUpdates.at(1).at(2).toDouble(), 1.0);

        // One finger after two: no move while the two-finger flag holds, a new pinch start
        // after it.
        touch(widget, QEvent::TouchUpdate, {QPointF(300, 300)});
        QCOMPARE(moves.count(), 0);
        // No touch begin comes in between. Falling back to one finger is enough to make the next
        // two-finger update a new start rather than an update of the old pinch.
        touch(widget, QEvent::TouchUpdate, {QPointF(100, 100), QPointF(200, 100)});
        QCOMPARE(pinchStarts.count(), 2);

        // The touch end clears both flags: one finger moves again.
        touch(widget, QEvent::TouchEnd, {});
        // This update also comes without a new touch begin, so it is the touch end alone that lets
        // one finger move again.
        touch(widget, QEvent::TouchUpdate, {QPointF(300, 300)});
        QCOMPARE(moves.count(), 1);
    }

    // The plot zone wins over a margin in either order, equal zones stay, and a finger in no zone
    // leaves the decision to the other. Two different margins give NoZone.
    void pinchZones_data()
    {
        QTest::addColumn<QPointF>("first");
        QTest::addColumn<QPointF>("second");
        QTest::addColumn<GraphWidgetZone>("zone");
        QTest::newRow("plot and top") << QPointF(100, 100) << QPointF(200, 30) << PlotZone;
        QTest::newRow("top and plot") << QPointF(200, 30) << QPointF(100, 100) << PlotZone;
        // The middle of these fingers, (120, 90), lies in the plot area, yet the result is NoZone.
        // The zone comes from the two fingers and not from the reported point.
        QTest::newRow("left and top") << QPointF(40, 150) << QPointF(200, 30) << NoZone;
        QTest::newRow("left and left") << QPointF(40, 150) << QPointF(10, 100) << LeftZone;
        QTest::newRow("none and top") << QPointF(80, 150) << QPointF(200, 30) << TopZone;
        QTest::newRow("left and none") << QPointF(40, 150) << QPointF(80, 150) << LeftZone;
    }

    void pinchZones()
    {
        QFETCH(QPointF, first);
        QFETCH(QPointF, second);
        QFETCH(GraphWidgetZone, zone);
        GraphWidget widget(nullptr);
        widget.resize(kWidth, kHeight);
        QSignalSpy pinchStarts(&widget, &GraphWidget::graphPinchStartEvent);
        // The begin opens the touch sequence, and the unchanged update after it is what starts the
        // pinch. Both are needed for the one signal.
        touch(widget, QEvent::TouchBegin, {first, second});
        touch(widget, QEvent::TouchUpdate, {first, second});
        QCOMPARE(pinchStarts.count(), 1);
        QCOMPARE(zoneAt(pinchStarts.at(0), 1), zone);
    }

    void emptyListPaintsOnlyTheBackground()
    {
        GraphPlotList plots;
        // A null entry in the list has to be skipped while painting, just as a missing list is.
        plots.push_back(nullptr);
        GraphWidget widget(&plots);
        widget.resize(kWidth, kHeight);
        QVERIFY(widget.testAttribute(Qt::WA_AcceptTouchEvents));
        QCOMPARE(nonWhitePixels(rendered(widget)), 0);
        GraphWidget withoutList(nullptr);
        withoutList.resize(kWidth, kHeight);
        QCOMPARE(nonWhitePixels(rendered(withoutList)), 0);
    }

    void seriesAreClippedToThePlotArea()
    {
        GraphPlotList plots;
        plots.push_back(plotOver(WorldRect{0.0, 10.0, 0.0, 10.0}));
        // A polyline that runs from the left margin to the right one through the middle, and
        // a dot in the middle of the upper half.
        addSeries(*plots.back(), {{-5.0, 5.0}, {15.0, 5.0}},
                  std::make_unique<SeriesPolylinePainter>(Qt::blue));
        // World (5, 7.5) maps to (200, 105), far enough from the line at y = 150 for the two
        // colours not to mix.
        addSeries(*plots.back(), {{5.0, 7.5}}, std::make_unique<SeriesDotPainter>(Qt::red));
        GraphWidget widget(&plots);
        widget.resize(kWidth, kHeight);
        const QImage image = rendered(widget);
        QCOMPARE(image.pixel(200, 150), qRgb(0, 0, 255));
        QCOMPARE(image.pixel(90, 150), qRgb(0, 0, 255));
        QCOMPARE(image.pixel(200, 105), qRgb(255, 0, 0));
        QVERIFY(isWhite(image, 70, 150));
        QVERIFY(isWhite(image, 330, 150));
        // Without axis painters only the series are drawn.
        QVERIFY(isWhite(image, 80, 200));
        QVERIFY(isWhite(image, 200, 240));
    }

    void axesAreNotClippedAndLabelsAreDrawnLast()
    {
        GraphPlotList plots;
        plots.push_back(plotOver(WorldRect{0.0, 10.0, 0.0, 10.0}));
        // The reference stays valid while the list holds the plot, and the widget reads the plot
        // when it paints. Replacing an axis through it therefore shows in the next rendering.
        GraphPlot& plot = *plots.back();
        // A wide line through the world x 5 covers the vertical axis' label anchor.
        addSeries(plot, {{5.0, 0.0}, {5.0, 10.0}},
                  std::make_unique<SeriesPolylinePainter>(Qt::blue));
        // The label map is empty, so the first image shows the bare axis lines and serves as the
        // comparison for the second.
        plot.firstAxis = std::make_unique<VerticalAxisPainter>("", std::map<double, std::string>{},
                                                               0.0, false, QColor(Qt::black), -120);
        plot.secondAxis = std::make_unique<HorizontalAxisPainter>(
            "", std::map<double, std::string>{}, 0.0, false);
        GraphWidget widget(&plots);
        widget.resize(kWidth, kHeight);
        const QImage withoutLabels = rendered(widget);
        QCOMPARE(withoutLabels.pixel(80, 150), qRgb(0, 0, 0));
        QCOMPARE(withoutLabels.pixel(100, 240), qRgb(0, 0, 0));
        // The series is drawn over the axes.
        QCOMPARE(withoutLabels.pixel(200, 240), qRgb(0, 0, 255));
        QVERIFY(isWhite(withoutLabels, 70, 240));

        // The label "&#9608;" (a full block) at world y 5 is centred on (200, 150), over the
        // series.
        plot.firstAxis = std::make_unique<VerticalAxisPainter>(
            "", std::map<double, std::string>{{5.0, "&#9608;&#9608;&#9608;"}}, 0.0, false,
            QColor(Qt::black), -120);
        const QImage withLabels = rendered(widget);
        // Blue without labels and black with them at the same pixel: the black can come from the
        // label alone, and it must have been painted after the series.
        QCOMPARE(withoutLabels.pixel(200, 150), qRgb(0, 0, 255));
        QCOMPARE(withLabels.pixel(200, 150), qRgb(0, 0, 0));
    }
};

// The class with Q_OBJECT is defined in this source file and not in a header, so the moc output
// has to be included here, after the definition.
VTL_TEST_MAIN(TstGraphWidget)
#include "tst_graphwidget.moc"
