/*
 * Draws a group box whose visible title is a separate rich-text label, with a column of colour
 * line edits below it. setTitleText sizes the label and pads the box's own title with blanks until
 * the style's title rectangle is wide enough; paintEvent then lays the label over that rectangle.
 * Text and colour calls are passed on to the line edits, which hold those values themselves.
 */
#include "Vtl15CwgrMarkerPrivate.h"

#include "Vtl15CesStyler.h"
#include "Vtl15CwgColorLineEdit.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOptionGroupBox>
#include <QtWidgets/QVBoxLayout>

namespace Vtl15 {

namespace {

constexpr int kLineMinimumHeightPx = 25;

} // namespace

Vtl15CwgrMarkerPrivate::Vtl15CwgrMarkerPrivate(QWidget* parent)
    : QGroupBox(parent)
{
    setTitle(tr(""));
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < kLineCount; ++i) {
        auto* line = new Vtl15CwgColorLineEdit(this);
        line->setMinimumHeight(kLineMinimumHeightPx);
        layout->addWidget(line);
        m_lines.append(line);
    }
    // Not in the layout: paintEvent lays it over the title area.
    m_titleLabel = new QLabel(this);
    m_titleLabel->setTextFormat(Qt::RichText);
    m_titleLabel->setAlignment(Qt::AlignLeft);
    if (Vtl15CesStyler* styler = Vtl15CesStyler::instance()) {
        styler->markChangedForPrint(this);
        styler->markChangedForPrint(m_titleLabel);
    }
    m_titleLabel->setProperty("titlelabel", true);
}

QString Vtl15CwgrMarkerPrivate::titleText() const
{
    return m_titleLabel ? m_titleLabel->text() : QString();
}

void Vtl15CwgrMarkerPrivate::setTitleText(const QString& text)
{
    if (!m_titleLabel || m_titleLabel->text() == text)
        return;
    m_titleLabel->setText(text);
    m_titleLabel->adjustSize();
    const int width = m_titleLabel->width() - 1;
    QString blanks;
    // One blank more each round until the box's title area is as wide as the label; bounded by
    // the label's width, since every blank is at least one pixel wide.
    for (int i = 0; i <= width; ++i) {
        blanks.append(QLatin1Char(' '));
        setTitle(blanks);
        // The rectangle has to be wider than the label: a label 41 px wide gives width 40, so the
        // loop ends once the title rectangle measures at least 42 px.
        if (titleRect().width() - 1 > width)
            break;
    }
}

QColor Vtl15CwgrMarkerPrivate::color() const
{
    return m_lines.isEmpty() ? QColor() : m_lines.first()->color();
}

void Vtl15CwgrMarkerPrivate::setColor(const QColor& color)
{
    for (Vtl15CwgColorLineEdit* line : qAsConst(m_lines))
        line->setColor(color);
}

QString Vtl15CwgrMarkerPrivate::lineText(int index) const
{
    return index >= 0 && index < m_lines.size() ? m_lines.at(index)->text() : QString();
}

void Vtl15CwgrMarkerPrivate::setLineText(int index, const QString& text)
{
    if (index < 0 || index >= m_lines.size())
        return;
    m_lines.at(index)->setText(text);
}

QFont Vtl15CwgrMarkerPrivate::titleFont() const
{
    return m_titleLabel ? m_titleLabel->font() : font();
}

void Vtl15CwgrMarkerPrivate::setTitleFont(const QFont& font)
{
    if (m_titleLabel)
        m_titleLabel->setFont(font);
}

// Asks the style where the title goes, using the box's current title, so the answer changes with
// every setTitle. setTitleText depends on this while it measures its blanks.
QRect Vtl15CwgrMarkerPrivate::titleRect() const
{
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    return style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, this);
}

void Vtl15CwgrMarkerPrivate::paintEvent(QPaintEvent* event)
{
    // Done at each paint because the rectangle shifts with the box's size, font and style. An
    // unchanged rectangle makes setGeometry do nothing, so this settles by itself.
    if (m_titleLabel)
        m_titleLabel->setGeometry(titleRect());
    QGroupBox::paintEvent(event);
}

} // namespace Vtl15
