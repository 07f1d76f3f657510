#pragma once

#include "ModifiableRange.h"
#include "PlotGeometry.h"

#include <QtCore/QObject>
#include <QtCore/QPointer>

#include <vector>

class GraphWidget;

// Moves and zooms the world windows of a plot widget's plots with the widget's gestures: a move
// drags the windows with the pointer, a pinch zooms them by its factors around its centre, a
// vertical wheel turn zooms by kWheelZoomFactor around the pointer and a horizontal one moves
// the horizontal windows by a tenth of their width. A gesture in the plot area acts on both
// directions, one beside it (left or right) on the vertical and one above or below it on the
// horizontal windows only. After every change it emits expectedRangeChanged(). It keeps two
// lists of the ranges it moves (horizontal and vertical); the ranges belong to the owner and must
// outlive the controller. GUI thread only.
class RangeModifierCursorController : public QObject
{
    Q_OBJECT

public:
    static constexpr double kWheelZoomFactor = 0.8;
    static constexpr double kWheelShiftFraction = 0.1;

    // Connects to the widget's gesture signals; a null widget gives a controller that never
    // changes anything.
    explicit RangeModifierCursorController(GraphWidget* widget, QObject* parent = nullptr);
    ~RangeModifierCursorController() override;

    void addHorizontalRange(ModifiableRange* range);
    void addVerticalRange(ModifiableRange* range);

    void moveStarted(const DeviceCoordinates& position, GraphWidgetZone zone);
    void moveUpdated(const DeviceCoordinates& position, GraphWidgetZone zone);
    void pinchStarted(const DeviceCoordinates& centre, GraphWidgetZone zone);
    void pinchUpdated(const DeviceCoordinates& centre, double horizontalFactor,
                      double verticalFactor, GraphWidgetZone zone);
    void wheelTurned(const DeviceCoordinates& position, WheelEventType type, GraphWidgetZone zone);

signals:
    void expectedRangeChanged();

private:
    // The plot area of the widget; false when it has no width or height.
    bool area(DeviceRect& area) const;
    void zoomAround(const DeviceCoordinates& centre, double horizontalFactor, double verticalFactor,
                    GraphWidgetZone zone, bool fromPinchStart);

    QPointer<GraphWidget> m_widget;
    std::vector<ModifiableRange*> m_horizontal;
    std::vector<ModifiableRange*> m_vertical;
    // The windows at pinch start: the pinch factors are relative to them.
    std::vector<ModifiableRange> m_horizontalAtPinch;
    std::vector<ModifiableRange> m_verticalAtPinch;
    DeviceCoordinates m_lastPosition;
};
