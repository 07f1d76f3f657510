/*
 * Draws a section in two layers: the plain QHeaderView section first, then its label as a small
 * HTML document centred on top. sectionRichText builds that HTML from the template and the model's
 * kLabelRole text, and both measuring and painting go through it, so a section is sized for what
 * is drawn in it. The context menu works apart from this and only reports the state of its
 * checkable action.
 */
#include "Vtl15CwgHeaderView.h"

#include <QtCore/QtDebug>
#include <QtGui/QContextMenuEvent>
#include <QtGui/QPainter>
#include <QtGui/QTextDocument>
#include <QtWidgets/QAction>
#include <QtWidgets/QMenu>

namespace Vtl15 {

namespace {

// Ideal width and height of a rich text, truncated to whole pixels.
QSize richTextSize(const QTextDocument& document)
{
    return QSize(static_cast<int>(document.idealWidth()),
                 static_cast<int>(document.size().height()));
}

} // namespace

Vtl15CwgHeaderView::Vtl15CwgHeaderView(Qt::Orientation orientation, QWidget* parent)
    : QHeaderView(orientation, parent)
    , m_parent(parent)
    , m_menu(new QMenu(parent))
    , m_autoScale(new QAction(parent))
{
    m_menu->addAction(m_autoScale);
    m_autoScale->setCheckable(true);
    setHighlightSections(true);
}

Vtl15CwgHeaderView::~Vtl15CwgHeaderView()
{
    // Both were made with the parent widget, but they belong to the header.
    delete m_menu;
    delete m_autoScale;
}

void Vtl15CwgHeaderView::setSectionTemplate(const QString& sectionTemplate)
{
    // Only stored: nothing is repainted or measured again here, so the new template shows when the
    // view next does so.
    m_sectionTemplate = sectionTemplate;
}

void Vtl15CwgHeaderView::setAutoScaleText(const QString& text)
{
    if (m_autoScale)
        m_autoScale->setText(text);
}

QString Vtl15CwgHeaderView::sectionLabel(int logicalIndex) const
{
    return model() ? model()->headerData(logicalIndex, orientation(), kLabelRole).toString()
                   : QString();
}

QString Vtl15CwgHeaderView::sectionRichText(int logicalIndex) const
{
    QString text = m_sectionTemplate;
    // The label goes in before the subscript replacements, so they reach the subscripts of the
    // label as well as those of the template.
    text.replace(QLatin1String(kLabelMarker), sectionLabel(logicalIndex));
    const QString largeSubscript = QStringLiteral("<sub style=\"font-size:11pt;\">");
    text.replace(QStringLiteral("<sub>"), largeSubscript);
    text.replace(QStringLiteral("<span style=\" vertical-align:sub;\">"), largeSubscript);
    text.replace(QStringLiteral("</span>"), QStringLiteral("</sub>"));
    return text;
}

void Vtl15CwgHeaderView::contextMenuEvent(QContextMenuEvent* event)
{
    if (!m_menu || !m_autoScale)
        return;
    // exec blocks until the menu closes. The signal follows even when the menu is dismissed
    // without a choice, and then carries the unchanged state.
    m_menu->exec(event->globalPos());
    emit signalAutoScale(m_autoScale->isChecked());
}

void Vtl15CwgHeaderView::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const
{
    // The parent has to be given to the constructor, where alone m_parent is set: without it the
    // section stays unpainted and only the warning is logged.
    if (!m_parent) {
        qWarning("%s NULL pointer\n", Q_FUNC_INFO);
        return;
    }
    // The base class may change the pen, font or brush; the saved state keeps that out of the rich
    // text drawn next.
    painter->save();
    QHeaderView::paintSection(painter, rect, logicalIndex);
    painter->restore();
    if (!model())
        return;
    QTextDocument document;
    document.setHtml(sectionRichText(logicalIndex));
    const QSize size = richTextSize(document);
    // A text 60 wide in a section 100 wide starts 20 in; one wider than the section starts at its
    // left edge instead of a negative offset.
    const int dx = std::max(0, (rect.width() - size.width()) / 2);
    const int dy = std::max(0, (rect.height() - size.height()) / 2);
    painter->save();
    painter->translate(rect.left() + dx, rect.top() + dy);
    // The clip rectangle counts from the moved origin, so the offsets come off it: with dx 20 in a
    // section 100 wide, 80 remain up to the edge.
    document.drawContents(painter, QRectF(0, 0, rect.width() - dx, rect.height() - dy));
    painter->restore();
}

QSize Vtl15CwgHeaderView::sectionSizeFromContents(int logicalIndex) const
{
    if (!model() || sectionLabel(logicalIndex).isEmpty())
        return QHeaderView::sectionSizeFromContents(logicalIndex);
    QTextDocument document;
    document.setHtml(sectionRichText(logicalIndex));
    return richTextSize(document);
}

} // namespace Vtl15
