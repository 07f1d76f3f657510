#include "MdiSubWindowFilter.h"

#include <QtCore/QEvent>
#include <QtWidgets/QMdiSubWindow>

namespace Vtl {

bool MdiSubWindowFilter::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Resize) {
        if (auto* window = qobject_cast<QMdiSubWindow*>(watched)) {
            const int width = window->width();
            const int height = window->height();
            // The contents sit inside the frame: its left width on either side, the title bar
            // (their top offset) above and the frame's width below.
            const QRect contents = window->childrenRect();
            if (contents.width() > width || contents.height() > height) {
                window->resize(
                    contents.width() > width ? contents.width() + 2 * contents.x() : width,
                    contents.height() > height ? contents.height() + contents.y() + contents.x()
                                               : height);
            }
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace Vtl
