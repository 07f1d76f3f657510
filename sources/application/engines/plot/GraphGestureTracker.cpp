/*
 * Translates Qt input events into the gesture signals of the owning GraphWidget. handle() sorts
 * them by type; a left press or a first finger fixes the zone through zoneOf(), and the following
 * moves report that stored zone even after leaving it. Touch input keeps state between events: one
 * finger moves, a second one starts a pinch, and once two fingers have been down, single-finger
 * moves stay silent until touchEnd(). Pinch factors are measured against the finger positions
 * stored at the pinch start, so receivers must not multiply them up from update to update.
 */
#include "GraphGestureTracker.h"
#include "GraphWidget.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QTouchEvent>
#include <QtGui/QWheelEvent>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

DeviceCoordinates rounded(const QPointF& point)
{
    return DeviceCoordinates{static_cast<int>(std::lround(point.x())),
                             static_cast<int>(std::lround(point.y()))};
}

DeviceCoordinates truncated(const QPointF& point)
{
    return DeviceCoordinates{static_cast<int>(point.x()), static_cast<int>(point.y())};
}

// One direction is enough: from (100, 100), (120, 100) is a step while (119, 119) is not.
bool movedAStep(const DeviceCoordinates& from, const DeviceCoordinates& to)
{
    return std::abs(to.x - from.x) >= GraphGestureTracker::kTouchStepPixels
        || std::abs(to.y - from.y) >= GraphGestureTracker::kTouchStepPixels;
}

// The smaller coordinate plus half the distance, cut to whole pixels: 10 and 25 give 17.
DeviceCoordinates centreOf(const DeviceCoordinates& p1, const DeviceCoordinates& p2)
{
    const double x = std::min(p1.x, p2.x) + std::abs(p1.x - p2.x) * 0.5;
    const double y = std::min(p1.y, p2.y) + std::abs(p1.y - p2.y) * 0.5;
    return DeviceCoordinates{static_cast<int>(x), static_cast<int>(y)};
}

// The zoom factor along one direction: the finger distance at pinch start over the current one
// (at least the minimum distance; crossed fingers count as the minimum), 1 within the dead band.
double zoomFactor(int startFirst, int startSecond, int first, int second)
{
    const int f = startFirst - startSecond;
    const int g = first - second;
    // The signed distances have a product of zero or less when the fingers have swapped sides or
    // share this coordinate. The double keeps the product from overflowing an int, and the minimum
    // keeps the division below away from zero.
    const double current =
        (double(f) * g <= 0 || std::abs(g) < GraphGestureTracker::kMinimumFingerDistancePixels)
        ? double(GraphGestureTracker::kMinimumFingerDistancePixels)
        : double(std::abs(g));
    const double start = std::abs(f);
    // Starting 100 pixels apart, 50 now gives 2, 200 gives 0.5, and 110 is still within the dead
    // band. Fingers that start level in this direction have start 0; while they stay level,
    // current is 10 and the factor remains 1 instead of becoming 0.
    if (std::fabs(start - current) > GraphGestureTracker::kFactorDeadBandPixels) {
        return start / current;
    }
    return 1.0;
}

// The plot area wins over everything, and a finger in no zone leaves the choice to the other. Two
// different margins, such as LeftZone and TopZone, have no common meaning and give NoZone.
GraphWidgetZone combinedZone(GraphWidgetZone z1, GraphWidgetZone z2)
{
    if (z1 == PlotZone || z2 == PlotZone) {
        return PlotZone;
    }
    if (z1 == z2) {
        return z1;
    }
    if (z1 == NoZone) {
        return z2;
    }
    if (z2 == NoZone) {
        return z1;
    }
    return NoZone;
}

WheelEventType wheelType(const QPoint& delta)
{
    // When the wheel turns in both directions at once, the sign of the vertical part alone selects
    // the type.
    if (delta.x() != 0 && delta.y() != 0) {
        return delta.y() > 0 ? WheelBothVerticalPositive : WheelBothVerticalNegative;
    }
    if (delta.x() != 0) {
        return delta.x() > 0 ? WheelHorizontalPositive : WheelHorizontalNegative;
    }
    if (delta.y() != 0) {
        return delta.y() > 0 ? WheelVerticalPositive : WheelVerticalNegative;
    }
    return NoWheel;
}

} // namespace

// The result tells GraphWidget::event() whether to stop or pass the event on to QWidget. Each cast
// relies on the event type tested in its case.
bool GraphGestureTracker::handle(QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress: mousePress(*static_cast<QMouseEvent*>(event)); return true;
    case QEvent::MouseMove: mouseMove(*static_cast<QMouseEvent*>(event)); return true;
    case QEvent::Wheel: wheel(*static_cast<QWheelEvent*>(event)); return true;
    case QEvent::TouchBegin: touchBegin(*static_cast<QTouchEvent*>(event)); return true;
    case QEvent::TouchUpdate: touchUpdate(*static_cast<QTouchEvent*>(event)); return true;
    case QEvent::TouchEnd: touchEnd(); return true;
    default: return false;
    }
}

void GraphGestureTracker::mousePress(const QMouseEvent& event)
{
    // buttons() is the set held down, so pressing another button while the left one is held also
    // starts a move, at the new position.
    if (!(event.buttons() & Qt::LeftButton)) {
        return;
    }
    const DeviceCoordinates position = rounded(event.localPos());
    m_gestureZone = m_widget->zoneOf(position);
    emit m_widget->graphMoveStartEvent(position, m_gestureZone);
}

void GraphGestureTracker::mouseMove(const QMouseEvent& event)
{
    if (!(event.buttons() & Qt::LeftButton)) {
        return;
    }
    emit m_widget->graphMoveUpdateEvent(rounded(event.localPos()), m_gestureZone);
}

void GraphGestureTracker::wheel(const QWheelEvent& event)
{
    // A wheel turn is complete in itself: its zone is looked up afresh and the stored gesture zone
    // stays untouched, so a move in progress keeps its own.
    const DeviceCoordinates position = rounded(event.position());
    emit m_widget->graphWheelEvent(position, wheelType(event.angleDelta()),
                                   m_widget->zoneOf(position));
}

void GraphGestureTracker::touchBegin(const QTouchEvent& event)
{
    // When two fingers land together nothing starts here; the first update with both of them
    // begins the pinch.
    if (event.touchPoints().size() != 1) {
        return;
    }
    const DeviceCoordinates position = truncated(event.touchPoints().first().pos());
    m_gestureZone = m_widget->zoneOf(position);
    emit m_widget->graphMoveStartEvent(position, m_gestureZone);
}

void GraphGestureTracker::touchUpdate(const QTouchEvent& event)
{
    // Three or more fingers match neither branch below and change nothing.
    const auto& points = event.touchPoints();
    if (points.size() == 1) {
        // Lifting one finger ends the pinch, so putting it down again starts a new one with fresh
        // reference positions. m_twoFingers stays set, which keeps the remaining finger from
        // jumping into a move.
        m_pinchStarted = false;
        if (m_twoFingers) {
            return;
        }
        const DeviceCoordinates position = truncated(points.first().pos());
        if (movedAStep(m_lastMovePosition, position)) {
            emit m_widget->graphMoveUpdateEvent(position, m_gestureZone);
            // Updated only with a reported step, so slow movement adds up until it reaches the
            // step size.
            m_lastMovePosition = position;
            // Lets the receivers' repaint show before the next finger step arrives.
            QCoreApplication::processEvents();
        }
    } else if (points.size() == 2) {
        m_twoFingers = true;
        const DeviceCoordinates p1 = truncated(points.first().pos());
        const DeviceCoordinates p2 = truncated(points.last().pos());
        if (!m_pinchStarted) {
            pinchStart(p1, p2);
        } else {
            pinchUpdate(p1, p2);
        }
    }
}

void GraphGestureTracker::touchEnd()
{
    m_pinchStarted = false;
    m_twoFingers = false;
}

void GraphGestureTracker::pinchStart(const DeviceCoordinates& p1, const DeviceCoordinates& p2)
{
    m_pinchStarted = true;
    // Decided once from both fingers; updates report this zone wherever the fingers go.
    m_gestureZone = combinedZone(m_widget->zoneOf(p1), m_widget->zoneOf(p2));
    m_startFirstFinger = p1;
    m_startSecondFinger = p2;
    // The start positions stay fixed as the reference of the factors, while these follow the
    // reported updates and only serve to detect the next step.
    m_lastFirstFinger = p1;
    m_lastSecondFinger = p2;
    emit m_widget->graphPinchStartEvent(centreOf(p1, p2), m_gestureZone);
}

void GraphGestureTracker::pinchUpdate(const DeviceCoordinates& p1, const DeviceCoordinates& p2)
{
    // Skipped only if both fingers have moved less than a step; otherwise both positions are taken
    // over, including that of the finger that moved little.
    if (!movedAStep(m_lastFirstFinger, p1) && !movedAStep(m_lastSecondFinger, p2)) {
        return;
    }
    m_lastFirstFinger = p1;
    m_lastSecondFinger = p2;
    const double horizontal = zoomFactor(m_startFirstFinger.x, m_startSecondFinger.x, p1.x, p2.x);
    const double vertical = zoomFactor(m_startFirstFinger.y, m_startSecondFinger.y, p1.y, p2.y);
    // The centre follows the present finger positions, unlike the factors and the zone, which
    // refer to the pinch start.
    emit m_widget->graphPinchUpdateEvent(centreOf(p1, p2), horizontal, vertical, m_gestureZone);
}
