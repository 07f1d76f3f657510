#include "Vtl15CwgHtmlHeaderView.h"

#include <QtCore/QAbstractItemModel>
#include <QtCore/QItemSelectionModel>
#include <QtCore/QVariant>
#include <QtGui/QAbstractTextDocumentLayout>
#include <QtGui/QFont>
#include <QtGui/QPainter>
#include <QtGui/QPixmap>
#include <QtGui/QTextDocument>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/qdrawutil.h>

namespace Vtl15 {

namespace {

constexpr int kTextMarginPx = 4;
constexpr int kSectionWidthPx = 60;
constexpr int kRowHeightPx = 26;
constexpr const char* kSectionPicture =
    ":/pixmaps/qssimages/general/table_vertical_header_normal.png";
constexpr int kSectionFramePx = 1;
// Fonts heavier than this are drawn bold as they stand.
constexpr int kBoldFromWeight = 57;

// The document of a section: its rich text in the section's font, made bold for a selected row.
void prepare(QTextDocument& document, const QString& html, QFont font, bool bold)
{
    font.setWeight(bold || font.weight() > kBoldFromWeight ? QFont::Bold : QFont::Normal);
    document.setDefaultFont(font);
    document.setDocumentMargin(0);
    document.setHtml(html);
}

} // namespace

Vtl15CwgHtmlHeaderView::Vtl15CwgHtmlHeaderView(Qt::Orientation orientation, QWidget* parent)
    : QHeaderView(orientation, parent)
{
}

QString Vtl15CwgHtmlHeaderView::sectionHtml(const QString& text)
{
    QString html = text;
    html.replace(QLatin1Char(' '), QStringLiteral("&#160;"));
    html.replace(QStringLiteral("<sub>"), QStringLiteral("<sub style=\"font-size:9pt;\">"));
    // Subscripts written as spans (as the forms write them) had their blanks made non-breaking
    // above; they become the same 9-point subscripts, closed as such.
    const QString spanSubscript = QStringLiteral("<span&#160;style=\"&#160;vertical-align:sub;\">");
    if (html.contains(spanSubscript)) {
        html.replace(spanSubscript, QStringLiteral("<sub style=\"font-size:9pt;\">"));
        html.replace(QStringLiteral("</span>"), QStringLiteral("</sub>"));
    }
    return html;
}

bool Vtl15CwgHtmlHeaderView::isSectionSelected(int logicalIndex) const
{
    const auto* table = qobject_cast<const QAbstractItemView*>(parentWidget());
    const QItemSelectionModel* selection = table ? table->selectionModel() : nullptr;
    return selection && selection->rowIntersectsSelection(logicalIndex, QModelIndex());
}

QSize Vtl15CwgHtmlHeaderView::sizeHint() const
{
    // The table lays its row header out by this width: that of the widest section, each at
    // least its section size hint; the height is that of one row.
    const int width = count() > 0 ? QHeaderView::sizeHint().width() : kSectionWidthPx;
    return QSize(width, kRowHeightPx);
}

int Vtl15CwgHtmlHeaderView::sectionSizeHint(int /*section*/) const
{
    return kSectionWidthPx;
}

void Vtl15CwgHtmlHeaderView::paintSection(QPainter* painter, const QRect& rect,
                                          int logicalIndex) const
{
    if (!rect.isValid())
        return;
    // The section's face is the program's picture, its one-pixel frame kept and the rest
    // stretched over the section, whatever the platform's style draws for headers.
    const QPixmap face(QString::fromLatin1(kSectionPicture));
    const QMargins frame(kSectionFramePx, kSectionFramePx, kSectionFramePx, kSectionFramePx);
    qDrawBorderPixmap(painter, rect, frame, face, face.rect(), frame);
    if (!model())
        return;

    const QString text = model()->headerData(logicalIndex, orientation()).toString();
    if (text.isEmpty())
        return;
    const QVariant fontData = model()->headerData(logicalIndex, orientation(), Qt::FontRole);
    QTextDocument document;
    prepare(document, sectionHtml(text), fontData.isValid() ? fontData.value<QFont>() : font(),
            isSectionSelected(logicalIndex));
    const QSizeF size(document.idealWidth(), document.size().height());
    const Qt::Alignment alignment = m_textOption.alignment();
    const int m = m_textMargin;
    double x = rect.left() + m;
    if (alignment & Qt::AlignHCenter)
        x = rect.left() + (rect.width() - size.width()) * 0.5;
    else if (alignment & Qt::AlignRight)
        x = rect.left() + rect.width() - size.width() - m;
    double y = rect.top() + m;
    if (alignment & Qt::AlignVCenter)
        y = rect.top() + (rect.height() - size.height()) * 0.5;
    else if (alignment & Qt::AlignBottom)
        y = rect.top() + rect.height() - size.height() - m;
    painter->save();
    painter->setClipRect(rect);
    painter->translate(int(x), int(y));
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
    // Measured bold, so that selecting a row does not make its label stick out.
    prepare(document, sectionHtml(model()->headerData(logicalIndex, orientation()).toString()),
            fontData.isValid() ? fontData.value<QFont>() : font(), true);
    const QSize textSize = QSizeF(document.idealWidth(), document.size().height()).toSize()
        + QSize(2 * (kTextMarginPx + m_textMargin), kTextMarginPx);
    // The style's own measure reads the markup as plain text: "E<sub>QB+</sub>" would widen the
    // header by all its tags. Only its height (the section frame) is kept.
    const int styleHeight = QHeaderView::sectionSizeFromContents(logicalIndex).height();
    return QSize(qMax(sectionSizeHint(logicalIndex), textSize.width()),
                 qMax(textSize.height(), styleHeight));
}

} // namespace Vtl15
