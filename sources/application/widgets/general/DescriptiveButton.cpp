/*
 * Lays out an icon label and two text labels inside a push button and works out the button's size
 * from them. The base class's own text and icon are not used: the setters write to the labels, and
 * the icon is held back until its size is given. sizeHint measures the labels, and heightForWidth
 * takes that hint as its lower limit, so a change of text, font or icon size carries through to
 * both.
 */
#include "DescriptiveButton.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>

namespace Vtl {

namespace {

constexpr int kBoldWeight = 75;
constexpr int kNormalWeight = 50;
constexpr double kDescriptionScale = 0.6;
// Taken as a float, as the height always was, and applied in double precision: a text height of
// 50 gives 89 (50 x 1.79999995), where a product in float would round up to 90.
constexpr float kHeightScale = 1.8f;
constexpr int kIconWidths = 4;

} // namespace

DescriptiveButton::DescriptiveButton(QWidget* parent)
    : QPushButton(parent)
{
    m_title = new QLabel(this);
    m_description = new QLabel(this);
    m_iconLabel = new QLabel(this);
    for (QLabel* label : {m_title, m_description}) {
        label->setAlignment(Qt::AlignCenter);
        label->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    }
    m_description->setWordWrap(true);
    m_iconLabel->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    auto* texts = new QVBoxLayout();
    texts->addWidget(m_title);
    texts->addWidget(m_description);
    m_layout = new QHBoxLayout(this);
    m_layout->addWidget(m_iconLabel);
    m_layout->addLayout(texts);
    setTextFont(font());
}

void DescriptiveButton::setTitle(const QString& text)
{
    m_title->setText(text);
}

void DescriptiveButton::setDescription(const QString& text)
{
    m_description->setText(text);
}

QString DescriptiveButton::title() const
{
    return m_title->text();
}

QString DescriptiveButton::description() const
{
    return m_description->text();
}

void DescriptiveButton::setIcon(const QIcon& icon)
{
    m_icon = icon;
}

void DescriptiveButton::setIconSize(const QSize& size)
{
    // The pixmap is made here from the icon stored at this moment, so setIcon has to come first; a
    // later setIcon alone leaves the old picture showing.
    m_iconLabel->setPixmap(m_icon.pixmap(size, QIcon::Normal, QIcon::Off));
    m_layout->addItem(
        new QSpacerItem(size.height(), size.width(), QSizePolicy::Fixed, QSizePolicy::Maximum));
}

void DescriptiveButton::setTextFont(const QFont& font)
{
    QFont title = font;
    title.setWeight(kBoldWeight);
    m_title->setFont(title);
    QFont description = font;
    description.setWeight(kNormalWeight);
    // A font sized in pixels reports a point size of -1; the description then keeps the full size.
    // Otherwise the result is cut to a whole number: 20 gives 12, and 11 gives 6 (from 6.6).
    if (font.pointSize() > 0)
        description.setPointSize(static_cast<int>(font.pointSize() * kDescriptionScale));
    m_description->setFont(description);
}

// With an icon of 40 x 40, a title of 100 x 20 and a description of 160 x 15, the width is 4 x 40
// + 160 = 320. The texts are 35 high together, so the icon's 40 counts, and scaled and cut it
// gives 71.
QSize DescriptiveButton::sizeHint() const
{
    const QSize title = m_title->sizeHint();
    // The description's one line, not the lines a word-wrapped label would break it into.
    const QMargins margins = m_description->contentsMargins();
    const QSize description = m_description->fontMetrics().size(0, m_description->text())
        + QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
    const QSize icon = m_iconLabel->sizeHint();
    const int width = kIconWidths * icon.width() + std::max(title.width(), description.width());
    const int taller = std::max(title.height() + description.height(), icon.height());
    return QSize(width, static_cast<int>(double(taller) * double(kHeightScale)));
}

bool DescriptiveButton::hasHeightForWidth() const
{
    return true;
}

int DescriptiveButton::heightForWidth(int width) const
{
    // With a hint of 71, a width at which the wrapped description needs 90 gives 90, and one at
    // which it needs 50 still gives 71.
    return std::max(sizeHint().height(), m_layout->totalHeightForWidth(width));
}

} // namespace Vtl
