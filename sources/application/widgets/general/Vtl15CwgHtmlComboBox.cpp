/*
 * Shows HTML fragments in a combo box, where the stock label would print the tags. preparedLabel
 * turns a text into a laid-out one-line label, which contentWidth measures for the items and
 * paintEvent draws for the current text. contentWidth is the common measure behind the size hint,
 * the list's width and the minimum width set while painting. The list's items are left to the
 * delegate.
 */
#include "Vtl15CwgHtmlComboBox.h"

#include "Vtl15CesStyler.h"
#include "Vtl15CwdHtmlViewDelegate.h"

#include <QtCore/QEvent>
#include <QtGui/QPainter>
#include <QtGui/QStaticText>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOptionComboBox>

#include <algorithm>

namespace Vtl15 {

namespace {

QStaticText preparedLabel(const QString& text, const QFont& font)
{
    QStaticText label(Vtl15CwgHtmlComboBox::htmlForm(text));
    label.setTextFormat(Qt::RichText);
    QTextOption option(Qt::AlignLeft);
    option.setWrapMode(QTextOption::NoWrap);
    label.setTextOption(option);
    // Laying the text out in the given font here lets size() be read with no painter at hand, as
    // contentWidth does.
    label.prepare(QTransform(), font);
    return label;
}

} // namespace

Vtl15CwgHtmlComboBox::Vtl15CwgHtmlComboBox(QWidget* parent)
    : QComboBox(parent)
{
    if (Vtl15CesStyler* styler = Vtl15CesStyler::instance())
        styler->applyStyleSheet(this);
    // The filter sits on the view the box has now; a view set later would not be watched.
    view()->installEventFilter(this);
    m_delegate = new Vtl15CwdHtmlViewDelegate(this);
    setItemDelegate(m_delegate);
}

QString Vtl15CwgHtmlComboBox::htmlForm(const QString& text)
{
    QString html = text;
    // Text and tags are not told apart: a blank before an attribute is replaced too, so fragments
    // need tags without attributes.
    html.replace(QLatin1Char(' '), QStringLiteral("&#160;"));
    return QStringLiteral("<html>") + html + QStringLiteral("</html>");
}

int Vtl15CwgHtmlComboBox::marginDelegateValue() const
{
    // m_delegate is null until the end of the constructor, after the style sheet call. Up to then
    // the getters that pass through it give 0 or an empty picture, and the setters drop their
    // value.
    return m_delegate ? m_delegate->marginDelegate() : 0;
}

void Vtl15CwgHtmlComboBox::setMarginDelegateValue(int margin)
{
    if (m_delegate)
        m_delegate->setMarginDelegate(margin);
}

int Vtl15CwgHtmlComboBox::marginPixmapIndicatorValue() const
{
    return m_delegate ? m_delegate->marginPixmapIndicator() : 0;
}

void Vtl15CwgHtmlComboBox::setMarginPixmapIndicatorValue(int margin)
{
    if (m_delegate)
        m_delegate->setMarginPixmapIndicator(margin);
}

QPixmap Vtl15CwgHtmlComboBox::pixmapIndicatorValue() const
{
    return m_delegate ? m_delegate->pixmapIndicator() : QPixmap();
}

void Vtl15CwgHtmlComboBox::setPixmapIndicatorValue(const QPixmap& picture)
{
    if (m_delegate)
        m_delegate->setPixmapIndicator(picture);
}

int Vtl15CwgHtmlComboBox::chromeWidth() const
{
    return style()->pixelMetric(QStyle::PM_ComboBoxFrameWidth)
        + style()->pixelMetric(QStyle::PM_ButtonMargin);
}

int Vtl15CwgHtmlComboBox::contentWidth() const
{
    // Starts at 1 so that a box without items still has a text width. Each call lays out all the
    // items again, and painting calls it too, so its cost grows with the list.
    int widest = 1;
    for (int i = 0; i < count(); ++i)
        widest = std::max(widest, int(preparedLabel(itemText(i), font()).size().width()));
    // With a widest label of 80, a chrome of 6, the default margin of 10 and an icon of 16 this
    // gives 80 + 2 * 16 + 16 = 128.
    return widest + 2 * (chromeWidth() + m_margin)
        + style()->pixelMetric(QStyle::PM_ButtonIconSize);
}

QSize Vtl15CwgHtmlComboBox::sizeHint() const
{
    return QSize(contentWidth(), QComboBox::sizeHint().height());
}

QSize Vtl15CwgHtmlComboBox::minimumSizeHint() const
{
    return QSize(kMinimumWidthPx, kMinimumHeightPx);
}

void Vtl15CwgHtmlComboBox::resizeEvent(QResizeEvent* event)
{
    Q_UNUSED(event)
    const int width = std::max(this->width(), contentWidth());
    view()->setFixedWidth(width);
    view()->setMaximumWidth(width);
    setSizeAdjustPolicy(QComboBox::AdjustToContents);
}

bool Vtl15CwgHtmlComboBox::eventFilter(QObject* watched, QEvent* event)
{
    // The list opens at least as wide as its widest item.
    if (watched == view() && event->type() == QEvent::Show)
        view()->window()->setFixedWidth(std::max(width(), contentWidth()));
    // The event is only observed; false lets it go on to the list.
    return false;
}

void Vtl15CwgHtmlComboBox::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event)
    {
        // The inner block ends this painter before the next one begins, since a widget takes one
        // active painter at a time.
        QPainter frame(this);
        frame.setPen(palette().color(QPalette::Text));
        QStyleOptionComboBox option;
        initStyleOption(&option);
        style()->drawComplexControl(QStyle::CC_ComboBox, &option, &frame, this);
    }
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Text));
    const QStaticText label = preparedLabel(currentText(), font());
    const int lineHeight = fontMetrics().height();
    // The height test keeps the division away from zero. A line height of 20 over a label 25 high
    // gives a factor of 0.8.
    if (m_heightFit && label.size().height() > 0)
        painter.setTransform(QTransform::fromScale(1.0, lineHeight / label.size().height()));
    painter.drawStaticText(m_margin, height() / 2 - lineHeight / 2, label);
    // Once set, this minimum takes the place of the width from minimumSizeHint in a layout.
    // Setting the same value again on later paints changes nothing, so painting does not keep
    // triggering layouts.
    setMinimumWidth(
        std::max(contentWidth(), int(2 * m_margin + label.size().width() + 2 * chromeWidth())));
}

} // namespace Vtl15
