#pragma once

#include "PlotGeometry.h"

class GraphWidget;
class QEvent;
class QMouseEvent;
class QTouchEvent;
class QWheelEvent;

// Turns the mouse, wheel and touch events of a plot widget into its five gesture signals: a move
// (left button or one finger), a pinch (two fingers, with zoom factors against the pinch start)
// and wheel turns, each with the zone of the widget in which the gesture began. A plain member of
// its widget; GUI thread only.
class GraphGestureTracker
{
public:
    // Finger movements smaller than this in both directions are not reported.
    static constexpr int kTouchStepPixels = 20;
    // The smallest finger distance a pinch factor is computed with.
    static constexpr int kMinimumFingerDistancePixels = 10;
    // Distance changes up to this give the factor 1.
    static constexpr int kFactorDeadBandPixels = 10;

    explicit GraphGestureTracker(GraphWidget* widget)
        : m_widget(widget)
    {
    }

    // True for the six event types it handles (consumed even when nothing is emitted).
    bool handle(QEvent* event);

    GraphWidgetZone gestureZone() const { return m_gestureZone; }

private:
    void mousePress(const QMouseEvent& event);
    void mouseMove(const QMouseEvent& event);
    void wheel(const QWheelEvent& event);
    void touchBegin(const QTouchEvent& event);
    void touchUpdate(const QTouchEvent& event);
    void touchEnd();
    void pinchStart(const DeviceCoordinates& p1, const DeviceCoordinates& p2);
    void pinchUpdate(const DeviceCoordinates& p1, const DeviceCoordinates& p2);

    GraphWidget* m_widget = nullptr;
    GraphWidgetZone m_gestureZone = NoZone;
    DeviceCoordinates m_lastMovePosition;
    DeviceCoordinates m_lastFirstFinger;
    DeviceCoordinates m_lastSecondFinger;
    DeviceCoordinates m_startFirstFinger;
    DeviceCoordinates m_startSecondFinger;
    bool m_pinchStarted = false;
    bool m_twoFingers = false;
};
