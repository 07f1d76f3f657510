#include "Vtl15CwgHtmlHeaderView.h"

#include <QtCore/QAbstractItemModel>
#include <QtCore/QVariant>
#include <QtGui/QAbstractTextDocumentLayout>
#include <QtGui/QFont>
#include <QtGui/QPainter>
#include <QtGui/QTextDocument>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOptionHeader>

namespace Vtl15 {

namespace {

constexpr int kTextMarginPx = 4;

} // namespace

Vtl15CwgHtmlHeaderView::Vtl15CwgHtmlHeaderView(Qt::Orientation orientation, QWidget* parent)
    : QHeaderView(orientation, parent)
{
}

void Vtl15CwgHtmlHeaderView::paintSection(QPainter* painter, const QRect& rect,
                                          int logicalIndex) const
{
    if (!rect.isValid() || !model())
        return;
    QStyleOptionHeader option;
    initStyleOption(&option);
    option.rect = rect;
    option.section = logicalIndex;
    option.text.clear();
    painter->save();
    style()->drawControl(QStyle::CE_Header, &option, painter, this);
    painter->restore();

    const QString text = model()->headerData(logicalIndex, orientation()).toString();
    if (text.isEmpty())
        return;
    const QVariant fontData = model()->headerData(logicalIndex, orientation(), Qt::FontRole);
    QTextDocument document;
    document.setDefaultFont(fontData.isValid() ? fontData.value<QFont>() : font());
    document.setDocumentMargin(0);
    document.setHtml(text);
    const QSizeF size = document.size();
    painter->save();
    // Left-aligned and centred vertically, as the plain row labels of the pages are.
    painter->translate(rect.left() + kTextMarginPx,
                       rect.top() + (rect.height() - size.height()) / 2.0);
    painter->setClipRect(QRectF(0, 0, rect.width() - kTextMarginPx, size.height()));
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette = palette();
    document.documentLayout()->draw(painter, context);
    painter->restore();
}

QSize Vtl15CwgHtmlHeaderView::sectionSizeFromContents(int logicalIndex) const
{
    if (!model())
        return QHeaderView::sectionSizeFromContents(logicalIndex);
    QTextDocument document;
    const QVariant fontData = model()->headerData(logicalIndex, orientation(), Qt::FontRole);
    document.setDefaultFont(fontData.isValid() ? fontData.value<QFont>() : font());
    document.setDocumentMargin(0);
    document.setHtml(model()->headerData(logicalIndex, orientation()).toString());
    const QSize textSize = document.size().toSize() + QSize(2 * kTextMarginPx, kTextMarginPx);
    // The style's own measure reads the markup as plain text: "E<sub>QB+</sub>" would widen the
    // header by all its tags. Only its height (the section frame) is kept.
    const int styleHeight = QHeaderView::sectionSizeFromContents(logicalIndex).height();
    return QSize(textSize.width(), qMax(textSize.height(), styleHeight));
}

} // namespace Vtl15
