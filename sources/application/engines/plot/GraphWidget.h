#pragma once

#include "GraphGestureTracker.h"
#include "GraphPlot.h"
#include "PlotGeometry.h"

#include <QtWidgets/QWidget>

// Draws the plots of a chart inside fixed margins on a white background and reports mouse, wheel
// and touch gestures in device coordinates with the zone where they began. The plot list belongs
// to the owner and must outlive the widget; the owner fills it and repaints. GUI thread only.
class GraphWidget : public QWidget
{
    Q_OBJECT

public:
    static constexpr DeviceMargins defaultMargins{80, 80, 60, 60};

    GraphWidget(const GraphPlotList* plots, const DeviceMargins& margins,
                QWidget* parent = nullptr);
    explicit GraphWidget(const GraphPlotList* plots, QWidget* parent = nullptr);
    ~GraphWidget() override;

    const DeviceMargins& margins() const { return m_margins; }
    // The widget's own rectangle: left 0, right its width, top 0, bottom its height.
    DeviceRect deviceRect() const;
    // The zone of the widget a point lies in; points on the plot area's edges and in the
    // corners of the margins lie in none.
    GraphWidgetZone zoneOf(const DeviceCoordinates& point) const;

signals:
    void graphMoveStartEvent(const DeviceCoordinates& actualDeviceCoordinates,
                             GraphWidgetZone eventZone);
    void graphMoveUpdateEvent(const DeviceCoordinates& actualDeviceCoordinates,
                              GraphWidgetZone eventZone);
    void graphPinchStartEvent(const DeviceCoordinates& centerPointDeviceCoordinates,
                              GraphWidgetZone eventZone);
    void graphPinchUpdateEvent(const DeviceCoordinates& centerPointDeviceCoordinates,
                               double horizontalZoomFactor, double verticalZoomFactor,
                               GraphWidgetZone eventZone);
    void graphWheelEvent(const DeviceCoordinates& actualDeviceCoordinates,
                         WheelEventType wheelEventType, GraphWidgetZone eventZone);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    const GraphPlotList* m_plots = nullptr;
    DeviceMargins m_margins;
    GraphGestureTracker m_tracker{this};
};
