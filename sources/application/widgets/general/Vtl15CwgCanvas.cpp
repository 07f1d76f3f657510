/*
 * Gates event delivery on one flag; setEventsIgnored requests no repaint, so paints refused
 * meanwhile are not made up by it.
 */
#include "Vtl15CwgCanvas.h"

#include <QtCore/QEvent>

namespace Vtl15 {

Vtl15CwgCanvas::Vtl15CwgCanvas(QWidget* parent)
    : QWidget(parent, Qt::WindowFlags())
{
}

void Vtl15CwgCanvas::setEventsIgnored(bool ignored)
{
    m_eventsIgnored = ignored;
}

bool Vtl15CwgCanvas::event(QEvent* event)
{
    if (m_eventsIgnored && event->type() != QEvent::DeferredDelete)
        return false;
    return QWidget::event(event);
}

} // namespace Vtl15
