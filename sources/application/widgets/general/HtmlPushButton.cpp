#include "HtmlPushButton.h"

#include <QtCore/QEvent>
#include <QtCore/QVariant>
#include <QtGui/QFontMetrics>
#include <QtGui/QPainter>
#include <QtGui/QTextDocument>
#include <QtGui/QTextOption>
#include <QtWidgets/QStyle>

namespace Vtl {

namespace {

constexpr int kDefaultPaddingPx = 10;
constexpr char kPaddingProperty[] = "padding";

} // namespace

HtmlPushButton::HtmlPushButton(QWidget* parent)
    : QPushButton(parent)
{
    setUp();
}

HtmlPushButton::HtmlPushButton(const QString& text, QWidget* parent)
    : QPushButton(parent)
{
    setUp();
    setText(text);
}

HtmlPushButton::HtmlPushButton(const QIcon& icon, const QString& text, QWidget* parent)
    : QPushButton(icon, QString(), parent)
{
    setUp();
    setText(text);
}

void HtmlPushButton::setUp()
{
    setCheckable(true);
    setPadding(kDefaultPaddingPx);
    QTextOption option(Qt::AlignHCenter | Qt::AlignVCenter);
    option.setWrapMode(QTextOption::NoWrap);
    option.setUseDesignMetrics(true);
    m_label.setTextOption(option);
    m_label.setTextFormat(Qt::RichText);
    // The width rule holds for the empty label too.
    fitWidth();
}

void HtmlPushButton::setText(const QString& text)
{
    if (m_label.text() == text)
        return;
    m_label.setText(text);
    fitWidth();
    // Line breaks of the string count, HTML ones do not: the button's own text then holds that
    // many line breaks, so that its size hint reserves the height of the lines. Back at one line
    // it is emptied again, or the button would keep the height of an earlier label.
    m_lineCount = QTextDocument(text).lineCount();
    const QString placeholder =
        m_lineCount >= 2 ? QString(m_lineCount - 1, QLatin1Char('\n')) : QString();
    if (QAbstractButton::text() != placeholder)
        QAbstractButton::setText(placeholder);
    update();
}

QString HtmlPushButton::text() const
{
    return m_label.text();
}

int HtmlPushButton::padding() const
{
    // A style set after construction (a style sheet) has no padding yet: the default holds.
    const QVariant value = style()->property(kPaddingProperty);
    return value.isValid() ? value.toInt() : kDefaultPaddingPx;
}

void HtmlPushButton::setPadding(int padding)
{
    style()->setProperty(kPaddingProperty, padding);
}

void HtmlPushButton::fitWidth()
{
    m_label.prepare(QTransform(), font());
    setFixedWidth(int(m_label.size().width()) + 2 * padding());
}

void HtmlPushButton::changeEvent(QEvent* event)
{
    QPushButton::changeEvent(event);
    // The label was measured with the old font or style.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        fitWidth();
}

void HtmlPushButton::paintEvent(QPaintEvent* event)
{
    QPushButton::paintEvent(event);
    QSizeF size = m_label.size();
    // Several lines: the height is the one the button's own line breaks reserve.
    if (m_lineCount >= 2)
        size.setHeight(fontMetrics().size(Qt::TextShowMnemonic, QAbstractButton::text()).height());
    const Qt::Alignment alignment = m_label.textOption().alignment();
    const int m = padding();
    int x = m;
    if (alignment & Qt::AlignHCenter)
        x = int((width() - size.width()) * 0.5);
    else if (alignment & Qt::AlignRight)
        x = int(width() - size.width() - m);
    int y = m;
    if (alignment & Qt::AlignVCenter)
        y = int((height() - size.height()) * 0.5);
    else if (alignment & Qt::AlignBottom)
        y = int(height() - size.height() - m);
    QPainter painter(this);
    // In the button's text colour, so that a style sheet's colour reaches the label.
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    painter.drawStaticText(x, y, m_label);
}

} // namespace Vtl
