#include "Vtl15CwgCheckBox.h"

#include <QtCore/QEvent>

#include <algorithm>

namespace Vtl15 {

namespace {

// The input a non-interactive box refuses; wheel, Enter, HoverLeave, HoverMove and paint events
// still reach it.
constexpr QEvent::Type kRefusedEvents[] = {
    QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
    QEvent::MouseMove,        QEvent::KeyPress,           QEvent::KeyRelease,
    QEvent::FocusIn,          QEvent::FocusOut,           QEvent::Leave,
    QEvent::HoverEnter,
};

} // namespace

Vtl15CwgCheckBox::Vtl15CwgCheckBox(QWidget* parent)
    : QCheckBox(parent)
{
}

void Vtl15CwgCheckBox::setInteractive(bool interactive)
{
    m_interactive = interactive;
}

bool Vtl15CwgCheckBox::event(QEvent* event)
{
    if (!m_interactive
        && std::find(std::begin(kRefusedEvents), std::end(kRefusedEvents), event->type())
            != std::end(kRefusedEvents))
        return false;
    return QCheckBox::event(event);
}

} // namespace Vtl15
