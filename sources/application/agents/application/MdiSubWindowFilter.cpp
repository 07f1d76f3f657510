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
            const QRect contents = window->childrenRect();
            if (contents.width() > width || contents.height() > height) {
                window->resize(
                    contents.width() > width ? contents.width() + contents.x() + contents.y()
                                             : width,
                    contents.height() > height ? contents.height() + 2 * contents.x() : height);
            }
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace Vtl
