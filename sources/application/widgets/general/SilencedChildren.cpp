/*
 * Mutes a widget's descendants at every depth, since findChildren searches recursively by default.
 */
#include "SilencedChildren.h"

#include <QtWidgets/QWidget>

namespace Vtl15 {

void silenceChildren(QWidget* widget)
{
    const QList<QObject*> children = widget->findChildren<QObject*>();
    for (QObject* child : children)
        child->blockSignals(true);
}

} // namespace Vtl15
