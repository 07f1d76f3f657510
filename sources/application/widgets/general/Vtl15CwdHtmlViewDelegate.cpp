/*
 * Renders a cell's display text as HTML through a temporary QTextDocument, both to paint it and to
 * measure it. Painting lays the document out without a fixed width, so lines break only where the
 * markup says so, and moves the painter to place it in the cell. Nothing is cached: each call
 * parses the HTML again.
 */
#include "Vtl15CwdHtmlViewDelegate.h"

#include <QtGui/QAbstractTextDocumentLayout>
#include <QtGui/QPainter>
#include <QtGui/QTextDocument>

namespace Vtl15 {

Vtl15CwdHtmlViewDelegate::Vtl15CwdHtmlViewDelegate(QObject* parent)
    : QItemDelegate(parent)
{
}

void Vtl15CwdHtmlViewDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                     const QModelIndex& index) const
{
    if (!index.isValid())
        return;
    // Only the background step of the base class is used; its full paint would also write the
    // markup as plain text.
    drawBackground(painter, option, index);
    const QVariant font = index.data(Qt::FontRole);
    painter->setFont(font.canConvert<QFont>() ? font.value<QFont>() : QFont());
    painter->setPen(option.palette.color(QPalette::Text));
    QTextDocument document;
    // The document's own default margin would add to the indent and to the height used for
    // centring.
    document.setDocumentMargin(0);
    document.setHtml(index.data(Qt::DisplayRole).toString());
    const QRect& cell = option.rect;
    painter->save();
    // Half of the spare height goes above the text: a cell 30 high and a document 18 high give an
    // offset of 6. A taller document gets a negative offset and stays centred.
    painter->translate(cell.left() + kIndentPx,
                       cell.top() + (cell.height() - document.size().height()) * 0.5);
    // A document draws with its paint context's palette, not with the painter's pen: the
    // context carries the list's text colour.
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette = option.palette;
    // Selected rows therefore keep the Text colour too, not HighlightedText.
    context.palette.setColor(QPalette::Text, painter->pen().color());
    // The origin is already indented, so the width is cut by the same amount to end at the cell's
    // right edge.
    context.clip = QRectF(0, 0, cell.width() - kIndentPx, cell.height());
    painter->setClipRect(context.clip);
    document.documentLayout()->draw(painter, context);
    painter->restore();
}

QSize Vtl15CwdHtmlViewDelegate::sizeHint(const QStyleOptionViewItem& option,
                                         const QModelIndex& index) const
{
    QTextDocument document;
    document.setDocumentMargin(0);
    document.setDefaultFont(option.font);
    document.setHtml(index.data(Qt::DisplayRole).toString());
    // Fractions are cut off: an ideal width of 80.6 with a margin of 10 gives 100.
    return QSize(int(document.idealWidth() + 2 * m_margin), int(document.size().height()));
}

} // namespace Vtl15
