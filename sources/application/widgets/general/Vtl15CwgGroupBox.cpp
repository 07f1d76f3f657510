#include "Vtl15CwgGroupBox.h"

#include <QtCore/QEvent>

#include <algorithm>

namespace Vtl15 {

namespace {

// The input a non-interactive group box refuses; Enter, HoverLeave and everything else still
// reach it. Both hover events that light up the title's check box are refused, so a locked box
// never looks as if it could be toggled.
constexpr QEvent::Type kRefusedEvents[] = {
    QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
    QEvent::MouseMove,        QEvent::KeyPress,           QEvent::KeyRelease,
    QEvent::FocusIn,          QEvent::FocusOut,           QEvent::Leave,
    QEvent::HoverEnter,       QEvent::HoverMove,
};

} // namespace

Vtl15CwgGroupBox::Vtl15CwgGroupBox(QWidget* parent)
    : QGroupBox(parent)
{
}

void Vtl15CwgGroupBox::setInteractive(bool interactive)
{
    m_interactive = interactive;
}

bool Vtl15CwgGroupBox::event(QEvent* event)
{
    if (!m_interactive
        && std::find(std::begin(kRefusedEvents), std::end(kRefusedEvents), event->type())
            != std::end(kRefusedEvents))
        return false;
    return QGroupBox::event(event);
}

} // namespace Vtl15
