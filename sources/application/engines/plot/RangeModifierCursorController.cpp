/*
 * Translates the gesture signals of a plot widget into shifts and zooms of the registered ranges.
 * Moves work step by step from the last pointer position, while pinches work from copies of the
 * ranges taken when the pinch began. Pinch and vertical wheel share zoomAround, which turns the
 * gesture's pixel position into the world value to zoom around. The zone decides which of the two
 * lists is touched, and pixel distances are scaled by the plot area as it is at that moment.
 */
#include "RangeModifierCursorController.h"
#include "GraphWidget.h"

namespace {

bool actsHorizontally(GraphWidgetZone zone)
{
    return zone == PlotZone || zone == TopZone || zone == BottomZone;
}

bool actsVertically(GraphWidgetZone zone)
{
    return zone == PlotZone || zone == LeftZone || zone == RightZone;
}

std::vector<ModifiableRange> copies(const std::vector<ModifiableRange*>& ranges)
{
    std::vector<ModifiableRange> result;
    for (const ModifiableRange* range : ranges) {
        result.push_back(*range);
    }
    return result;
}

// The world value at a relative place (0 low … 1 high) of the window.
double valueAt(const ModifiableRange& range, double relative)
{
    // The place may lie outside 0 to 1, which extrapolates: in a window from 10 to 30, 0.25 gives
    // 15 and 1.5 gives 40.
    return range.range().first + relative * rangeWidth(range.range());
}

} // namespace

RangeModifierCursorController::RangeModifierCursorController(GraphWidget* widget, QObject* parent)
    : QObject(parent)
    , m_widget(widget)
{
    if (widget == nullptr) {
        return;
    }
    connect(widget, &GraphWidget::graphMoveStartEvent, this,
            &RangeModifierCursorController::moveStarted);
    connect(widget, &GraphWidget::graphMoveUpdateEvent, this,
            &RangeModifierCursorController::moveUpdated);
    connect(widget, &GraphWidget::graphPinchStartEvent, this,
            &RangeModifierCursorController::pinchStarted);
    connect(widget, &GraphWidget::graphPinchUpdateEvent, this,
            &RangeModifierCursorController::pinchUpdated);
    connect(widget, &GraphWidget::graphWheelEvent, this,
            &RangeModifierCursorController::wheelTurned);
}

RangeModifierCursorController::~RangeModifierCursorController() = default;

// The pointer is stored without a check for duplicates. A range added twice would be shifted twice
// by each move, so add each one once.
void RangeModifierCursorController::addHorizontalRange(ModifiableRange* range)
{
    if (range != nullptr) {
        m_horizontal.push_back(range);
    }
}

void RangeModifierCursorController::addVerticalRange(ModifiableRange* range)
{
    if (range != nullptr) {
        m_vertical.push_back(range);
    }
}

bool RangeModifierCursorController::area(DeviceRect& result) const
{
    // The QPointer becomes null when the widget is deleted, so gestures handled after that change
    // nothing.
    if (m_widget.isNull()) {
        return false;
    }
    result = plotArea(m_widget->deviceRect(), m_widget->margins());
    // Callers divide by this width and height, so they must stop when the result is false.
    return result.right > result.left && result.bottom > result.top;
}

void RangeModifierCursorController::moveStarted(const DeviceCoordinates& position, GraphWidgetZone)
{
    m_lastPosition = position;
}

void RangeModifierCursorController::moveUpdated(const DeviceCoordinates& position,
                                                GraphWidgetZone zone)
{
    DeviceRect plot;
    const int dx = position.x - m_lastPosition.x;
    const int dy = position.y - m_lastPosition.y;
    // Stored even when the step is dropped below; otherwise the next update would add the skipped
    // distance and the windows would jump.
    m_lastPosition = position;
    if (!area(plot)) {
        return;
    }
    bool changed = false;
    // The windows follow the pointer: dragging right shows lower x, dragging down higher y.
    if (dx != 0 && actsHorizontally(zone)) {
        for (ModifiableRange* range : m_horizontal) {
            // The cast avoids an integer division, which would give 0 for nearly every step.
            // Moving 50 pixels in an area 500 wide shifts a window of width 20 by 2.
            range->shift(double(dx) / (plot.right - plot.left) * rangeWidth(range->range()));
            changed = true;
        }
    }
    if (dy != 0 && actsVertically(zone)) {
        for (ModifiableRange* range : m_vertical) {
            // The sign is opposite to the horizontal case because device y grows downwards while
            // world y grows upwards.
            range->shift(-double(dy) / (plot.bottom - plot.top) * rangeWidth(range->range()));
            changed = true;
        }
    }
    if (changed) {
        emit expectedRangeChanged();
    }
}

void RangeModifierCursorController::pinchStarted(const DeviceCoordinates&, GraphWidgetZone)
{
    // Copies of the ranges, not pointers, are needed here, since every update changes the ranges
    // themselves.
    m_horizontalAtPinch = copies(m_horizontal);
    m_verticalAtPinch = copies(m_vertical);
}

void RangeModifierCursorController::pinchUpdated(const DeviceCoordinates& centre,
                                                 double horizontalFactor, double verticalFactor,
                                                 GraphWidgetZone zone)
{
    zoomAround(centre, horizontalFactor, verticalFactor, zone, true);
}

void RangeModifierCursorController::wheelTurned(const DeviceCoordinates& position,
                                                WheelEventType type, GraphWidgetZone zone)
{
    switch (type) {
    case WheelVerticalPositive:
    case WheelBothVerticalPositive:
        zoomAround(position, kWheelZoomFactor, kWheelZoomFactor, zone, false);
        return;
    case WheelVerticalNegative:
    case WheelBothVerticalNegative:
        // The reciprocal, 1.25, makes one turn back undo one turn forward: 0.8 × 1.25 = 1.
        zoomAround(position, 1.0 / kWheelZoomFactor, 1.0 / kWheelZoomFactor, zone, false);
        return;
    case WheelHorizontalPositive:
    case WheelHorizontalNegative: {
        DeviceRect plot;
        // The test for an empty list keeps the signal below from being sent when nothing has
        // moved.
        if (!area(plot) || !actsHorizontally(zone) || m_horizontal.empty()) {
            return;
        }
        const double sign = type == WheelHorizontalPositive ? 1.0 : -1.0;
        for (ModifiableRange* range : m_horizontal) {
            range->shift(sign * kWheelShiftFraction * rangeWidth(range->range()));
        }
        emit expectedRangeChanged();
        return;
    }
    case NoWheel: return;
    }
}

void RangeModifierCursorController::zoomAround(const DeviceCoordinates& centre,
                                               double horizontalFactor, double verticalFactor,
                                               GraphWidgetZone zone, bool fromPinchStart)
{
    DeviceRect plot;
    if (!area(plot)) {
        return;
    }
    // A pinch update arriving without its start has nothing to be relative to.
    if (fromPinchStart
        && (m_horizontalAtPinch.size() != m_horizontal.size()
            || m_verticalAtPinch.size() != m_vertical.size())) {
        // The sizes also differ when a range was added during the pinch. Returning here keeps the
        // index loops below inside the copies; the next pinch start takes new ones.
        return;
    }
    const double relativeX = double(centre.x - plot.left) / (plot.right - plot.left);
    // Measured from the bottom edge, so that 0 is the low end of the window. With the area from y
    // 20 to 420, a centre at y 120 gives 300 / 400 = 0.75, which is 7.5 in a window from 0 to 10.
    const double relativeY = double(plot.bottom - centre.y) / (plot.bottom - plot.top);
    bool changed = false;
    if (actsHorizontally(zone)) {
        // For a pinch the start window is put back before each zoom, because the factors count
        // from the start. Updates of 0.9 and then 0.8 ask for 0.8 of the first width, not 0.72.
        // The restore must also come before valueAt, so that the fixed point is read from the
        // start window. A wheel turn skips it and zooms the current window.
        for (std::size_t i = 0; i < m_horizontal.size(); ++i) {
            if (fromPinchStart) {
                *m_horizontal[i] = m_horizontalAtPinch[i];
            }
            m_horizontal[i]->zoom(valueAt(*m_horizontal[i], relativeX), horizontalFactor);
            changed = true;
        }
    }
    if (actsVertically(zone)) {
        for (std::size_t i = 0; i < m_vertical.size(); ++i) {
            if (fromPinchStart) {
                *m_vertical[i] = m_verticalAtPinch[i];
            }
            m_vertical[i]->zoom(valueAt(*m_vertical[i], relativeY), verticalFactor);
            changed = true;
        }
    }
    // Stays false for a zone that acts on neither direction and for empty lists, so no needless
    // repaint is asked for.
    if (changed) {
        emit expectedRangeChanged();
    }
}
