/*
 * Draws the overview strip and lets the mouse move the selected range in it. The event filter
 * sends paint events to paint() and presses and moves to mouseEvent(); both map between time and
 * pixel with overviewScale(). Moves without a button set the drag mode, and moves with the left
 * button apply it to the band's selection. The next paint reads the selection back, so no copy of
 * the range is kept here. Double clicks on the band are passed on as a signal.
 */
#include "Vtl15CwhTimeLine.h"

#include "Vtl15CwhHistory.h"

#include <QtCore/QEvent>
#include <QtGui/QFont>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QPixmap>
#include <QtWidgets/QWidget>

#include <algorithm>
#include <cmath>

namespace Vtl15 {

namespace {

const QString kPictures = QStringLiteral(":/pixmaps/modules/analysis/timeline/");
const QColor kVisibleStripColor(232, 195, 162, 200);
// The track pictures: 7 pixels of end caps, 32 pixels high from y 8.
constexpr int kTrackTop = 8;
constexpr int kTrackHeight = 32;
constexpr int kCapWidth = 7;
constexpr int kArrowWidth = 12;
constexpr int kMidArrowHalfWidth = 22;

QPixmap picture(const char* name)
{
    return QPixmap(kPictures + QLatin1String(name));
}

QFont handleFont()
{
    QFont font(QStringLiteral("Arial"), 7);
    font.setWeight(75);
    return font;
}

} // namespace

Vtl15CwhTimeLine::Vtl15CwhTimeLine(QObject* parent, Vtl15CwhHistory* band)
    : QObject(parent)
    , m_band(band)
{
    // The band may be null here, but the time and pixel conversions use it untested; paint() and
    // eventFilter() check it before they get that far.
    if (m_band) {
        connect(m_band, &Vtl15CwhHistory::signalDblClicked, this,
                [this](const uint, const Vtl15CmtDateTimeRange&) { emit signalDblClicked(); });
    }
}

Vtl15CwhTimeLine::~Vtl15CwhTimeLine() = default;

QRect Vtl15CwhTimeLine::viewportRect() const
{
    if (!m_viewport)
        return QRect(0, 0, 0, 0);
    return QRect(0, 0, m_viewport->width(), m_viewport->height());
}

quint64 Vtl15CwhTimeLine::bandBegin() const
{
    return Vtl15CwhHistory::toUnsigned(m_band->visibleBegin());
}

quint64 Vtl15CwhTimeLine::bandEnd() const
{
    // The band's scale is applied to this strip's width, so the result is the band's end only
    // while both are equally wide. At 0.001 pixels per nanosecond, 800 pixels add 800,000 ns.
    return Vtl15CwhHistory::toUnsigned(m_band->visibleBegin()
                                       + viewportRect().width() / m_band->timeScale());
}

double Vtl15CwhTimeLine::overviewScale() const
{
    const Vtl15CmtDateTimeRange& available = m_band->currentSelection()->availableRange();
    // The difference is taken only for an ordered range; an inverted one counts as empty.
    const double length = available.end() < available.begin()
        ? 0.0
        : static_cast<double>(available.end().nanoseconds() - available.begin().nanoseconds());
    // An empty range has no scale: every time sits at pixel 0.
    if (length <= 0.0)
        return 0.0;
    // 800 pixels over 1,000,000 ns give 0.0008. Without a viewport the width, and so the scale, is
    // 0.
    return viewportRect().width() / length;
}

int Vtl15CwhTimeLine::toPixel(double time) const
{
    const double from =
        static_cast<double>(m_band->currentSelection()->availableRange().begin().nanoseconds());
    const double pixel = overviewScale() * (time - from);
    if (std::isnan(pixel))
        return 0;
    // Far outside the strip the handles are not drawn; the value only has to stay outside.
    return static_cast<int>(qBound(-1.0e6, pixel, 1.0e6));
}

double Vtl15CwhTimeLine::fromPixel(double x) const
{
    const double from =
        static_cast<double>(m_band->currentSelection()->availableRange().begin().nanoseconds());
    const double scale = overviewScale();
    // Keeps the division below from a zero scale. Otherwise this reverses toPixel(): at 0.0008,
    // pixel 200 is 250,000 ns after the begin. Pixels beyond the strip give times outside the
    // available range.
    if (scale <= 0.0)
        return from;
    return x / scale + from;
}

void Vtl15CwhTimeLine::paint()
{
    if (!m_viewport)
        return;
    const QRect rect = viewportRect();
    QPainter painter(m_viewport);
    painter.drawRect(QRect(QPoint(-1, -1), QPoint(rect.width() - 1, rect.height() - 1)));
    painter.setClipRect(rect);
    painter.translate(rect.topLeft());
    if (m_band)
        drawOverview(painter);
}

void Vtl15CwhTimeLine::drawOverview(QPainter& painter)
{
    painter.save();
    const int width = viewportRect().width();
    const int a = toPixel(static_cast<double>(bandBegin()));
    const int b = toPixel(static_cast<double>(bandEnd()));
    const int w = std::max(b - a, 1);
    // At least one pixel wide, however short the visible part. It is painted first, so the track
    // pictures, which start at y 8, lie over its rows 8 to 10.
    painter.fillRect(QRect(QPoint(a, 1), QPoint(a + w - 1, 10)), kVisibleStripColor);

    const Vtl15CpaSelection* selection = m_band->currentSelection();
    const int s = toPixel(static_cast<double>(selection->selectedFrom().nanoseconds()));
    const int e = toPixel(static_cast<double>(selection->selectedTo().nanoseconds()));

    // The middle is tiled between the two caps: a width of 800 leaves 786 pixels from x 7, and the
    // end cap starts at 793.
    painter.drawTiledPixmap(QRect(kCapWidth, kTrackTop, width - 2 * kCapWidth, kTrackHeight),
                            picture("out_middle.png"));
    painter.drawPixmap(0, kTrackTop, picture("out_start.png"));
    painter.drawPixmap(width - kCapWidth, kTrackTop, picture("out_end.png"));
    // The fill stays inside the two ends: 100 and 300 give 195 pixels from 102 to 296. Ends 5
    // pixels apart or less leave nothing to tile.
    if (e - s - 5 > 0) {
        painter.drawTiledPixmap(QRect(s + 2, kTrackTop, e - s - 5, kTrackHeight),
                                picture("mid_middle.png"));
    }

    painter.setPen(Qt::white);
    painter.setFont(handleFont());
    // A handle is drawn only while its end lies on the strip. The begin arrow starts at its pixel
    // and the end arrow stops at its own, so both point into the range from its edges.
    if (0 <= s && s <= width) {
        painter.drawPixmap(s, kTrackTop, picture("leftarrow.png"));
        painter.drawText(QRect(QPoint(s - 3, 9), QPoint(s + 12, 27)),
                         Qt::AlignHCenter | Qt::AlignVCenter, tr("S"));
    }
    if (0 <= e && e <= width) {
        painter.drawPixmap(e - kArrowWidth, kTrackTop, picture("rightarrow.png"));
        painter.drawText(QRect(QPoint(e - 13, 9), QPoint(e + 2, 27)),
                         Qt::AlignHCenter | Qt::AlignVCenter, tr("E"));
    }
    if (m_dragMode == DragMode_Range)
        painter.drawPixmap((s + e) / 2 - kMidArrowHalfWidth, kTrackTop, picture("midarrow.png"));
    painter.restore();
}

// Works in two phases, hover and drag. Hover moves reach a widget only with mouse tracking on, so
// the viewport needs it for the mode to follow the cursor.
void Vtl15CwhTimeLine::mouseEvent(QMouseEvent* event)
{
    Vtl15CpaSelection* selection = m_band->currentSelection();
    const int x = event->pos().x();
    const double left = viewportRect().left();
    const double t = fromPixel(x - left);
    const double from = static_cast<double>(selection->selectedFrom().nanoseconds());
    const double to = static_cast<double>(selection->selectedTo().nanoseconds());

    if (event->buttons() == Qt::NoButton) {
        const double d1 = std::fabs(from - t);
        const double d2 = std::fabs(to - t);
        // For a range of 0 to 100, time 54 gives |54 - 46| / 100 = 0.08 and picks the whole range;
        // 55 gives 0.1 and picks an end. The tests against the ends come first, so a range of no
        // length never reaches the division by zero.
        const bool nearOneEnd =
            t <= from || t >= to || std::fabs(d1 - d2) / std::fabs(d1 + d2) >= kMiddleShare;
        if (nearOneEnd) {
            // A tie, as with a range of no length, goes to the end handle.
            m_dragMode = d2 <= d1 ? DragMode_End : DragMode_Begin;
            if (m_viewport)
                m_viewport->update();
        } else if (m_dragMode != DragMode_Range) {
            m_dragMode = DragMode_Range;
            if (m_viewport)
                m_viewport->update();
        }
    } else if (event->buttons() == Qt::LeftButton) {
        switch (m_dragMode) {
        case DragMode_Begin:
            selection->setSelectedFrom(Vtl15CmtDateTime(Vtl15CwhHistory::toUnsigned(t)));
            break;
        case DragMode_End:
            selection->setSelectedTo(Vtl15CmtDateTime(Vtl15CwhHistory::toUnsigned(t)));
            break;
        case DragMode_Range: {
            // The step is measured from the previous mouse event, not from the press, because the
            // selection has already taken the earlier steps.
            double delta = t - fromPixel(m_lastMouseX - left);
            // The range stops at the edges of the available range with its length kept: the
            // selection would otherwise pin the leading end there and shorten the range.
            const Vtl15CmtDateTimeRange& available = selection->availableRange();
            const double earliest = static_cast<double>(available.begin().nanoseconds()) - from;
            const double latest = static_cast<double>(available.end().nanoseconds()) - to;
            // With 0 to 1000 available and 700 to 900 selected, a step of 150 is cut to 100 and
            // gives 800 to 1000. A selection longer than the available range has no step that
            // fits, so its step stays uncut.
            if (earliest <= latest)
                delta = std::min(std::max(delta, earliest), latest);
            selection->setSelectedRange(Vtl15CmtDateTime(Vtl15CwhHistory::toUnsigned(from + delta)),
                                        Vtl15CmtDateTime(Vtl15CwhHistory::toUnsigned(to + delta)));
            break;
        }
        // Before the first hover no mode is set and dragging changes nothing.
        default: break;
        }
        if (m_dragMode != DragMode_None && m_viewport)
            m_viewport->update();
    }
    // Stored on hover moves too, so the first drag step starts from where the cursor last was.
    m_lastMouseX = x;
}

bool Vtl15CwhTimeLine::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Paint: paint(); return true;
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
        if (m_band)
            mouseEvent(static_cast<QMouseEvent*>(event));
        // Consumed even without a band, so the viewport's own handlers see neither presses nor
        // moves.
        return true;
    case QEvent::Wheel:
    case QEvent::ContextMenu: return true;
    default: break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace Vtl15
