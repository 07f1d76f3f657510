#include "WrappingRadioButton.h"

#include <QtWidgets/QStyleOptionButton>
#include <QtWidgets/QStylePainter>

#include <algorithm>

namespace Vtl {

namespace {

// The words of a line: what lies between its blanks, each with the blanks before it dropped.
QStringList wordsOf(const QString& line)
{
    return line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

} // namespace

WrappingRadioButton::WrappingRadioButton(const QString& text, QWidget* parent)
    : QRadioButton(text, parent)
{
    QSizePolicy policy = sizePolicy();
    // Narrower than one line of its label, it grows by the lines its label then takes.
    policy.setHorizontalPolicy(QSizePolicy::Preferred);
    policy.setVerticalPolicy(QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

int WrappingRadioButton::textRoom(int width) const
{
    // What the style adds beside a label: the mark, the spacing and its margins.
    const QString probe = QStringLiteral("X");
    const int besides =
        sizeForText(probe).width() - fontMetrics().size(Qt::TextShowMnemonic, probe).width();
    return std::max(1, width - besides);
}

QSize WrappingRadioButton::sizeForText(const QString& text) const
{
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text = text;
    const QSize textSize = fontMetrics().size(Qt::TextShowMnemonic, text);
    return style()->sizeFromContents(QStyle::CT_RadioButton, &option, textSize, this);
}

QString WrappingRadioButton::shownText(int width) const
{
    const int room = textRoom(width);
    const QFontMetrics metrics = fontMetrics();
    const QStringList given = text().split(QLatin1Char('\n'));
    const bool fits = std::all_of(given.cbegin(), given.cend(), [&](const QString& line) {
        return metrics.horizontalAdvance(line) <= room;
    });
    if (fits)
        return text();
    // Broken anew as one paragraph: the label's own line breaks were made for more room.
    QStringList lines;
    QString line;
    for (const QString& word : wordsOf(given.join(QLatin1Char(' ')))) {
        const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
        if (line.isEmpty() || metrics.horizontalAdvance(longer) <= room) {
            line = longer;
        } else {
            lines << line;
            line = word;
        }
    }
    lines << line;
    return lines.join(QLatin1Char('\n'));
}

QSize WrappingRadioButton::minimumSizeHint() const
{
    QString widest;
    const QFontMetrics metrics = fontMetrics();
    for (const QString& word :
         wordsOf(QString(text()).replace(QLatin1Char('\n'), QLatin1Char(' ')))) {
        if (metrics.horizontalAdvance(word) > metrics.horizontalAdvance(widest))
            widest = word;
    }
    return QSize(sizeForText(widest).width(), sizeForText(QStringLiteral("X")).height());
}

bool WrappingRadioButton::hasHeightForWidth() const
{
    return true;
}

int WrappingRadioButton::heightForWidth(int width) const
{
    return sizeForText(shownText(width)).height();
}

void WrappingRadioButton::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text = shownText(width());
    painter.drawControl(QStyle::CE_RadioButton, option);
}

} // namespace Vtl
