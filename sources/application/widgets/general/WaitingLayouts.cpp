#include "WaitingLayouts.h"

#include <QtWidgets/QLayout>
#include <QtWidgets/QWidget>

namespace Vtl15 {

void layOutWaitingWidgets(QWidget* root)
{
    if (!root)
        return;
    // Depth first, each widget before its children: walked backwards, the children come first.
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    widgets.prepend(root);
    for (auto widget = widgets.crbegin(); widget != widgets.crend(); ++widget) {
        // A layout with nothing to do returns at once; one that lays out tells its parent.
        if (QLayout* layout = (*widget)->layout())
            layout->activate();
    }
}

} // namespace Vtl15
