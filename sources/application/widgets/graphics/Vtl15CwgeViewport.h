#pragma once

#include "PlotType.h"
#include "Vtl15CegeCoordinateMatrix.h"
#include "Vtl15CmgeRect64.h"
#include "Vtl15CmgrViewMarker.h"
#include "Vtl15IegeScene.h"
#include "Vtl15SmgrDot.h"

#include <QtCore/QList>
#include <QtCore/QPointF>
#include <QtCore/QPointer>
#include <QtCore/QRect>
#include <QtCore/QRectF>
#include <QtCore/QTimer>
#include <QtGui/QTouchEvent>
#include <QtWidgets/QWidget>

#include <array>
#include <deque>

class QGestureEvent;
class QPanGesture;
class QPinchGesture;

namespace Vtl15 {

class Vtl15CegrCoordinateMatrix;
class Vtl15CegrGraph;
class Vtl15ImgrWaveform;

// The widget through which a plot is looked at: shows one scene (in practice a graph) through a
// matrix that maps the visible part of the scene onto the whole widget, and turns the input into
// panning (Ctrl-drag, one finger, pan gesture), rubber-band zooming (Shift-drag), minimap
// navigation (dragging the viewfinder), pinch zooming and the handling of the three view markers
// it owns and lends to the graph. Wheel turns are only reported (signalHScaleChanged,
// signalVScaleChanged); the owner zooms. The scene is not owned: a destroyed scene leaves an
// empty viewport. GUI thread.
class Vtl15CwgeViewport : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kMarkerCount = 3;
    static constexpr int kMarkerTimerMs = 50;
    // A marker is picked by a press (or named by the tool tip) this close to its point.
    static constexpr double kMarkerPickPx = 25.0;
    // A moved marker ties itself to a data point this close.
    static constexpr double kMarkerTiePx = 3.0;
    static constexpr int kViewfinderHotZonePx = 5;
    static constexpr int kRubberBandAlpha = 0x40;

    explicit Vtl15CwgeViewport(QWidget* parent = nullptr);
    ~Vtl15CwgeViewport() override;

    // A new scene is shown whole; nothing happens for the present one.
    void setScene(Vtl15IegeScene* scene, PlotType type = PlotType());
    Vtl15IegeScene* scene() const { return m_scene.data(); }
    const Vtl15CegeCoordinateMatrix& coordinateMatrix() const { return m_matrix; }
    Vtl15CmgeRect64 visibleSceneRect() const { return m_matrix.sceneRect(); }
    qint64 visibleWidth() const { return m_matrix.sceneRect().width(); }
    qint64 visibleHeight() const { return m_matrix.sceneRect().height(); }
    // Zooms one axis to the span, keeping the point at the fraction anchor of the plot area in
    // place (a NaN anchor keeps the left (top) edge). No signal: the caller emits.
    void setHorizontalSpan(qint64 width, double anchor);
    void setVerticalSpan(qint64 height, double anchor);
    // Moves the visible rectangle's left (top) edge there, keeping its size. No signal, no
    // repaint.
    void scrollToLeft(qint64 left);
    void scrollToTop(qint64 top);
    // The rectangle before the last rubber-band zoom (with toFirst: before the first one).
    void zoomBack(bool toFirst);
    bool canZoomBack() const { return !m_zoomHistory.empty(); }
    // The zoom mode of the live plots' checkable zoom button; stored for the owner only.
    void setZoomMode(bool on) { m_zoomMode = on; }
    bool isZoomMode() const { return m_zoomMode; }
    // The smallest extents of the owner's zoom ladders; stored for the owner only.
    void setSmallestExtents(qint64 height, qint64 width)
    {
        m_smallestHeight = height;
        m_smallestWidth = width;
    }
    qint64 smallestHeight() const { return m_smallestHeight; }
    qint64 smallestWidth() const { return m_smallestWidth; }
    // Ties every untied view marker to the nearest data point; nothing in free mode.
    void snapMarkers();
    // 0 to 2, or -1 when no marker is selected.
    int selectedMarker() const;
    Vtl15CmgrViewMarker& viewMarker(int index) { return m_viewMarkers[size_t(index)]; }

    // The graph's plot rectangle in the widget; the whole widget without a graph.
    QRectF plotArea() const;
    QRect minimapRect() const { return m_minimapRect; }
    // The visible rectangle as drawn in the minimap; empty without a graph.
    QRectF viewfinder() const;
    QRectF rubberBand() const { return m_rubberBand; }
    bool isInteractionEnabled() const { return m_interactionEnabled; }
    bool isFreeMode() const { return m_freeMode; }
    bool isComparisonMode() const { return m_comparisonMode; }

signals:
    void signalSceneChanged(Vtl15IegeScene* pScene, PlotType type = PlotType());
    void signalSceneDataChanged(Vtl15IegeScene* pScene);
    void signalVScaleChanged(Vtl15IegeScene* pScene, int iDirection, double dXPosition);
    void signalHScaleChanged(Vtl15IegeScene* pScene, int iDirection, double dYPosition);
    void signalZoomChanged();
    void signalViewportBoundChanged();
    // For the owner (the live-mode plots); the viewport never emits it.
    void signalZoomWayChanged(uchar zoomWay);

public slots:
    void slotMarkerFreeMode(bool bToggled);
    void slotMarkerComparisionMode(bool bToggled);
    void slotHideFirstHarmonic(bool bToggled);

protected slots:
    void slotMinimapChanged();
    void slotRangeSelectionChanged();
    void slotWaveformAboutToChange(Vtl15CmgeRect64 currentSceneRect);
    void slotWaveformChanged();
    void slotWaveformAdded();
    void slotWaveformRemoved();
    void slotQuantityTypeChanged();
    void slotMarkerRepaint();
    void slotWaveformVisibilityChanged();

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // Paints the scene through the matrix and the rubber band over it.
    virtual void renderScene();
    // Re-anchors the markers to the present view.
    virtual void refreshMarkers();

private:
    Vtl15CegrGraph* graph() const;
    void connectGraph(Vtl15CegrGraph* graph, bool on);
    void setVisibleRect(const Vtl15CmgeRect64& rect);
    // The left (top) edge kept within the scene for the present visible size.
    qint64 clampedLeft(qint64 left) const;
    qint64 clampedTop(qint64 top) const;
    // Moves the view by the pointer's movement between two device points (content follows).
    void panBy(const QPointF& from, const QPointF& to);
    void applyRubberBand();
    void handleTouch(QTouchEvent* event);
    void handleGesture(QGestureEvent* event);
    void handlePan(const QPointF& lastOffset, const QPointF& offset);
    void handlePinch(QPinchGesture* gesture);
    // Index of the marker whose point is nearest to the position and closer than kMarkerPickPx.
    int markerNear(const QPointF& position) const;
    QPointF markerPoint(int index) const;
    QRectF hotZone() const;
    // Places marker index at the device position: tied to a data point closer than the limit
    // (any distance when the limit is NaN), otherwise untied at the scene point there.
    void placeMarker(int index, const QPointF& position, double tieLimitPx);
    void moveSelectedMarker(int key);
    void followMarkers(const Vtl15CmgeRect64& from, const Vtl15CmgeRect64& to);
    void applyComparison();

    QPointer<Vtl15IegeScene> m_scene;
    Vtl15CegeCoordinateMatrix m_matrix{QRectF(0, 0, 100, 100), Vtl15CmgeRect64(0, 0, 100, 100)};
    QPointF m_pressPosition;
    QRect m_minimapRect;
    QRectF m_rubberBand;
    bool m_interactionEnabled = true;
    Vtl15CmgeRect64 m_previousSceneExtent;
    bool m_viewfinderDrag = false;
    QPointF m_lastMousePosition;
    bool m_freeMode = true;
    bool m_comparisonMode = false;
    bool m_multiTouch = false;
    QList<QTouchEvent::TouchPoint> m_touchPoints;
    QTimer m_markerTimer;
    Vtl15CmgeRect64 m_gestureStartRect;
    std::deque<Vtl15CmgeRect64> m_zoomHistory;
    std::array<Vtl15CmgrViewMarker, kMarkerCount> m_viewMarkers;
    bool m_zoomMode = false;
    qint64 m_smallestHeight = 0;
    qint64 m_smallestWidth = 0;
};

} // namespace Vtl15
