/*
 * Paints the plots of a chart and feeds input events to the gesture tracker. event() offers each
 * event to the tracker first; the tracker calls back zoneOf() and emits this widget's signals.
 * paintEvent() goes through the plot list in order, so later plots lie over earlier ones. Painting
 * and zones both derive their geometry from deviceRect() and the margins, so the zones fit what is
 * drawn at the current size.
 */
#include "GraphWidget.h"

#include <QtGui/QBrush>
#include <QtGui/QPainter>
#include <QtGui/QPalette>

namespace {

// Qt needs these types registered by name to carry them through queued connections. The static
// initialiser does it once, however many widgets are created.
void registerSignalTypes()
{
    static const bool registered = [] {
        qRegisterMetaType<DeviceCoordinates>("DeviceCoordinates");
        qRegisterMetaType<GraphWidgetZone>("GraphWidgetZone");
        qRegisterMetaType<WheelEventType>("WheelEventType");
        return true;
    }();
    Q_UNUSED(registered)
}

} // namespace

GraphWidget::GraphWidget(const GraphPlotList* plots, const DeviceMargins& margins, QWidget* parent)
    : QWidget(parent)
    , m_plots(plots)
    , m_margins(margins)
{
    registerSignalTypes();
    // Makes Qt fill the widget with the palette's Window brush before paintEvent(), which
    // therefore clears nothing itself.
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setBrush(QPalette::All, QPalette::Window, QBrush(Qt::white, Qt::SolidPattern));
    setPalette(white);
    // Without this attribute Qt delivers no touch events to the widget and the pinch gestures
    // would not occur.
    setAttribute(Qt::WA_AcceptTouchEvents);
}

GraphWidget::GraphWidget(const GraphPlotList* plots, QWidget* parent)
    : GraphWidget(plots, defaultMargins, parent)
{
}

GraphWidget::~GraphWidget() = default;

DeviceRect GraphWidget::deviceRect() const
{
    return DeviceRect{0, width(), 0, height()};
}

GraphWidgetZone GraphWidget::zoneOf(const DeviceCoordinates& point) const
{
    const DeviceRect device = deviceRect();
    if (!containsInclusive(device, point)) {
        return NoZone;
    }
    const DeviceRect area = plotArea(device, m_margins);
    const int x = point.x;
    const int y = point.y;
    // The strict comparisons leave the edges out. For an area from 80 to 320 across and 60 to 240
    // down, (40, 100) is LeftZone, (80, 100) on the edge and (40, 30) in the corner are NoZone.
    if (area.top < y && y < area.bottom) {
        if (x < area.left) {
            return LeftZone;
        }
        if (area.left < x && x < area.right) {
            return PlotZone;
        }
        if (x > area.right) {
            return RightZone;
        }
        return NoZone;
    }
    if (area.left < x && x < area.right) {
        if (y < area.top) {
            return TopZone;
        }
        if (y > area.bottom) {
            return BottomZone;
        }
    }
    return NoZone;
}

bool GraphWidget::event(QEvent* event)
{
    if (m_tracker.handle(event)) {
        return true;
    }
    return QWidget::event(event);
}

void GraphWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const DeviceRect device = deviceRect();
    if (m_plots == nullptr) {
        return;
    }
    const DeviceRect area = plotArea(device, m_margins);
    for (const auto& plot : *m_plots) {
        if (!plot || !plot->translator) {
            continue;
        }
        const IWorldDeviceTranslator& translator = *plot->translator;
        // Axes come before the series and labels after them, so curves cover the axis and grid
        // lines but not the label texts.
        for (const IAxisPainter* axis : {plot->firstAxis.get(), plot->secondAxis.get()}) {
            if (axis != nullptr) {
                axis->paintAxis(painter, translator, device, m_margins, plot->worldRect);
            }
        }
        // Confines the clip, and the pens or brushes a series painter sets, to the series; with
        // the clip left on, labels in the margins would be cut off.
        painter.save();
        // A QRect made from two points includes both, so the right and bottom edges of the plot
        // area can still be drawn on.
        painter.setClipRect(QRect(QPoint(area.left, area.top), QPoint(area.right, area.bottom)));
        for (const SeriesEntry& entry : plot->series) {
            if (entry.series && entry.painter) {
                entry.painter->paintSeries(painter, *entry.series, translator, device, m_margins,
                                           plot->worldRect);
            }
        }
        painter.restore();
        for (const IAxisPainter* axis : {plot->firstAxis.get(), plot->secondAxis.get()}) {
            if (axis != nullptr) {
                axis->paintLabels(painter, translator, device, m_margins, plot->worldRect);
            }
        }
    }
}
