/*
 * Shows a scene and turns mouse, key and touch input into changes of the visible part, the markers
 * and the zoom. Most of it rests on m_matrix, which pairs the device rectangle with the visible
 * scene rectangle for painting and mapping. When the view moves, followMarkers() puts tied markers
 * back on their data and drops ties that left the plot, then snapMarkers() ties loose ones again.
 * The graph reports changes through slots; the extent saved before a change is needed to rescale
 * the view after it. Touch pans leave the markers to a timer.
 */
#include "Vtl15CwgeViewport.h"

#include "Vtl15CegrCoordinateMatrix.h"
#include "Vtl15CegrGraph.h"
#include "Vtl15CmgrBoundedWaveform.h"
#include "Vtl15CmgrMarker.h"
#include "Vtl15CmgrPoint.h"
#include "Vtl15CmgrRect.h"
#include "Vtl15CmgrVerticalRangeCommander.h"
#include "Vtl15CmgrVerticalSection.h"
#include "Vtl15CmstAnalysisHarmonicsPlotModel.h"
#include "Vtl15CpcWaveformInfo.h"
#include "Vtl15IegeScene.h"
#include "Vtl15ImgrWaveform.h"

#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QWheelEvent>
#include <QtWidgets/QGesture>
#include <QtWidgets/QGestureEvent>
#include <QtWidgets/QToolTip>

#include <algorithm>
#include <cmath>
#include <limits>

namespace Vtl15 {

namespace {

// Rounded to the nearest whole number, halves away from zero; 0 for what does not fit.
qint64 roundedHalfAway(double value)
{
    // 9.2e18 lies just below 2^63, the limit of qint64. Casting a double beyond that limit is
    // undefined behaviour, so such values are caught before the cast.
    if (!std::isfinite(value) || std::fabs(value) >= 9.2e18)
        return 0;
    return qint64(std::round(value));
}

// Goes through quint64, where overflow wraps by definition; on signed numbers the same overflow
// would be undefined behaviour.
qint64 wrappingSub(qint64 a, qint64 b)
{
    return qint64(quint64(a) - quint64(b));
}

qint64 wrappingAdd(qint64 a, qint64 b)
{
    return qint64(quint64(a) + quint64(b));
}

// Pinch thresholds: one zoom step in or out per axis.
constexpr double kVerticalInFactor = 1.125;
constexpr double kVerticalOutFactor = 0.9375;
constexpr double kHorizontalInFactor = 1.25;
constexpr double kHorizontalOutFactor = 0.875;

} // namespace

Vtl15CwgeViewport::Vtl15CwgeViewport(QWidget* parent)
    : QWidget(parent)
{
    // The signals name the plot kind without its namespace; queued connections need that name.
    static const int plotType = qRegisterMetaType<PlotType>("PlotType");
    Q_UNUSED(plotType)
    setFocusPolicy(Qt::WheelFocus);
    // Without mouse tracking, moves arrive only while a button is held, and the hover part of
    // mouseMoveEvent() with its cursors and marker tooltips would not run.
    setAttribute(Qt::WA_MouseTracking);
    setAttribute(Qt::WA_AlwaysShowToolTips);
    setAttribute(Qt::WA_AcceptTouchEvents);
    grabGesture(Qt::PinchGesture);
    m_markerTimer.setInterval(kMarkerTimerMs);
    // The timer repeats, but slotMarkerRepaint() stops it at the first timeout. A start() while it
    // runs begins the interval again, which holds the marker update back during a steady gesture.
    m_markerTimer.setSingleShot(false);
    connect(&m_markerTimer, &QTimer::timeout, this, &Vtl15CwgeViewport::slotMarkerRepaint);
}

// The graph keeps a pointer to the marker array inside this widget, so it must be taken back
// before the array dies. The comparison spares markers that another viewport has registered since.
Vtl15CwgeViewport::~Vtl15CwgeViewport()
{
    if (Vtl15CegrGraph* g = graph())
        if (g->viewMarkers() == m_viewMarkers.data())
            g->setViewMarkers(nullptr);
}

// Null without a scene and for a scene of another kind, so callers have to test the result.
Vtl15CegrGraph* Vtl15CwgeViewport::graph() const
{
    return qobject_cast<Vtl15CegrGraph*>(m_scene.data());
}

// ---- scene -----------------------------------------------------------------------------------

void Vtl15CwgeViewport::connectGraph(Vtl15CegrGraph* g, bool on)
{
    struct Link
    {
        const char* signal;
        const char* slot;
    };
    // One table serves connecting and disconnecting, so the two can't drift apart. The names are
    // matched as text at run time: a renamed signal or slot still compiles, and the link is then
    // missing.
    static const Link links[] = {
        {SIGNAL(signalWaveformAboutToChange(Vtl15CmgeRect64)),
         SLOT(slotWaveformAboutToChange(Vtl15CmgeRect64))},
        {SIGNAL(signalWaveformChanged()), SLOT(slotWaveformChanged())},
        {SIGNAL(signalMinimapChanged()), SLOT(slotMinimapChanged())},
        {SIGNAL(signalWaveformAdded()), SLOT(slotWaveformAdded())},
        {SIGNAL(signalWaveformRemoved()), SLOT(slotWaveformRemoved())},
        {SIGNAL(signalQuantityTypeChanged()), SLOT(slotQuantityTypeChanged())},
        {SIGNAL(signalRangeSelectionChanged()), SLOT(slotRangeSelectionChanged())},
        {SIGNAL(signalWaveformInfoChanged()), SLOT(slotWaveformVisibilityChanged())},
    };
    for (const Link& link : links) {
        if (on)
            connect(g, link.signal, this, link.slot);
        else
            disconnect(g, link.signal, this, link.slot);
    }
}

// The old graph must be released while graph() still returns it; once m_scene changes, graph()
// means the new one. Setting the scene already shown does nothing, so links aren't doubled.
void Vtl15CwgeViewport::setScene(Vtl15IegeScene* scene, PlotType type)
{
    if (scene == m_scene.data())
        return;
    if (Vtl15CegrGraph* old = graph()) {
        connectGraph(old, false);
        if (old->viewMarkers() == m_viewMarkers.data())
            old->setViewMarkers(nullptr);
    }
    m_scene = scene;
    if (m_scene)
        m_matrix.sceneRect() = m_scene->sceneRect();
    if (Vtl15CegrGraph* g = graph()) {
        connectGraph(g, true);
        g->setViewMarkers(m_viewMarkers.data());
        m_minimapRect = g->minimapRect(size());
    } else {
        m_minimapRect = QRect();
    }
    emit signalSceneChanged(scene, type);
}

// Stores the rectangle as given: clamping, repaint, signals and marker updates are left to the
// callers.
void Vtl15CwgeViewport::setVisibleRect(const Vtl15CmgeRect64& rect)
{
    m_matrix.sceneRect() = rect;
}

QRectF Vtl15CwgeViewport::plotArea() const
{
    const Vtl15CegrGraph* g = graph();
    return g ? g->plotRect(m_matrix.deviceRect()) : m_matrix.deviceRect();
}

// Maps two opposite corners of the visible rectangle through a matrix that spans the whole scene
// over the minimap. Scene values grow upwards and device y downwards, so the corners can come out
// swapped and normalized() orders them.
QRectF Vtl15CwgeViewport::viewfinder() const
{
    const Vtl15CegrGraph* g = graph();
    if (!g || m_minimapRect.isNull())
        return QRectF();
    const Vtl15CmgeRect64 whole = g->sceneRect();
    const Vtl15CegrCoordinateMatrix m(QRectF(m_minimapRect),
                                      Vtl15CmgrRect({whole.left(), double(whole.top())},
                                                    {whole.right(), double(whole.bottom())}));
    const Vtl15CmgeRect64& v = m_matrix.sceneRect();
    const QPointF a = m.mapToDevice({v.left(), double(v.top())});
    const QPointF b = m.mapToDevice({v.right(), double(v.bottom())});
    return QRectF(a, b).normalized();
}

QRectF Vtl15CwgeViewport::hotZone() const
{
    return viewfinder().adjusted(-kViewfinderHotZonePx, kViewfinderHotZonePx, kViewfinderHotZonePx,
                                 -kViewfinderHotZonePx);
}

// ---- spans and scrolling ---------------------------------------------------------------------

qint64 Vtl15CwgeViewport::clampedLeft(qint64 left) const
{
    if (!m_scene)
        return left;
    // The lower bound is applied first, so the upper one wins a conflict. In a scene from 0 to
    // 1000 with 300 visible, 900 becomes 700 and -50 becomes 0; with 1200 visible the result is
    // -200.
    left = std::max(left, m_scene->horizontalBegin());
    return std::min(left, wrappingSub(m_scene->horizontalEnd(), visibleWidth()));
}

// Works as clampedLeft() does, along the value axis. Here top is the low end of the visible
// values, as the bound by verticalMinimum() shows.
qint64 Vtl15CwgeViewport::clampedTop(qint64 top) const
{
    if (!m_scene)
        return top;
    top = std::max(top, m_scene->verticalMinimum());
    return std::min(top, wrappingSub(m_scene->verticalMaximum(), visibleHeight()));
}

// Changes the visible width while the scene point at the fraction anchor of the view stays in
// place. With left 1000, width 400, anchor 0.25 and new width 200, the fixed point is 1100 and the
// new left 1100 - 50 = 1050. A NaN anchor keeps the left edge, unclamped.
void Vtl15CwgeViewport::setHorizontalSpan(qint64 width, double anchor)
{
    const Vtl15CmgeRect64 old = visibleSceneRect();
    Vtl15CmgeRect64 rect = old;
    qint64 left = old.left();
    if (!std::isnan(anchor))
        left = wrappingSub(wrappingAdd(old.left(), qint64(double(old.width()) * anchor)),
                           qint64(double(width) * anchor));
    if (width <= 0)
        width = 1;
    if (m_scene)
        width = std::min(width, wrappingSub(m_scene->horizontalEnd(), m_scene->horizontalBegin()));
    rect.setWidth(width);
    // The new width goes into the matrix first, because clampedLeft() works from visibleWidth();
    // the old width would give a wrong right limit.
    setVisibleRect(rect);
    if (!std::isnan(anchor)) {
        rect.moveLeft(clampedLeft(left));
        setVisibleRect(rect);
    }
    // The order is needed: followMarkers() cuts the ties of markers whose data left the plot, and
    // snapMarkers() then looks for new data for markers without a tie.
    followMarkers(old, rect);
    snapMarkers();
}

// The vertical twin of setHorizontalSpan(). The anchor counts from the low end of the values, so a
// fraction measured down the screen must be passed as one minus itself, as handlePinch() does.
void Vtl15CwgeViewport::setVerticalSpan(qint64 height, double anchor)
{
    const Vtl15CmgeRect64 old = visibleSceneRect();
    Vtl15CmgeRect64 rect = old;
    qint64 top = old.top();
    if (!std::isnan(anchor))
        top = wrappingSub(wrappingAdd(old.top(), qint64(double(old.height()) * anchor)),
                          qint64(double(height) * anchor));
    if (height <= 0)
        height = 1;
    if (m_scene)
        height =
            std::min(height, wrappingSub(m_scene->verticalMaximum(), m_scene->verticalMinimum()));
    rect.setHeight(height);
    setVisibleRect(rect);
    if (!std::isnan(anchor)) {
        rect.moveTop(clampedTop(top));
        setVisibleRect(rect);
    }
    followMarkers(old, rect);
    snapMarkers();
}

// Takes the position as given, without clampedLeft(). Markers are updated, but no repaint is
// requested and no signal sent.
void Vtl15CwgeViewport::scrollToLeft(qint64 left)
{
    const Vtl15CmgeRect64 old = visibleSceneRect();
    Vtl15CmgeRect64 rect = old;
    rect.moveLeft(left);
    setVisibleRect(rect);
    followMarkers(old, rect);
    snapMarkers();
}

void Vtl15CwgeViewport::scrollToTop(qint64 top)
{
    const Vtl15CmgeRect64 old = visibleSceneRect();
    Vtl15CmgeRect64 rect = old;
    rect.moveTop(top);
    setVisibleRect(rect);
    followMarkers(old, rect);
    snapMarkers();
}

// Moves the view against the pointer, so that the scene point under from comes to lie under to: a
// drag of 30 scene units to the right takes left from 1000 to 970. Clamping can shorten the move.
// Markers, repaint and signals are up to the caller.
void Vtl15CwgeViewport::panBy(const QPointF& from, const QPointF& to)
{
    const Vtl15CegrGraph* g = graph();
    if (!g)
        return;
    const Vtl15CegrCoordinateMatrix m = g->graphMatrix(m_matrix);
    const Vtl15CmgrPoint a = m.mapToScene(from);
    const Vtl15CmgrPoint b = m.mapToScene(to);
    const qint64 dx = wrappingSub(b.x(), a.x());
    // The scene's values grow upwards, the device's y downwards.
    const qint64 dy = -roundedHalfAway(b.y() - a.y());
    const Vtl15CmgeRect64 old = visibleSceneRect();
    Vtl15CmgeRect64 rect = old;
    rect.moveLeft(clampedLeft(wrappingSub(old.left(), dx)));
    rect.moveTop(clampedTop(wrappingSub(old.top(), dy)));
    setVisibleRect(rect);
}

// Returns to the view saved by the last rubber-band zoom, or to the oldest one if toFirst is set.
// With three views saved and toFirst, the two newest are dropped, the oldest is shown and the
// history ends empty.
void Vtl15CwgeViewport::zoomBack(bool toFirst)
{
    if (m_zoomHistory.empty())
        return;
    while (toFirst && m_zoomHistory.size() > 1)
        m_zoomHistory.pop_back();
    setVisibleRect(m_zoomHistory.back());
    m_zoomHistory.pop_back();
    update();
    emit signalZoomChanged();
}

// A band without width or height, as after a click without a drag, leaves the view and the history
// untouched.
void Vtl15CwgeViewport::applyRubberBand()
{
    Vtl15CegrGraph* g = graph();
    if (!g || m_rubberBand.width() <= 0 || m_rubberBand.height() <= 0)
        return;
    const Vtl15CegrCoordinateMatrix m = g->graphMatrix(m_matrix);
    const QRectF plot = plotArea();
    // Mirrors y within the plot, as placeMarker() does, because the scene's values grow upwards.
    // In a plot from 10 to 210, y 60 is looked up at 160.
    const double mirror = plot.top() + plot.bottom();
    const Vtl15CmgrPoint a =
        m.mapToScene(QPointF(m_rubberBand.left(), mirror - m_rubberBand.top()));
    const Vtl15CmgrPoint b =
        m.mapToScene(QPointF(m_rubberBand.right(), mirror - m_rubberBand.bottom()));
    Vtl15CmgeRect64 band;
    band.setCoords(std::min(a.x(), b.x()), qint64(std::min(a.y(), b.y())), std::max(a.x(), b.x()),
                   qint64(std::max(a.y(), b.y())));
    const Vtl15CmgePoint64 centre = band.center();
    // A band smaller than the last zoom step is widened about its own centre. A band 40 wide round
    // 120 with a last step of 100 gives a view that starts at 70 and is 100 wide.
    const qint64 width = std::max(band.width(), g->horizontalZoom().lastStepValue());
    const qint64 height = std::max(band.height(), g->verticalZoom().lastStepValue());
    Vtl15CmgeRect64 view;
    view.setCoords(centre.x() - width / 2, centre.y() - height / 2, 0, 0);
    view.setWidth(width);
    view.setHeight(height);
    // Saved before the view changes, since zoomBack() needs the rectangle from before the zoom.
    m_zoomHistory.push_back(visibleSceneRect());
    setVisibleRect(view);
    update();
    // Hands the new spans to the graph's zooms, so that later steps start from the view now shown.
    g->horizontalZoom().setValue(width);
    g->verticalZoom().setValue(height);
    emit signalSceneDataChanged(m_scene.data());
    emit signalZoomChanged();
}

// ---- reactions to the graph ------------------------------------------------------------------

void Vtl15CwgeViewport::slotWaveformAboutToChange(Vtl15CmgeRect64 currentSceneRect)
{
    m_previousSceneExtent = currentSceneRect;
}

// Keeps the same share of the scene in view when its extent changes. If the extent grows from 0 to
// 1000 into 0 to 4000, a view from 250 to 500 becomes 1000 to 2000; the vertical edges are carried
// over as they are. slotWaveformAboutToChange() must have run first, as the extent it saves is the
// base of the ratio.
void Vtl15CwgeViewport::slotWaveformChanged()
{
    Vtl15CegrGraph* g = graph();
    if (!m_scene)
        return;
    const Vtl15CmgeRect64 s = m_scene->sceneRect();
    const Vtl15CmgeRect64 v = visibleSceneRect();
    const Vtl15CmgeRect64& p = m_previousSceneExtent;
    // Guards the divisions by p.width(). Without a valid view or a previous extent, the whole new
    // width is shown.
    const bool relative = v.isValid() && p.width() > 0;
    qint64 leftOffset = 0;
    qint64 rightOffset = s.width();
    if (relative) {
        leftOffset = roundedHalfAway(double(s.width()) * double(wrappingSub(v.left(), p.left()))
                                     / double(p.width()));
        rightOffset = roundedHalfAway(double(s.width()) * double(wrappingSub(v.right(), p.left()))
                                      / double(p.width()));
    }
    Vtl15CmgeRect64 rect;
    rect.setCoords(wrappingAdd(s.left(), leftOffset), v.top(), wrappingAdd(s.left(), rightOffset),
                   v.bottom());
    if (g) {
        // The wanted spans are worked out from the old zoom values before updateZooms() gets the
        // new extent, then set on the updated zooms. A value of 250 in an old width of 1000
        // becomes 1000 in a new width of 4000.
        qint64 wantedWidth = s.width();
        qint64 wantedHeight = s.height();
        if (relative)
            wantedWidth = roundedHalfAway(double(g->horizontalZoom().value()) / double(p.width())
                                          * double(s.width()));
        if (v.isValid() && p.height() > 0)
            wantedHeight = roundedHalfAway(double(g->verticalZoom().value()) / double(p.height())
                                           * double(s.height()));
        g->updateZooms(s);
        g->horizontalZoom().setValue(wantedWidth);
        g->verticalZoom().setValue(wantedHeight);
    }
    setVisibleRect(rect);
    emit signalSceneDataChanged(m_scene.data());
    update();
}

void Vtl15CwgeViewport::slotQuantityTypeChanged()
{
    slotWaveformChanged();
}

void Vtl15CwgeViewport::slotWaveformAdded()
{
    // The view is rescaled before signalSceneChanged, so receivers find it current. The signal
    // carries a default PlotType, not the one given to setScene().
    slotWaveformChanged();
    emit signalSceneChanged(m_scene.data(), PlotType());
}

void Vtl15CwgeViewport::slotWaveformRemoved()
{
    slotWaveformAdded();
}

void Vtl15CwgeViewport::slotMinimapChanged()
{
    if (Vtl15CegrGraph* g = graph())
        m_minimapRect = g->minimapRect(size());
    update();
}

void Vtl15CwgeViewport::slotRangeSelectionChanged()
{
    if (Vtl15CegrGraph* g = graph()) {
        // The graph gets the range first, because refreshMarkers() places tied markers with the
        // vertical range of their waveform.
        g->applyRightScaleRange(m_matrix);
        refreshMarkers();
    }
    update();
}

void Vtl15CwgeViewport::slotHideFirstHarmonic(bool bToggled)
{
    Vtl15CegrGraph* g = graph();
    if (!g)
        return;
    for (const std::shared_ptr<Vtl15ImgrWaveform>& waveform : g->waveforms()) {
        auto* bounded = qobject_cast<Vtl15CmgrBoundedWaveform*>(waveform.get());
        if (!bounded)
            continue;
        if (auto* model = dynamic_cast<Vtl15CmstAnalysisHarmonicsPlotModel*>(bounded->dataModel()))
            model->setHideFirstHarmonic(bToggled);
    }
    update();
}

// A marker tied to a waveform that is hidden or has no info loses its tie. Then the remaining ties
// are placed anew and, in snapped mode, the loose markers look for other data.
void Vtl15CwgeViewport::slotWaveformVisibilityChanged()
{
    for (Vtl15CmgrViewMarker& viewMarker : m_viewMarkers) {
        Vtl15CmgrMarker* marker = viewMarker.marker();
        if (!marker || !marker->waveform())
            continue;
        const QSharedPointer<Vtl15CpcWaveformInfo> info = marker->waveform()->waveformInfo();
        if (!info || !info->isVisible())
            marker->setWaveform(nullptr);
    }
    refreshMarkers();
    snapMarkers();
}

// ---- markers ---------------------------------------------------------------------------------

int Vtl15CwgeViewport::selectedMarker() const
{
    for (int i = 0; i < kMarkerCount; ++i)
        if (m_viewMarkers[size_t(i)].isSelected())
            return i;
    return -1;
}

// Marker positions are fractions of the plot counted from its centre, so they survive a resize. In
// a plot 800 wide starting at 40, x = -0.25 lies at 40 + 0.25 * 800 = 240. The setPosition() calls
// in this class use the inverse.
QPointF Vtl15CwgeViewport::markerPoint(int index) const
{
    const QRectF plot = plotArea();
    const Vtl15CmgrViewMarker& marker = m_viewMarkers[size_t(index)];
    return QPointF(plot.left() + (marker.x() + 0.5) * plot.width(),
                   plot.top() + (marker.y() + 0.5) * plot.height());
}

int Vtl15CwgeViewport::markerNear(const QPointF& position) const
{
    int nearest = -1;
    double best = 1e10;
    for (int i = 0; i < kMarkerCount; ++i) {
        const QPointF d = markerPoint(i) - position;
        const double distance = std::hypot(d.x(), d.y());
        // Both tests are strict: a marker exactly kMarkerPickPx away isn't picked, and at equal
        // distances the lower index wins.
        if (distance < kMarkerPickPx && distance < best) {
            best = distance;
            nearest = i;
        }
    }
    return nearest;
}

// Ties the marker to the nearest data point, or leaves it loose at the position if that point is
// tieLimitPx or more away. A NaN limit ties at whatever distance. The view position and the
// marker's data position are set together so that they agree.
void Vtl15CwgeViewport::placeMarker(int index, const QPointF& position, double tieLimitPx)
{
    Vtl15CegrGraph* g = graph();
    if (!g || index < 0 || index >= kMarkerCount)
        return;
    Vtl15CmgrViewMarker& viewMarker = m_viewMarkers[size_t(index)];
    const QRectF plot = plotArea();
    Vtl15SmgrDot dot;
    QPointF point;
    Vtl15ImgrWaveform* waveform = nullptr;
    double distance = qQNaN();
    const bool found = g->findNearestPoint(dot, point, waveform, distance, position, m_matrix);
    // The NaN test is needed because a comparison with NaN is false, which would refuse the
    // unlimited tie.
    if (found && (std::isnan(tieLimitPx) || distance < tieLimitPx)) {
        viewMarker.setPosition((point.x() - plot.left()) / plot.width() - 0.5,
                               (point.y() - plot.top()) / plot.height() - 0.5);
        if (Vtl15CmgrMarker* marker = viewMarker.marker()) {
            marker->setWaveform(waveform);
            marker->setPosition(dot);
        }
        return;
    }
    viewMarker.setPosition((position.x() - plot.left()) / plot.width() - 0.5,
                           (position.y() - plot.top()) / plot.height() - 0.5);
    if (Vtl15CmgrMarker* marker = viewMarker.marker()) {
        // The scene point under the position: the device's y mirrored into the plot.
        const Vtl15CegrCoordinateMatrix m = g->graphMatrix(m_matrix);
        const Vtl15CmgrPoint p =
            m.mapToScene(QPointF(position.x(), plot.top() + plot.bottom() - position.y()));
        marker->setWaveform(nullptr);
        marker->setPosition({p.x(), p.y()});
    }
}

// Gives loose markers data to sit on in snapped mode; tied ones keep theirs, even if other data is
// now nearer. In free mode it returns at once, before the comparison too.
void Vtl15CwgeViewport::snapMarkers()
{
    if (m_freeMode || !graph())
        return;
    for (int i = 0; i < kMarkerCount; ++i) {
        Vtl15CmgrMarker* marker = m_viewMarkers[size_t(i)].marker();
        if (!marker || !marker->waveform()) {
            Vtl15SmgrDot dot;
            QPointF point;
            Vtl15ImgrWaveform* waveform = nullptr;
            double distance = 0;
            // Checks that there is a data point at all: without one, placeMarker() would take its
            // loose path and overwrite the marker's data position.
            if (graph()->findNearestPoint(dot, point, waveform, distance, markerPoint(i), m_matrix))
                placeMarker(i, point, qQNaN());
        }
    }
    if (m_comparisonMode)
        applyComparison();
}

// Recomputes the view position of tied markers from their data position under the visible
// rectangle to; the unnamed first rectangle plays no part. Loose markers stay where they are on
// the screen.
void Vtl15CwgeViewport::followMarkers(const Vtl15CmgeRect64&, const Vtl15CmgeRect64& to)
{
    Vtl15CegrGraph* g = graph();
    if (!g || !g->verticalRangeCommander())
        return;
    const QRectF plot = plotArea();
    const Vtl15CmgeRect64 whole = g->sceneRect();
    for (Vtl15CmgrViewMarker& viewMarker : m_viewMarkers) {
        Vtl15CmgrMarker* marker = viewMarker.marker();
        if (!marker || !marker->waveform())
            continue;
        Vtl15ImgrWaveform* waveform = marker->waveform();
        const Vtl15CegrCoordinateMatrix m = Vtl15CegrGraph::waveformMatrix(
            plot, to, g->verticalRangeCommander()->verticalRange(waveform), whole.top(),
            whole.bottom());
        const Vtl15SmgrDot dot = marker->position();
        const QPointF p = m.mapToDevice({dot.x, dot.y});
        const double x = (p.x() - plot.left()) / plot.width() - 0.5;
        const double y = (p.y() - plot.top()) / plot.height() - 0.5;
        // More than half the plot from its centre means outside it. The tie is cut with the
        // marker's signals blocked, so its listeners aren't told, and the former blocking state is
        // restored.
        if (std::fabs(x) > 0.5 || std::fabs(y) > 0.5) {
            const bool blocked = marker->blockSignals(true);
            marker->setWaveform(nullptr);
            marker->blockSignals(blocked);
        } else {
            viewMarker.setPosition(x, y);
        }
    }
}

void Vtl15CwgeViewport::refreshMarkers()
{
    followMarkers(visibleSceneRect(), visibleSceneRect());
}

// There are three ways to move. In snapped mode the page keys, and Up and Down on a tied marker,
// switch between waveforms; Home, End, Left and Right on a tied marker walk along its waveform.
// Otherwise, as in free mode or for a loose marker, it moves by a pixel or to an edge.
void Vtl15CwgeViewport::moveSelectedMarker(int key)
{
    const int selected = selectedMarker();
    Vtl15CegrGraph* g = graph();
    if (selected < 0 || !g)
        return;
    Vtl15CmgrViewMarker& viewMarker = m_viewMarkers[size_t(selected)];
    Vtl15CmgrMarker* marker = viewMarker.marker();
    const QRectF plot = plotArea();
    const bool navigable =
        key == Qt::Key_Home || key == Qt::Key_End || key == Qt::Key_Left || key == Qt::Key_Right;
    const bool tied = marker && marker->waveform();
    const bool page = key == Qt::Key_PageUp || key == Qt::Key_PageDown;
    if (!m_freeMode && !navigable && (tied || page)) {
        // Snapped: step between the waveforms' data points under the marker, topmost first.
        QList<Vtl15CmgrVerticalSection> sections =
            g->verticalSections(markerPoint(selected), m_matrix);
        // Hidden waveforms go and the rest is sorted before the index is looked up, since the
        // steps below count in this list.
        Vtl15CegrGraph::removeHiddenSections(sections);
        std::stable_sort(sections.begin(), sections.end(), Vtl15CmgrVerticalSection::lessThan);
        const int current =
            Vtl15CegrGraph::nearestSectionIndex(sections, markerPoint(selected).y());
        if (current >= 0) {
            // Steps stop at the ends instead of wrapping: among three sections, Down from index 2
            // stays at 2.
            const int last = sections.size() - 1;
            int target = key == Qt::Key_PageUp ? 0 : last;
            if (key == Qt::Key_Up)
                target = std::max(0, current - 1);
            else if (key == Qt::Key_Down)
                target = std::min(last, current + 1);
            const Vtl15CmgrVerticalSection& section = sections.at(target);
            viewMarker.setPosition((double(section.second().x) - plot.left()) / plot.width() - 0.5,
                                   (section.second().y - plot.top()) / plot.height() - 0.5);
            if (marker) {
                marker->setWaveform(section.waveform());
                marker->setPosition(section.first());
            }
        }
    } else if (!m_freeMode && navigable && tied && g->verticalRangeCommander()) {
        // Snapped: step along the data points of the marker's waveform.
        Vtl15ImgrWaveform* waveform = marker->waveform();
        const Vtl15CmgeRect64 whole = g->sceneRect();
        const Vtl15CegrCoordinateMatrix m = Vtl15CegrGraph::waveformMatrix(
            plot, visibleSceneRect(), g->verticalRangeCommander()->verticalRange(waveform),
            whole.top(), whole.bottom());
        const Vtl15SmgrDot reference = marker->position();
        Vtl15SmgrDot next;
        bool found = false;
        switch (key) {
        case Qt::Key_Home: found = waveform->firstPoint(reference, next, m); break;
        case Qt::Key_End: found = waveform->lastPoint(reference, next, m); break;
        case Qt::Key_Left: found = waveform->previousPoint(reference, next, m); break;
        default: found = waveform->nextPoint(reference, next, m); break;
        }
        if (found) {
            const QPointF p = m.mapToDevice({next.x, next.y});
            viewMarker.setPosition((p.x() - plot.left()) / plot.width() - 0.5,
                                   (p.y() - plot.top()) / plot.height() - 0.5);
            marker->setPosition(next);
        }
    } else {
        // Positions are fractions of the plot, so 1.0 / plot.width() is one pixel: 0.00125 in a
        // plot 800 wide. y grows downwards, so Up subtracts.
        double x = viewMarker.x();
        double y = viewMarker.y();
        switch (key) {
        case Qt::Key_Home: x = -Vtl15CmgrViewMarker::kEdge; break;
        case Qt::Key_End: x = Vtl15CmgrViewMarker::kEdge; break;
        case Qt::Key_Left: x -= 1.0 / plot.width(); break;
        case Qt::Key_Right: x += 1.0 / plot.width(); break;
        case Qt::Key_Up: y -= 1.0 / plot.height(); break;
        case Qt::Key_Down: y += 1.0 / plot.height(); break;
        case Qt::Key_PageUp: y = -Vtl15CmgrViewMarker::kEdge; break;
        case Qt::Key_PageDown: y = Vtl15CmgrViewMarker::kEdge; break;
        default: return;
        }
        // The marker moves first, so that markerPoint() yields the new place; placeMarker() then
        // ties it if data lies within kMarkerTiePx.
        viewMarker.setPosition(x, y);
        placeMarker(selected, markerPoint(selected), kMarkerTiePx);
    }
    if (m_comparisonMode)
        applyComparison();
    update();
}

// Lines the markers up with the selected one, or with marker 0 if none is selected. Free mode
// copies its x; snapped mode reads the other waveforms at the x of the data found nearest to it.
void Vtl15CwgeViewport::applyComparison()
{
    const int selected = selectedMarker();
    const int reference = selected < 0 ? 0 : selected;
    Vtl15CmgrViewMarker& ref = m_viewMarkers[size_t(reference)];
    if (m_freeMode) {
        for (int i = 0; i < kMarkerCount; ++i) {
            if (i == selected)
                continue;
            // x is copied before the search, so placeMarker() looks around the reference's
            // position; a data point within the limit may still shift the marker a little.
            m_viewMarkers[size_t(i)].setX(ref.x());
            placeMarker(i, markerPoint(i), kMarkerTiePx);
        }
        update();
        return;
    }
    Vtl15CegrGraph* g = graph();
    if (!g) {
        update();
        return;
    }
    // Snapped: the reference goes onto the data nearest to it, the others onto their own
    // waveforms at the time of that data.
    Vtl15SmgrDot found;
    QPointF devicePoint;
    Vtl15ImgrWaveform* foundWaveform = nullptr;
    double distance = 0;
    const bool hasPoint = g->findNearestPoint(found, devicePoint, foundWaveform, distance,
                                              markerPoint(reference), m_matrix);
    Vtl15CmgrMarker* refMarker = ref.marker();
    if (!hasPoint || !refMarker || !refMarker->waveform())
        placeMarker(reference, markerPoint(reference), qQNaN());
    const Vtl15SmgrDot at = hasPoint ? found : Vtl15SmgrDot{0, qQNaN()};
    const QRectF plot = plotArea();
    const Vtl15CmgeRect64 whole = g->sceneRect();
    for (int i = 0; i < kMarkerCount; ++i) {
        Vtl15CmgrViewMarker& viewMarker = m_viewMarkers[size_t(i)];
        Vtl15CmgrMarker* marker = viewMarker.marker();
        if (i == reference || !marker)
            continue;
        viewMarker.setX(ref.x());
        if (!marker->waveform())
            placeMarker(i, markerPoint(i), kMarkerTiePx);
        Vtl15ImgrWaveform* waveform = marker->waveform();
        if (!waveform || !g->verticalRangeCommander())
            continue;
        const Vtl15CegrCoordinateMatrix m = Vtl15CegrGraph::waveformMatrix(
            plot, visibleSceneRect(), g->verticalRangeCommander()->verticalRange(waveform),
            whole.top(), whole.bottom());
        Vtl15SmgrDot own;
        // Without a value at that place, or with a NaN one, the marker stays at the shared x and
        // keeps its y and data.
        if (!waveform->point(at, own, m) || std::isnan(own.y))
            continue;
        const QPointF p = m.mapToDevice({own.x, own.y});
        viewMarker.setPosition((p.x() - plot.left()) / plot.width() - 0.5,
                               (p.y() - plot.top()) / plot.height() - 0.5);
        marker->setPosition(own);
    }
    update();
}

void Vtl15CwgeViewport::slotMarkerFreeMode(bool bToggled)
{
    // The flag is set before snapMarkers(), which returns at once while free mode is on.
    m_freeMode = bToggled;
    if (!bToggled)
        snapMarkers();
    update();
}

void Vtl15CwgeViewport::slotMarkerComparisionMode(bool bToggled)
{
    m_comparisonMode = bToggled;
    if (bToggled)
        applyComparison();
    update();
}

void Vtl15CwgeViewport::slotMarkerRepaint()
{
    m_markerTimer.stop();
    // Touch pans move the view without the markers, which catch up here. Unlike a mouse drag, this
    // doesn't call snapMarkers(), so a marker whose data left the plot stays loose.
    followMarkers(m_gestureStartRect, visibleSceneRect());
    update();
}

// ---- painting and geometry -------------------------------------------------------------------

void Vtl15CwgeViewport::paintEvent(QPaintEvent* event)
{
    if (event)
        renderScene();
}

void Vtl15CwgeViewport::renderScene()
{
    if (!m_scene)
        return;
    // A painter on a widget works only during its paint event, so renderScene() must be reached
    // through paintEvent(); other code asks for a repaint with update().
    QPainter painter(this);
    m_scene->paint(&painter, m_matrix);
    if (m_rubberBand.width() > 0 && m_rubberBand.height() > 0) {
        painter.setBrush(QColor(0, 0, 0, kRubberBandAlpha));
        painter.drawRect(m_rubberBand);
    }
}

void Vtl15CwgeViewport::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (Vtl15CegrGraph* g = graph())
        m_minimapRect = g->minimapRect(size());
    // Set before the signal, so receivers already map with the new size. The visible scene
    // rectangle stays, so a larger widget stretches the same part.
    m_matrix.deviceRect() = QRectF(0, 0, width(), height());
    emit signalViewportBoundChanged();
}

// ---- mouse -----------------------------------------------------------------------------------

void Vtl15CwgeViewport::mousePressEvent(QMouseEvent* event)
{
    const QRectF device = m_matrix.deviceRect();
    QPointF position = event->localPos();
    position.setX(qBound(device.left(), position.x(), device.left() + device.width() - 1));
    position.setY(qBound(device.top(), position.y(), device.top() + device.height() - 1));
    Vtl15CegrGraph* g = graph();
    if (!g) {
        m_interactionEnabled = false;
        return;
    }
    const QRectF plot = plotArea();
    if (!plot.contains(position)) {
        // A press level with the plot but beside it selects the scale on that side, 0 for left and
        // 1 for right.
        const bool besidePlot = position.y() >= plot.top() && position.y() <= plot.bottom();
        if (besidePlot && position.x() < plot.left() && g->selectedVerticalScale() != 0) {
            g->setSelectedVerticalScale(0);
            update();
        } else if (besidePlot && position.x() > plot.right() && g->selectedVerticalScale() != 1) {
            g->setSelectedVerticalScale(1);
            update();
        }
        // Switches off the move, release and double-click handlers until a later press lands in
        // the plot.
        m_interactionEnabled = false;
        return;
    }
    const Qt::MouseButtons buttons = event->buttons();
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    // Equality means the left button alone. The branches are in order of rank: Ctrl pans, Shift
    // draws a band, the minimap comes next and markers are tried last.
    if (buttons == Qt::LeftButton) {
        if (modifiers & Qt::ControlModifier) {
            setCursor(Qt::ClosedHandCursor);
            m_pressPosition = position;
        } else if (modifiers & Qt::ShiftModifier) {
            m_pressPosition = position;
        } else if (m_minimapRect.contains(position.toPoint())) {
            m_pressPosition = position;
            if (hotZone().normalized().contains(position)) {
                setCursor(Qt::ClosedHandCursor);
                m_viewfinderDrag = true;
            }
        } else if (device.contains(position) && g->viewMarkers()) {
            int candidate = markerNear(position);
            for (int i = 0; i < kMarkerCount; ++i) {
                const Vtl15CmgrViewMarker& marker = m_viewMarkers[size_t(i)];
                // A hit on a handle overrides the marker found by distance; if handles overlap,
                // the last one wins.
                if (marker.handleRectangle().contains(position.toPoint()))
                    candidate = marker.handleIndex();
            }
            // Leaves at most one marker selected; with candidate -1 the selection is cleared.
            for (int i = 0; i < kMarkerCount; ++i)
                m_viewMarkers[size_t(i)].setSelected(i == candidate);
            update();
        }
    } else if (buttons == Qt::RightButton) {
        m_pressPosition = position;
    }
    m_interactionEnabled = true;
}

void Vtl15CwgeViewport::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_interactionEnabled)
        return;
    m_lastMousePosition = event->localPos();
    Vtl15CegrGraph* g = graph();
    const QRectF plot = plotArea();
    if (!g || !plot.contains(event->localPos()))
        return;
    QPointF position = event->localPos();
    position.setX(qBound(plot.left(), position.x(), plot.right()));
    position.setY(qBound(plot.top(), position.y(), plot.bottom()));
    const Qt::MouseButtons buttons = event->buttons();
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    const bool inMinimap = m_minimapRect.contains(position.toPoint());
    if (buttons == Qt::LeftButton && (modifiers & Qt::ControlModifier)) {
        const Vtl15CmgeRect64 old = visibleSceneRect();
        panBy(m_pressPosition, position);
        // Makes the next move pan by its own small step; otherwise the whole way since the press
        // would be applied again at each event.
        m_pressPosition = position;
        emit signalSceneDataChanged(m_scene.data());
        followMarkers(old, visibleSceneRect());
        snapMarkers();
        update();
    } else if (buttons == Qt::LeftButton && (modifiers & Qt::ShiftModifier)) {
        m_rubberBand = QRectF(m_pressPosition, position).normalized();
        update();
    } else if (buttons == Qt::LeftButton && inMinimap) {
        if (!m_viewfinderDrag)
            return;
        setCursor(Qt::ClosedHandCursor);
        // The viewfinder follows the pointer: the movement in the minimap, scaled from the
        // whole scene to the visible part, pans the view the other way.
        const Vtl15CmgeRect64 whole = g->sceneRect();
        // With a scene 1000 wide, 250 visible, a plot of 800 pixels and a minimap of 200, a move
        // of 10 pixels becomes -10 * 4 * 800 / 200 = -160 plot pixels. That is 50 scene units, or
        // 10 minimap pixels, so the viewfinder keeps up with the pointer. max() avoids a division
        // by zero.
        const double sx = double(whole.width()) / double(std::max<qint64>(1, visibleWidth()));
        const double sy = double(whole.height()) / double(std::max<qint64>(1, visibleHeight()));
        const QPointF delta = position - m_pressPosition;
        const QRectF minimap(m_minimapRect);
        const QRectF device = plot;
        const QPointF scaled(-delta.x() * sx * device.width() / minimap.width(),
                             -delta.y() * sy * device.height() / minimap.height());
        const Vtl15CmgeRect64 old = visibleSceneRect();
        panBy(device.center(), device.center() + scaled);
        m_pressPosition = position;
        emit signalSceneDataChanged(m_scene.data());
        followMarkers(old, visibleSceneRect());
        snapMarkers();
        update();
    } else if (buttons == Qt::LeftButton) {
        const int selected = selectedMarker();
        if (selected < 0)
            return;
        // Snapped mode passes NaN, so the marker jumps to the nearest data however far the pointer
        // is from it.
        placeMarker(selected, position, m_freeMode ? kMarkerTiePx : qQNaN());
        if (m_comparisonMode)
            applyComparison();
        update();
    } else if (buttons == Qt::NoButton) {
        if (inMinimap && modifiers == Qt::NoModifier) {
            if (hotZone().normalized().contains(position))
                setCursor(Qt::OpenHandCursor);
            else
                unsetCursor();
        } else if (modifiers & Qt::ControlModifier) {
            setCursor(Qt::OpenHandCursor);
        } else if (modifiers & Qt::ShiftModifier) {
            setCursor(Qt::CrossCursor);
        } else {
            unsetCursor();
        }
        const int marker = markerNear(event->localPos());
        setToolTip(marker < 0 ? QString() : tr("Marker: %1").arg(marker + 1));
    }
}

void Vtl15CwgeViewport::mouseReleaseEvent(QMouseEvent* event)
{
    if (!m_interactionEnabled)
        return;
    // The modifiers at release count, not those at the press. If Shift was let go before the
    // button, keyReleaseEvent() has already cleared the band and no zoom follows.
    if (event->modifiers() & Qt::ControlModifier) {
        setCursor(Qt::OpenHandCursor);
    } else if (event->modifiers() & Qt::ShiftModifier) {
        applyRubberBand();
        m_rubberBand = QRectF();
        update();
    } else {
        unsetCursor();
    }
    m_viewfinderDrag = false;
}

void Vtl15CwgeViewport::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (!m_interactionEnabled)
        return;
    if (Vtl15CegrGraph* g = graph())
        g->pressAt(event->localPos(), m_matrix);
}

void Vtl15CwgeViewport::wheelEvent(QWheelEvent* event)
{
    const QRectF plot = plotArea();
    const QPoint position = event->position().toPoint();
    if (!graph() || !plot.contains(position))
        return;
    const double fx = (position.x() - plot.left()) / plot.width();
    const double fy = (position.y() - plot.top()) / plot.height();
    // One event gives one step, whatever the size of the turn. The view isn't changed here; that
    // is left to the receivers of the signals.
    const int direction = event->angleDelta().y() >= 0 ? 1 : -1;
    if (std::fabs(fy - 0.5) <= std::fabs(fx - 0.5))
        emit signalHScaleChanged(m_scene.data(), direction, 1 - fy);
    else
        emit signalVScaleChanged(m_scene.data(), direction, fx);
}

// ---- keys ------------------------------------------------------------------------------------

void Vtl15CwgeViewport::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    // The cursor announces the mode before a button is pressed.
    case Qt::Key_Shift: setCursor(Qt::CrossCursor); break;
    case Qt::Key_Control: setCursor(Qt::OpenHandCursor); break;
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_Right:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown: moveSelectedMarker(event->key()); break;
    default: break;
    }
}

void Vtl15CwgeViewport::keyReleaseEvent(QKeyEvent* event)
{
    if (hotZone().normalized().contains(m_lastMousePosition))
        setCursor(Qt::OpenHandCursor);
    else
        setCursor(Qt::ArrowCursor);
    if (event->key() == Qt::Key_Shift) {
        m_rubberBand = QRectF();
        update();
    }
}

// ---- touch and gestures ----------------------------------------------------------------------

bool Vtl15CwgeViewport::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
        handleTouch(static_cast<QTouchEvent*>(event));
        // Further updates of a touch come only if its begin event is accepted. Qt also makes no
        // mouse events from an accepted touch, so a finger doesn't drag markers as well.
        event->accept();
        return true;
    case QEvent::Gesture: handleGesture(static_cast<QGestureEvent*>(event)); return true;
    default: return QWidget::event(event);
    }
}

void Vtl15CwgeViewport::handleTouch(QTouchEvent* event)
{
    m_touchPoints = event->touchPoints();
    if (m_touchPoints.size() >= 2) {
        // The flag outlives the second finger: after a pinch, the finger that remains can't pan
        // until the whole touch has ended.
        m_multiTouch = true;
        return;
    }
    if (event->type() == QEvent::TouchEnd)
        m_multiTouch = false;
    if (m_multiTouch || m_touchPoints.size() != 1)
        return;
    const QTouchEvent::TouchPoint& point = m_touchPoints.first();
    if (event->type() == QEvent::TouchBegin)
        handlePan(point.startPos(), point.startPos());
    else if (event->type() == QEvent::TouchUpdate)
        handlePan(point.lastPos(), point.pos());
}

void Vtl15CwgeViewport::handleGesture(QGestureEvent* event)
{
    if (QGesture* pan = event->gesture(Qt::PanGesture)) {
        auto* gesture = static_cast<QPanGesture*>(pan);
        const QPointF offset = gesture->offset();
        handlePan(gesture->lastOffset(), offset);
    }
    if (QGesture* pinch = event->gesture(Qt::PinchGesture))
        handlePinch(static_cast<QPinchGesture*>(pinch));
    event->accept();
}

void Vtl15CwgeViewport::handlePan(const QPointF& lastOffset, const QPointF& offset)
{
    m_gestureStartRect = visibleSceneRect();
    panBy(lastOffset, offset);
    // panBy() clamps, so at the scene's end the view may not have moved, and then the markers need
    // no update.
    if (visibleSceneRect() != m_gestureStartRect)
        m_markerTimer.start();
    else
        emit signalSceneDataChanged(m_scene.data());
}

// Zooms an axis by one step once the pinch has grown or shrunk enough, with the scene point under
// its centre held in place. Needs the finger positions stored by handleTouch(); with fewer than
// two it does nothing.
void Vtl15CwgeViewport::handlePinch(QPinchGesture* gesture)
{
    m_gestureStartRect = visibleSceneRect();
    Vtl15CegrGraph* g = graph();
    if (!g || m_touchPoints.size() < 2)
        return;
    const QPointF p0 = m_touchPoints.at(0).pos();
    const QPointF p1 = m_touchPoints.at(1).pos();
    // s runs from 0 for fingers side by side to 1 for one above the other. Fingers 3 apart across
    // and 4 apart down give 0.8: a vertical step needs a factor of at least 1.40625 or at most
    // 0.75, a horizontal one 6.25 or 0.175.
    const double s = std::sin(std::atan2(std::fabs(p0.y() - p1.y()), std::fabs(p0.x() - p1.x())));
    if (std::isnan(s))
        return;
    const double f = gesture->totalScaleFactor();
    bool changed = false;
    // The zoom steps run from the widest span: a step up zooms in. A horizontal pair (s = 0) makes the vertical thresholds infinite, a vertical one the
    // horizontal thresholds.
    if (f >= kVerticalInFactor / s) {
        g->verticalZoom().stepUp();
        changed = true;
    } else if (f <= kVerticalOutFactor * s) {
        g->verticalZoom().stepDown();
        changed = true;
    }
    if (f >= kHorizontalInFactor / (1 - s)) {
        g->horizontalZoom().stepUp();
        changed = true;
    } else if (f <= kHorizontalOutFactor * (1 - s)) {
        g->horizontalZoom().stepDown();
        changed = true;
    }
    // No step yet: the scale factor is kept, so a slow pinch adds up until it passes a threshold.
    if (!changed) {
        m_markerTimer.start();
        return;
    }
    const QRectF plot = plotArea();
    const QPointF centre = mapFromGlobal(gesture->centerPoint().toPoint());
    const double fx = (centre.x() - plot.left()) / plot.width();
    const double fy = (centre.y() - plot.top()) / plot.height();
    setHorizontalSpan(g->horizontalZoom().value(), fx);
    // fy counts down the screen, while the anchor counts from the low end of the values.
    setVerticalSpan(g->verticalZoom().value(), 1 - fy);
    // The next step is measured from here. Without the reset the factor would stay past the
    // threshold and each further gesture event would step again.
    gesture->setTotalScaleFactor(1);
    emit signalSceneDataChanged(m_scene.data());
    emit signalZoomChanged();
    m_markerTimer.start();
}

} // namespace Vtl15
