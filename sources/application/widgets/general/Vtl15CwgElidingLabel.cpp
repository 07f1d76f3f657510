/*
 * Keeps the whole text in m_whole and hands QLabel only what fits, so QLabel::text() is the text
 * on show. setText, a resize and a show all end in showWithin, which alone picks the shown form
 * and the tooltip. The size hints measure m_whole instead of the shown text, so a label that has
 * been cut still asks for its full width.
 */
#include "Vtl15CwgElidingLabel.h"

#include <QtGui/QResizeEvent>
#include <QtGui/QShowEvent>

namespace Vtl15 {

Vtl15CwgElidingLabel::Vtl15CwgElidingLabel(QWidget* parent)
    : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
}

void Vtl15CwgElidingLabel::setText(const QString& text)
{
    m_whole = text;
    showWithin();
    // The size hint follows m_whole, so the layout has to be told even when the cut text on show
    // comes out the same.
    updateGeometry();
}

int Vtl15CwgElidingLabel::extraWidth() const
{
    // A QLabel hint of 58 for a shown text 50 wide leaves 8 for the surroundings.
    return QLabel::sizeHint().width() - fontMetrics().horizontalAdvance(QLabel::text());
}

QSize Vtl15CwgElidingLabel::sizeHint() const
{
    return QSize(fontMetrics().horizontalAdvance(m_whole) + extraWidth(),
                 QLabel::sizeHint().height());
}

QSize Vtl15CwgElidingLabel::minimumSizeHint() const
{
    const int ellipsis = fontMetrics().horizontalAdvance(QStringLiteral("…")) + extraWidth();
    return QSize(qMin(ellipsis, sizeHint().width()), QLabel::minimumSizeHint().height());
}

void Vtl15CwgElidingLabel::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    showWithin();
}

void Vtl15CwgElidingLabel::showEvent(QShowEvent* event)
{
    QLabel::showEvent(event);
    showWithin();
}

void Vtl15CwgElidingLabel::showWithin()
{
    // A label not shown has no width of its own yet: it holds the whole text until it is.
    if (!isVisible()) {
        if (QLabel::text() != m_whole)
            QLabel::setText(m_whole);
        setToolTip(QString());
        return;
    }
    const int room = contentsRect().width() - 2 * margin();
    const bool whole = fontMetrics().horizontalAdvance(m_whole) <= room;
    const QString shown = whole ? m_whole : fontMetrics().elidedText(m_whole, Qt::ElideRight, room);
    if (shown != QLabel::text())
        QLabel::setText(shown);
    setToolTip(whole ? QString() : m_whole);
}

} // namespace Vtl15
