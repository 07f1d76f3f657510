/*
 * Draws a cell's display text as HTML on top of the base class's cell, whose own text is
 * suppressed. Painting and measuring set up their temporary documents through one helper, so the
 * size hint matches what is drawn.
 */
#include "Vtl15CwdRichTextViewDelegate.h"

#include <QtGui/QPainter>
#include <QtGui/QTextDocument>

namespace Vtl15 {

namespace {

// Font, margin and text have to be the same for paint and sizeHint; a setting made in only one of
// them would make the hint differ from the drawing.
void prepare(QTextDocument& document, const QStyleOptionViewItem& option, const QModelIndex& index)
{
    document.setDocumentMargin(0);
    document.setDefaultFont(option.font);
    document.setHtml(index.data(Qt::DisplayRole).toString());
}

} // namespace

Vtl15CwdRichTextViewDelegate::Vtl15CwdRichTextViewDelegate(QObject* parent)
    : QStyledItemDelegate(parent)
{
}

QString Vtl15CwdRichTextViewDelegate::displayText(const QVariant&, const QLocale&) const
{
    // Otherwise the base paint would write the raw markup under the rendered text.
    return QString();
}

void Vtl15CwdRichTextViewDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                         const QModelIndex& index) const
{
    if (!index.isValid())
        return;
    QStyledItemDelegate::paint(painter, option, index);
    QTextDocument document;
    prepare(document, option, index);
    const QRect& cell = option.rect;
    // The shift must not outlast this cell, as the view uses the same painter for the next ones.
    painter->save();
    painter->translate(cell.left() + kIndentPx,
                       cell.top() + (cell.height() - document.size().height()) * 0.5);
    document.drawContents(painter, QRectF(0, 0, cell.width() - kIndentPx, cell.height()));
    painter->restore();
}

QSize Vtl15CwdRichTextViewDelegate::sizeHint(const QStyleOptionViewItem& option,
                                             const QModelIndex& index) const
{
    QTextDocument document;
    prepare(document, option, index);
    // An ideal width of 80.6 gives int(80.6 + 8) = 88.
    return QSize(int(document.idealWidth() + 2 * kIndentPx), int(document.size().height()));
}

} // namespace Vtl15
