/*
 * Paints the tick strip from inside an event filter. A paint event of the viewport runs paint(),
 * which sets the clip and lets a date iterator lay out the grid with this object as its tick
 * drawer. The iterator returns the unit label, which is kept in a string common to all bars and
 * then drawn in the middle.
 */
#include "Vtl15CwhTimeBar.h"

#include "Vtl15CegDateIterator.h"
#include "Vtl15CwhHistory.h"

#include <QtCore/QEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QWidget>

namespace Vtl15 {

namespace {

const QColor kTickColor(0, 0, 0, 100);

// Labels are measured in a 99 x 99 box, as the date iterator measures them.
int labelWidth(QPainter* painter, const QString& text)
{
    return painter->boundingRect(QRect(0, 0, 99, 99), Qt::AlignLeft, text).width();
}

QString& sharedUnitLabel()
{
    // One string for all bars, so the label a bar tests its ticks against may come from another
    // bar's paint.
    static QString label;
    return label;
}

} // namespace

Vtl15CwhTimeBar::Vtl15CwhTimeBar(QObject* parent, Vtl15CwhHistory* band)
    : QObject(parent)
    , m_band(band)
{
}

Vtl15CwhTimeBar::~Vtl15CwhTimeBar() = default;

QString Vtl15CwhTimeBar::unitLabel()
{
    return sharedUnitLabel();
}

void Vtl15CwhTimeBar::paint()
{
    if (!m_viewport)
        return;
    const QRect rect(0, 0, m_viewport->width(), m_viewport->height());
    QPainter painter(m_viewport);
    painter.drawRect(QRect(QPoint(-1, -1), QPoint(rect.width() - 1, rect.height() - 1)));
    painter.setClipRect(rect);
    painter.translate(rect.topLeft());
    if (!m_band)
        return;

    // The ticks are tested against the unit label of the previous paint: the new one is known
    // only once the grid is drawn.
    Vtl15CegDateIterator grid(&painter, rect, m_band, this,
                              m_band->currentSelection()->timeShift());
    sharedUnitLabel() = grid.draw();

    const QString& label = sharedUnitLabel();
    const int width = labelWidth(&painter, label);
    // A strip 500 wide and a label 60 wide put the text at 249 - 30 = 219.
    painter.drawText((rect.width() - 1) / 2 - width / 2, kUnitLabelBaseline, label);
}

void Vtl15CwhTimeBar::drawTick(QPainter* painter, const QRect& cell, const QString& label, int odd,
                               int level)
{
    Q_UNUSED(odd)
    if (level != 0)
        return;
    const int mid = cell.top() + cell.height() / 2;
    const int lw = labelWidth(painter, label);
    const int uw = labelWidth(painter, sharedUnitLabel());
    // Relies on the clip set by paint(): without one this rectangle is empty and no tick label
    // passes the width test below.
    const QRect clip = painter->clipBoundingRect().toRect();

    // A label is centred on the cell's left edge and dropped if it would be cut: 40 wide in a clip
    // of 500, it is drawn for edges 20 to 479.
    if (cell.left() - lw / 2 >= 0 && cell.left() + lw / 2 < clip.width())
        painter->drawText(cell.left() - lw / 2, kTickLabelBaseline, label);

    const int clipCentre = clip.left() + clip.width() / 2;
    // With the clip's centre at 250 and a unit label 60 wide, ticks at 219 to 281 are left out.
    const bool underUnitLabel =
        clipCentre - uw / 2 <= cell.left() + 1 && cell.left() - 1 <= clipCentre + uw / 2;
    if (!underUnitLabel) {
        painter->fillRect(QRect(QPoint(cell.left() - 1, mid),
                                QPoint(cell.left(), cell.bottom() + mid - cell.top())),
                          kTickColor);
    }
}

bool Vtl15CwhTimeBar::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    // Returning true keeps the viewport's own paint handler from running after this one.
    case QEvent::Paint: paint(); return true;
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::ContextMenu: return true;
    default: break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace Vtl15
