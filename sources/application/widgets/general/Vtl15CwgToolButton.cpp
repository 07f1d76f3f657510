/*
 * Puts a fixed-size icon area and a caption label on a tool button and feeds the caption's clicks
 * into the button's own event handler. That handler is the one place where the interactive flag is
 * tested, so direct clicks and clicks on the caption obey the same rule.
 */
#include "Vtl15CwgToolButton.h"

#include <QtCore/QEvent>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>

#include <algorithm>
#include <iterator>

namespace Vtl15 {

namespace {

constexpr int kIconAreaWidth = 22;
constexpr int kIconAreaHeight = 20;
constexpr int kLayoutSpacing = 2;

// The user's input that a non-interactive button refuses.
const QEvent::Type kRefusedEvents[] = {QEvent::MouseButtonPress,
                                       QEvent::MouseButtonRelease,
                                       QEvent::MouseButtonDblClick,
                                       QEvent::MouseMove,
                                       QEvent::KeyPress,
                                       QEvent::KeyRelease,
                                       QEvent::FocusIn,
                                       QEvent::FocusOut,
                                       QEvent::Enter,
                                       QEvent::Leave,
                                       QEvent::HoverEnter};

// The caption's clicks that are handed to the button.
const QEvent::Type kCaptionClicks[] = {QEvent::MouseButtonPress, QEvent::MouseButtonRelease,
                                       QEvent::MouseButtonDblClick};

// Takes the array by reference, so std::end knows its length and the tables need neither a count
// nor an end mark.
template <typename Table>
bool contains(const Table& table, QEvent::Type type)
{
    return std::find(std::begin(table), std::end(table), type) != std::end(table);
}

} // namespace

Vtl15CwgToolButton::Vtl15CwgToolButton(QWidget* parent)
    : QToolButton(parent)
    , m_caption(new QLabel(this))
    , m_iconArea(new QWidget(this))
{
    m_caption->setTextFormat(Qt::AutoText);
    m_caption->setMargin(0);
    m_iconArea->setFixedSize(kIconAreaWidth, kIconAreaHeight);
    auto* layout = new QGridLayout(this);
    layout->setSpacing(kLayoutSpacing);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_iconArea, 0, 0);
    layout->addWidget(m_caption, 0, 1);
    // The label lies on top of the button and gets the mouse events there first; without the
    // filter they would not reach eventFilter.
    m_caption->installEventFilter(this);
}

// QAbstractButton::setText is not virtual: a call through a base pointer changes the button's own
// text and leaves the caption as it was.
void Vtl15CwgToolButton::setText(const QString& text)
{
    QToolButton::setText(QStringLiteral(" "));
    m_caption->setText(text);
}

QString Vtl15CwgToolButton::captionText() const
{
    return m_caption->text();
}

void Vtl15CwgToolButton::setIconSize(const QSize& size)
{
    m_iconArea->setFixedSize(size);
    QToolButton::setIconSize(size);
}

bool Vtl15CwgToolButton::event(QEvent* event)
{
    // False reports the event as not handled, so Qt can offer a refused mouse click to the parent
    // widget.
    if (!m_interactive && contains(kRefusedEvents, event->type()))
        return false;
    return QToolButton::event(event);
}

// A click the button handles gives true and stops before the label; a refused one gives false and
// goes on to the label.
bool Vtl15CwgToolButton::eventFilter(QObject* watched, QEvent* event)
{
    // The caption covers most of the button: its clicks are the button's, under the same rule.
    if (watched == m_caption && contains(kCaptionClicks, event->type()))
        return this->event(event);
    return QToolButton::eventFilter(watched, event);
}

} // namespace Vtl15
