#include "Vtl15Iwh.h"

#include "Vtl15CwhScale.h"

#include <QtCore/QEvent>
#include <QtGui/QContextMenuEvent>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QWheelEvent>

namespace Vtl15 {

Vtl15Iwh::Vtl15Iwh(QObject* parent)
    : QObject(parent)
{
}

Vtl15Iwh::~Vtl15Iwh() = default;

void Vtl15Iwh::setScaleChooser(Vtl15CwhScale* scale)
{
    setScale(scale);
    if (scale)
        connect(scale, &Vtl15CwhScale::signalScaleChanged, this, &Vtl15Iwh::signalScaleChanged);
}

bool Vtl15Iwh::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress: mousePress(static_cast<QMouseEvent*>(event)); return true;
    case QEvent::MouseButtonRelease: mouseRelease(static_cast<QMouseEvent*>(event)); return true;
    case QEvent::MouseButtonDblClick:
        mouseDoubleClick(static_cast<QMouseEvent*>(event));
        return true;
    case QEvent::MouseMove: mouseMove(static_cast<QMouseEvent*>(event)); return true;
    case QEvent::KeyPress: keyPress(static_cast<QKeyEvent*>(event)); return true;
    case QEvent::KeyRelease: keyRelease(static_cast<QKeyEvent*>(event)); return true;
    case QEvent::Paint: paint(); return true;
    case QEvent::Wheel: wheel(static_cast<QWheelEvent*>(event)); return true;
    case QEvent::ContextMenu: contextMenu(static_cast<QContextMenuEvent*>(event)); return true;
    default: return QObject::eventFilter(watched, event);
    }
}

} // namespace Vtl15
