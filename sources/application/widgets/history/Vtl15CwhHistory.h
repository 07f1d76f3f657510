#pragma once

#include "RecordingPeriod.h"
#include "Vtl15CmtDateTimeRange.h"
#include "Vtl15CpaSelection.h"
#include "Vtl15ImaHistoryProjection.h"
#include "Vtl15IwhTickDrawer.h"
#include "Vtl15IwhTimeScale.h"

#include <QtCore/QMetaObject>
#include <QtCore/QObject>
#include <QtCore/QPoint>
#include <QtCore/QPointer>
#include <QtCore/QRect>
#include <QtCore/QSharedPointer>
#include <QtCore/QVector>
#include <QtGui/QPixmap>

class QAbstractSlider;
class QMouseEvent;
class QPainter;
class QWheelEvent;
class QWidget;

namespace Vtl15 {

// The painted history band of the analysis views: one horizontal line per line of a history
// projection with time running left to right, the selected range of the analysis overlaid, the
// time grid behind. It is no widget: it paints on the viewport widget given to it and must be
// installed as that widget's event filter. Clicks and double clicks on a line are reported as the
// line and the time range under the mark; the right button pans, the middle button moves the
// nearer end of the selection, the wheel asks the owner to zoom. The picture is kept in a buffer
// rebuilt only after an invalidation. The projection, viewport and slider are not owned; the
// projection is held weakly. GUI thread only.
class Vtl15CwhHistory : public QObject, public Vtl15IwhTimeScale, public Vtl15IwhTickDrawer
{
    Q_OBJECT

public:
    // Clamp type whose text comes from the clamp period under the cursor.
    static constexpr quint8 kClampTypeFromPeriods = 16;
    // Top margin of the lines and the least line height, in pixels.
    static constexpr int kTopMarginPx = 15;
    static constexpr double kMinimumLineHeightPx = 25.0;
    // Centre of the single line when lines are not stacked.
    static constexpr double kUnstackedLineY = 20.0;

    // lineStacking non-zero stacks the lines one below the other, zero puts every line at y 20.
    // The slider scrolls the lines and is mandatory: a null slider stops the program.
    Vtl15CwhHistory(int lineStacking, QObject* parent, QAbstractSlider* verticalSlider);
    ~Vtl15CwhHistory() override;

    void setViewport(QWidget* viewport);
    QWidget* viewport() const { return m_viewport; }
    // Binds the band to a projection and the analysis selection it shows; either may be null.
    virtual void setProjection(Vtl15ImaHistoryProjection* projection,
                               const QSharedPointer<Vtl15CpaSelection>& selection);
    Vtl15ImaHistoryProjection* projection() const { return m_projection.data(); }
    void setClampType(const quint8& clampType) { m_clampType = clampType; }
    void setClampPeriods(const RecordingPeriods& periods) { m_clampPeriods = periods; }

    // Time (ns) at the left edge of the viewport and pixels per nanosecond.
    double visibleBegin() const { return m_visibleBegin; }
    double timeScale() const { return m_timeScale; }
    qint64 toPixel(double time) const;
    double fromPixel(double x) const;
    QRect viewportRect() const;

    // Clamps the view to the available range of the selection (the left edge wins when the
    // range is shorter than the viewport) and invalidates. Needs a bound projection and
    // selection; a scale that is not a positive finite number is refused.
    void setView(double begin, double scale);
    void setVisibleBegin(double begin);
    void centerOn(qint64 time);
    // Zooms to the new scale keeping the time under pixel x in place.
    void zoomAt(double x, double newScale);

    // The bound selection, or the band's own while no projection is bound; never null.
    Vtl15CpaSelection* currentSelection() const;

    // The viewport's height shared among the lines, at least minimumLineHeight().
    double lineHeight() const;
    double lineY(int line) const;
    // The band draws a title beside each line when its lines are stacked, or when it has one
    // line: on an unstacked band every line sits on the same row, where their titles would be
    // drawn over one another.
    bool showsLineTitles() const;
    double contentHeight() const;
    // The line whose mark band contains the point's height, -1 for none.
    int lineAt(const QPoint& point) const;
    int hoveredLine() const { return m_hoveredLine; }

    // Width (points) or height (spans) of a mark; a click reports the time under it.
    virtual double markSize() const = 0;
    // The least height of a line: kMinimumLineHeightPx here.
    virtual double minimumLineHeight() const;

    // Drops the buffer; the next Paint event rebuilds it.
    void invalidate();
    bool isBufferValid() const { return m_bufferValid; }
    virtual void refresh();

    // Vtl15IwhTimeScale: the band's own view.
    double scale() const override { return m_timeScale; }
    qint64 offset() const override;
    // Vtl15IwhTickDrawer: the grid cells, alternately two greys.
    void drawTick(QPainter* painter, const QRect& cell, const QString& label, int odd,
                  int level) override;

    bool eventFilter(QObject* watched, QEvent* event) override;

    // A double time as an unsigned 64-bit count: truncated, 2^63 and above through the top bit;
    // negative and NaN give 0.
    static quint64 toUnsigned(double time);

signals:
    // The range is qualified for queued connections: its meta type is registered by that name.
    void signalClicked(const uint line, const Vtl15::Vtl15CmtDateTimeRange& timeRange);
    void signalDblClicked(const uint line, const Vtl15::Vtl15CmtDateTimeRange& timeRange);
    void signalZoomChange(bool dir, double mousePos);
    void signalViewPortChanged();
    void signalVisibleChanged();

public slots:
    // Scrolls the left edge to the time, under the clamping of setView.
    void slotScrollTo(double to);
    void slotProjectionUpdated();
    void slotInvalidate();

protected:
    virtual void paint();
    virtual void wheel(QWheelEvent* event);
    virtual void mouseMove(QMouseEvent* event);
    // Draws the marks of the visible range; the painter's origin is the viewport's top-left.
    virtual void drawData(QPainter& painter, const Vtl15CmtDateTimeRange& visible) = 0;
    virtual void showToolTip(const QPoint& globalPos, double time, quint8 clampType);

    QAbstractSlider* verticalSlider() const { return m_verticalSlider; }

private:
    void drawSelection(QPainter& painter);
    void mouseClick(QMouseEvent* event, bool doubleClick);
    void middleRelease(QMouseEvent* event, int sourceLine, const char* signature);
    // The range of one mark around pixel x.
    Vtl15CmtDateTimeRange markRange(int x) const;
    quint8 clampTypeAt(double time) const;

    QPointer<Vtl15ImaHistoryProjection> m_projection;
    QSharedPointer<Vtl15CpaSelection> m_selection;
    int m_hoveredLine = -1;
    QWidget* m_viewport = nullptr;
    QPoint m_lastMouse;
    QAbstractSlider* m_verticalSlider = nullptr;
    double m_visibleBegin = 0.0;
    double m_timeScale = 0.0;
    Vtl15CpaSelection m_ownSelection;
    QPixmap m_buffer;
    bool m_bufferValid = false;
    int m_lineStacking = 0;
    RecordingPeriods m_clampPeriods;
    quint8 m_clampType = 0;
    QMetaObject::Connection m_projectionChanged;
};

} // namespace Vtl15
