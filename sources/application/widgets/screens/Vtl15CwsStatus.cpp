#include "Vtl15CwsStatus.h"

#include "Vtl15CesStyler.h"

#include <QtGui/QCloseEvent>
#include <QtWidgets/QMdiSubWindow>

namespace Vtl15 {

Vtl15CwsStatus::Vtl15CwsStatus(QWidget* parent)
    : Vtl15Iws(parent)
{
    // The form sets the title once: it keeps the language of the moment the screen was built.
    m_ui.setupUi(this);
    // Styled again now that the children exist and the screen has its own name and class.
    Vtl15CesStyler::instance()->applyStyleSheet(this);
}

void Vtl15CwsStatus::closeEvent(QCloseEvent* event)
{
    // Closing the screen by itself takes its sub-window along; a sub-window that is closing
    // already has closed the screen first and ignores the second request.
    event->accept();
    if (auto* subWindow = qobject_cast<QMdiSubWindow*>(parentWidget()))
        subWindow->close();
}

} // namespace Vtl15
