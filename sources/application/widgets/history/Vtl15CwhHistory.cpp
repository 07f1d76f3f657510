/*
 * Paints time lines into a buffer pixmap and turns the events of a viewport widget into signals,
 * panning and selection changes. eventFilter is the entrance: a Paint event leads to paint, which
 * rebuilds the buffer if it is not valid and then copies it to the viewport, while mouse and wheel
 * events go to their handlers. Conversions between pixels and time share m_visibleBegin and
 * m_timeScale, which only setView changes. A change of view or size drops the buffer through
 * invalidate, which requests no paint itself. Set the viewport first, then the projection, then
 * the view; until setView accepts a scale, it is 0.
 */
#include "Vtl15CwhHistory.h"

#include "HistoryLogging.h"
#include "LogToFile.h"
#include "Vtl15CegDateIterator.h"

#include <QtCore/QEvent>
#include <QtCore/QtMath>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QResizeEvent>
#include <QtGui/QWheelEvent>
#include <QtWidgets/QAbstractSlider>
#include <QtWidgets/QWidget>

#include <algorithm>
#include <cmath>
#include <limits>
#include <mutex>

// The band's pictures live in this static library; they are registered once, before the first
// band loads one.
static void initHistoryResources()
{
    // Q_INIT_RESOURCE cannot be used inside a namespace, which is why this function stands outside
    // Vtl15.
    Q_INIT_RESOURCE(history);
}

namespace Vtl15 {

namespace {

// 2^63, the first double beyond qint64.
constexpr double kTwoTo63 = 9223372036854775808.0;
constexpr quint64 kTopBit = quint64(1) << 63;

// Pixels the selection overlay may reach beyond the viewport's edges.
constexpr int kSelectionOverhangPx = 10;

const QColor kOddCellColor(224, 224, 224);
const QColor kEvenCellColor(240, 240, 240);
const QColor kLineColor(200, 200, 200);
const QColor kSelectionColor(232, 195, 162, 180);

void registerResources()
{
    static std::once_flag once;
    std::call_once(once, [] { initHistoryResources(); });
}

void warnInverted(quint64 from, quint64 to)
{
    qCWarning(lcWidgetsHistory).nospace() << " rFrom:" << from << ">"
                                          << " rTo:" << to;
}

// The line of a mouse event in the band's trace of the log file.
void traceEvent(int sourceLine, const char* signature, const char* what)
{
    // Both texts go in through one arg call, so a percent sign followed by a digit in the
    // signature is not taken for a place marker.
    LogToFile(QStringLiteral("l:%1 %2 %3")
                  .arg(sourceLine)
                  .arg(QLatin1String(signature), QLatin1String(what)));
}

// A pixel position of a double: truncated toward zero, saturated at the integer's limits, NaN 0.
template <typename Int>
Int pixelTruncated(double value)
{
    // Converting NaN or an out-of-range double to an integer is undefined in C++, so these cases
    // are answered before the cast. In range, 3.9 gives 3 and -3.9 gives -3.
    if (std::isnan(value))
        return 0;
    // For qint64 the limit rounds up to 2^63 as a double, so the comparison must include equality
    // to catch that value too.
    if (value >= static_cast<double>(std::numeric_limits<Int>::max()))
        return std::numeric_limits<Int>::max();
    if (value <= static_cast<double>(std::numeric_limits<Int>::min()))
        return std::numeric_limits<Int>::min();
    return static_cast<Int>(value);
}

} // namespace

Vtl15CwhHistory::Vtl15CwhHistory(int lineStacking, QObject* parent, QAbstractSlider* verticalSlider)
    : QObject(parent)
    , m_verticalSlider(verticalSlider)
    , m_ownSelection(0, 2)
    , m_lineStacking(lineStacking)
{
    // lineY, paint and mouseMove use the slider without checking it, so construction must not
    // continue without one.
    if (!m_verticalSlider)
        qFatal("need slider");
    registerResources();
}

Vtl15CwhHistory::~Vtl15CwhHistory() = default;

quint64 Vtl15CwhHistory::toUnsigned(double time)
{
    // Negative and NaN times have no unsigned form; they stand for the earliest time.
    if (!(time > 0.0))
        return 0;
    // From 2^64 on no quint64 can hold the value, so the result saturates at the largest one.
    if (time >= 2.0 * kTwoTo63)
        return ~quint64(0);
    // The part beyond 2^63 is converted alone and the top bit is put back: 2^63 + 2048 becomes
    // 2048 with the top bit set.
    if (time >= kTwoTo63)
        return static_cast<quint64>(time - kTwoTo63) | kTopBit;
    return static_cast<quint64>(time);
}

// Stores a plain pointer and nothing else: the caller installs the event filter, and the widget
// must outlive its use here. Call it before setProjection, which connects the slider to the
// viewport.
void Vtl15CwhHistory::setViewport(QWidget* viewport)
{
    m_viewport = viewport;
}

void Vtl15CwhHistory::setProjection(Vtl15ImaHistoryProjection* projection,
                                    const QSharedPointer<Vtl15CpaSelection>& selection)
{
    // Cuts every connection from the old projection to this object, including ones a subclass
    // made, so binding the same projection again does not double the slot calls.
    if (m_projection)
        disconnect(m_projection, nullptr, this, nullptr);
    m_projection = projection;
    m_selection = selection;
    if (m_projection) {
        connect(m_projection, &Vtl15ImaHistoryProjection::signalChanged, this,
                &Vtl15CwhHistory::slotProjectionUpdated);
    }
    // Scrolling needs both connections: this one schedules a paint, the next drops the buffer so
    // that the paint shows the new position. Both are unique, as setProjection may run many times
    // with the same slider.
    if (m_viewport) {
        connect(m_verticalSlider, &QAbstractSlider::valueChanged, m_viewport,
                qOverload<>(&QWidget::update), Qt::UniqueConnection);
    }
    connect(m_verticalSlider, &QAbstractSlider::valueChanged, this,
            &Vtl15CwhHistory::slotInvalidate, Qt::UniqueConnection);
    slotProjectionUpdated();
}

qint64 Vtl15CwhHistory::toPixel(double time) const
{
    // The difference is taken before scaling, so the result is relative to the left edge and
    // negative for times before it. fromPixel is the inverse, apart from the truncation.
    return pixelTruncated<qint64>((time - m_visibleBegin) * m_timeScale);
}

double Vtl15CwhHistory::fromPixel(double x) const
{
    return x / m_timeScale + m_visibleBegin;
}

QRect Vtl15CwhHistory::viewportRect() const
{
    if (!m_viewport)
        return QRect(0, 0, 0, 0);
    return QRect(0, 0, m_viewport->width(), m_viewport->height());
}

qint64 Vtl15CwhHistory::offset() const
{
    return static_cast<qint64>(toUnsigned(m_visibleBegin));
}

void Vtl15CwhHistory::setView(double begin, double scale)
{
    if (!m_projection || !m_selection)
        return;
    // Written as a negated comparison so that a NaN scale is refused as well. The refusal also
    // covers setVisibleBegin, centerOn and slotScrollTo while the scale is still 0.
    if (!(scale > 0.0) || !std::isfinite(scale) || !std::isfinite(begin)) {
        qCWarning(lcWidgetsHistory) << "invalid view, begin:" << begin << "scale:" << scale;
        return;
    }
    const Vtl15CmtDateTimeRange& available = m_selection->availableRange();
    const double availableFrom = static_cast<double>(available.begin().nanoseconds());
    const double availableTo = static_cast<double>(available.end().nanoseconds());
    const double end = begin + viewportRect().width() / scale;
    // Pulls the view back when it runs past the available end. With 0 to 1000 available, a width
    // of 100 px and a scale of 0.5, 200 ns are visible; a begin of 900 would end at 1100 and
    // becomes 800.
    if (end > availableTo)
        begin -= end - availableTo;
    // The lower bound is applied last, so it prevails when the whole range is narrower than the
    // viewport.
    m_visibleBegin = std::max(begin, availableFrom);
    m_timeScale = scale;
    invalidate();
}

void Vtl15CwhHistory::setVisibleBegin(double begin)
{
    setView(begin, m_timeScale);
}

void Vtl15CwhHistory::centerOn(qint64 time)
{
    setVisibleBegin(static_cast<double>(time) - (viewportRect().width() - 1) / (2.0 * m_timeScale));
}

void Vtl15CwhHistory::zoomAt(double x, double newScale)
{
    // The time under x is worked out with the old scale, then x pixels of the new scale are taken
    // off. With begin 1000, scale 0.5 and x 100 that time is 1200; at scale 1 the new begin is
    // 1100, and pixel 100 is 1200 again. setView may still shift the result at the ends of the
    // range.
    setView(m_visibleBegin + x / m_timeScale - x / newScale, newScale);
}

Vtl15CpaSelection* Vtl15CwhHistory::currentSelection() const
{
    if (m_projection && m_selection)
        return m_selection.data();
    // The own selection also serves when a projection is bound without a selection. The cast is
    // needed because this const method hands out a selection that callers may change.
    return const_cast<Vtl15CpaSelection*>(&m_ownSelection);
}

double Vtl15CwhHistory::minimumLineHeight() const
{
    return kMinimumLineHeightPx;
}

double Vtl15CwhHistory::lineHeight() const
{
    if (!m_projection)
        return minimumLineHeight();
    const uint count = m_projection->lineCount();
    // Without lines there is nothing to share the height among.
    if (count == 0)
        return minimumLineHeight();
    // A viewport 315 px high with 3 lines gives (315 - 15) / 3 = 100 px each; 20 lines would get
    // 15 px and are raised to the minimum, which makes the band scroll.
    const double height = static_cast<double>(viewportRect().height() - kTopMarginPx) / count;
    return std::max(height, minimumLineHeight());
}

double Vtl15CwhHistory::lineY(int line) const
{
    if (m_lineStacking == 0)
        return kUnstackedLineY;
    const double h = lineHeight();
    return h * line - m_verticalSlider->value() + 2.0 * h / 3.0 + kTopMarginPx;
}

bool Vtl15CwhHistory::showsLineTitles() const
{
    return m_lineStacking != 0 || !m_projection || m_projection->lineCount() <= 1;
}

double Vtl15CwhHistory::contentHeight() const
{
    if (!m_projection)
        return kTopMarginPx;
    return m_projection->lineCount() * lineHeight() + kTopMarginPx;
}

int Vtl15CwhHistory::lineAt(const QPoint& point) const
{
    if (!m_projection)
        return -1;
    const double half = markSize() / 2.0;
    const uint count = m_projection->lineCount();
    for (uint i = 0; i < count; ++i) {
        const double y = lineY(static_cast<int>(i));
        if (y - half < point.y() && point.y() < y + half)
            return static_cast<int>(i);
    }
    return -1;
}

void Vtl15CwhHistory::invalidate()
{
    m_buffer = QPixmap();
    m_bufferValid = false;
}

void Vtl15CwhHistory::refresh()
{
    invalidate();
    // repaint paints at once through eventFilter, so the new picture is on screen when refresh
    // returns.
    if (m_viewport)
        m_viewport->repaint();
}

void Vtl15CwhHistory::slotScrollTo(double to)
{
    setView(to, m_timeScale);
}

void Vtl15CwhHistory::slotProjectionUpdated()
{
    refresh();
    if (m_viewport)
        m_viewport->update();
}

void Vtl15CwhHistory::slotInvalidate()
{
    invalidate();
}

void Vtl15CwhHistory::drawTick(QPainter* painter, const QRect& cell, const QString& label, int odd,
                               int level)
{
    Q_UNUSED(label)
    Q_UNUSED(level)
    painter->fillRect(cell, odd ? kOddCellColor : kEvenCellColor);
}

// Runs only for a Paint event of the viewport, the time when Qt allows painting on a widget. A
// valid buffer is just copied, without asking the projection again.
void Vtl15CwhHistory::paint()
{
    if (!m_viewport || !m_projection)
        return;
    if (!m_bufferValid) {
        const QRect rect = viewportRect();
        const bool hasLines = m_projection->lineCount() > 0;
        // The limits are set before drawing because lineY reads the slider, and a smaller maximum
        // may move its value. Twenty lines of 25 px make a content of 515 px, so a viewport 315 px
        // high gets a maximum of 200.
        m_verticalSlider->setMinimum(0);
        m_verticalSlider->setPageStep(hasLines ? rect.height() + kTopMarginPx : 0);
        m_verticalSlider->setMaximum(hasLines ? pixelTruncated<int>(contentHeight() - rect.height())
                                              : 0);

        QPixmap buffer(rect.width() + 1, rect.height() + 1);
        // The grid covers the picture only where a time step fits; white shows elsewhere.
        buffer.fill(Qt::white);
        {
            // The order is the stacking: grid, selection, lines, then the marks on top. The inner
            // block ends this painter before the pixmap is shared with m_buffer.
            QPainter painter(&buffer);
            painter.drawRect(QRect(QPoint(-1, -1), QPoint(rect.width() - 1, rect.height() - 1)));
            painter.setClipRect(rect);
            painter.translate(rect.topLeft());

            // The band passes itself as time scale and as tick drawer, so the grid follows scale()
            // and offset() and its cells come back through drawTick.
            Vtl15CegDateIterator grid(&painter, rect, this, this, currentSelection()->timeShift());
            grid.draw();

            drawSelection(painter);

            painter.setPen(kLineColor);
            const uint count = m_projection->lineCount();
            for (uint i = 0; i < count; ++i) {
                const int y = pixelTruncated<int>(lineY(static_cast<int>(i)));
                painter.drawLine(rect.left(), y, rect.right(), y);
            }

            quint64 from = toUnsigned(m_visibleBegin);
            const quint64 to = toUnsigned(m_visibleBegin + rect.width() / m_timeScale);
            // An inverted range collapses to its end, so drawData gets from no later than to.
            if (to < from) {
                warnInverted(from, to);
                from = to;
            }
            drawData(painter, Vtl15CmtDateTimeRange(Vtl15CmtDateTime(from), Vtl15CmtDateTime(to)));
        }
        m_buffer = buffer;
        m_bufferValid = true;
    }
    QPainter painter(m_viewport);
    painter.drawPixmap(viewportRect().topLeft(), m_buffer);
}

void Vtl15CwhHistory::drawSelection(QPainter& painter)
{
    if (!m_projection || !m_selection)
        return;
    const QRect rect = viewportRect();
    const double begin = static_cast<double>(m_selection->selectedFrom().nanoseconds());
    const double end = static_cast<double>(m_selection->selectedTo().nanoseconds());
    const int right = rect.width() - 1;
    // Ends far outside are held 10 px beyond the viewport: in a width of 400 px a late end gives
    // 399 + 10 = 409.
    const int x1 = begin < m_visibleBegin - kSelectionOverhangPx / m_timeScale
        ? -kSelectionOverhangPx
        : pixelTruncated<int>((begin - m_visibleBegin) * m_timeScale);
    const int x2 = end <= m_visibleBegin + (right + kSelectionOverhangPx) / m_timeScale
        ? pixelTruncated<int>((end - m_visibleBegin) * m_timeScale)
        : right + kSelectionOverhangPx;
    // Must come before the arithmetic below: a begin far to the right or an end far to the left is
    // saturated at the limits of int, and adding to or subtracting from that could overflow.
    if (x2 < 0 || x1 > rect.width())
        return;
    painter.save();
    // The colour is translucent, so the fill leaves out the two edge columns, which would look
    // darker if painted twice. For x1 20 and x2 50 it covers 21 to 48 and the edges are drawn at
    // 20 and 49.
    painter.fillRect(QRect(QPoint(x1 + 1, 0), QPoint(x2 - 2, rect.height() - 2)), kSelectionColor);
    painter.setPen(kSelectionColor);
    painter.setBrush(Qt::NoBrush);
    if (x1 >= 0)
        painter.drawLine(x1, 0, x1, rect.height() - 1);
    if (x2 <= rect.width())
        painter.drawLine(x2 - 1, 0, x2 - 1, rect.height() - 1);
    painter.restore();
}

Vtl15CmtDateTimeRange Vtl15CwhHistory::markRange(int x) const
{
    const double d = x - viewportRect().left();
    const double w = markSize();
    // Half a mark to either side of x: with begin 1000, scale 0.5, a 10 px mark and x 100, the
    // range is 1190 to 1210. Times before 0 become 0.
    quint64 to = toUnsigned(m_visibleBegin + (d + w / 2.0) / m_timeScale);
    quint64 from = toUnsigned(m_visibleBegin + (d - w / 2.0) / m_timeScale);
    if (to < from) {
        warnInverted(from, to);
        from = to;
    }
    return Vtl15CmtDateTimeRange(Vtl15CmtDateTime(from), Vtl15CmtDateTime(to));
}

void Vtl15CwhHistory::mouseClick(QMouseEvent* event, bool doubleClick)
{
    m_lastMouse = event->pos();
    const int line = lineAt(event->pos());
    if (line < 0)
        return;
    const Vtl15CmtDateTimeRange range = markRange(event->pos().x());
    if (doubleClick)
        emit signalDblClicked(static_cast<uint>(line), range);
    else
        emit signalClicked(static_cast<uint>(line), range);
}

void Vtl15CwhHistory::middleRelease(QMouseEvent* event, int sourceLine, const char* signature)
{
    Vtl15CpaSelection* selection = currentSelection();
    const double t = (event->pos().x() - viewportRect().left()) / m_timeScale + m_visibleBegin;
    const double d1 = std::fabs(static_cast<double>(selection->selectedFrom().nanoseconds()) - t);
    const double d2 = std::fabs(static_cast<double>(selection->selectedTo().nanoseconds()) - t);
    // A tie moves the end of the selection. For 100 to 200, a release at 140 moves the begin and
    // one at 150 moves the end. The buffer is not dropped here, so the overlay follows at the next
    // invalidation from elsewhere.
    if (d2 > d1) {
        traceEvent(sourceLine, signature, "SelectionFrom QEvent::MouseButtonRelease");
        selection->setSelectedFrom(Vtl15CmtDateTime(toUnsigned(t)));
    } else {
        traceEvent(sourceLine, signature, "SelectionTo QEvent::MouseButtonRelease");
        selection->setSelectedTo(Vtl15CmtDateTime(toUnsigned(t)));
    }
}

quint8 Vtl15CwhHistory::clampTypeAt(double time) const
{
    if (m_clampType != kClampTypeFromPeriods)
        return m_clampType;
    // Both ends of a period count as inside and the first match wins. Between periods the result
    // is 0, for which the points band's tool tip adds no clamp name.
    for (const RecordingPeriod& period : m_clampPeriods) {
        if (static_cast<double>(period.begin()) <= time
            && time <= static_cast<double>(period.end()))
            return period.probeType();
    }
    return 0;
}

void Vtl15CwhHistory::mouseMove(QMouseEvent* event)
{
    if (!m_projection)
        return;
    const QPoint pos = event->pos() - viewportRect().topLeft();
    // Pans only while the right button is the sole one held. Dragging from x 120 to 100 at scale
    // 0.5 moves the begin 40 ns later. The view changes before the tool tip's time is computed, so
    // the tip matches the new view.
    if (event->buttons() == Qt::RightButton) {
        setVisibleBegin(m_visibleBegin + (m_lastMouse.x() - event->pos().x()) / m_timeScale);
        emit signalVisibleChanged();
        m_verticalSlider->setValue(m_verticalSlider->value() + m_lastMouse.y() - pos.y());
    }
    m_lastMouse = event->pos();
    const double time = fromPixel(pos.x());
    showToolTip(event->globalPos(), time, clampTypeAt(time));
    const int line = lineAt(event->pos());
    // Leaving the lines gives -1 and changes nothing, so the last line stays the hovered one.
    if (line != -1 && line != m_hoveredLine) {
        m_hoveredLine = line;
        // The hover label belongs to the picture: it moves to the new line at the next paint.
        invalidate();
        if (m_viewport)
            m_viewport->update();
    }
}

void Vtl15CwhHistory::wheel(QWheelEvent* event)
{
    emit signalZoomChange(event->angleDelta().y() > 0,
                          static_cast<int>(event->position().x()) - viewportRect().left());
}

void Vtl15CwhHistory::showToolTip(const QPoint& globalPos, double time, quint8 clampType)
{
    Q_UNUSED(globalPos)
    Q_UNUSED(time)
    Q_UNUSED(clampType)
}

bool Vtl15CwhHistory::eventFilter(QObject* watched, QEvent* event)
{
    // Returning true keeps the event from the viewport's own handlers; break lets it through. The
    // watched object is not compared with m_viewport, so install the filter on that widget alone.
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton)
            break;
        if (m_projection) {
            // Qt sends a press before the double click, so a double click on a line emits
            // signalClicked first and signalDblClicked after it.
            const bool doubleClick = event->type() == QEvent::MouseButtonDblClick;
            // Line and signature are taken here, so the trace names eventFilter; middleRelease
            // receives them as arguments for the same effect.
            traceEvent(__LINE__, Q_FUNC_INFO,
                       doubleClick ? "QEvent::MouseButtonDblClick" : "QEvent::MouseButtonPress");
            mouseClick(mouse, doubleClick);
        }
        return true;
    }
    case QEvent::MouseButtonRelease: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::MiddleButton)
            break;
        if (m_projection)
            middleRelease(mouse, __LINE__, Q_FUNC_INFO);
        return true;
    }
    case QEvent::MouseMove: mouseMove(static_cast<QMouseEvent*>(event)); return true;
    case QEvent::Paint: paint(); return true;
    case QEvent::Resize:
        // A new size needs a new picture; the owner re-applies its view on the signal.
        invalidate();
        emit signalViewPortChanged();
        return true;
    case QEvent::Show: emit signalViewPortChanged(); return true;
    case QEvent::Wheel: wheel(static_cast<QWheelEvent*>(event)); return true;
    case QEvent::LanguageChange:
        // The titles change with the language; the viewport widget still gets the event.
        invalidate();
        break;
    default: break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace Vtl15
