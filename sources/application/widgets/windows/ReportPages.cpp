/*
 * Fills a main window with the report pages, a tool bar and a status bar, handing each to the
 * window that then owns it.
 */
#include "ReportPages.h"

#include <QtWidgets/QMainWindow>
#include <QtWidgets/QStatusBar>
#include <QtWidgets/QToolBar>

namespace Vtl15 {

ReportPages ReportPages::build(QMainWindow* window)
{
    ReportPages pages;
    auto* central = new QWidget(window);
    pages.setupUi(central);
    window->setCentralWidget(central);
    // The returned copy holds only pointers to the widgets, so it must not be used after the
    // window is gone.
    return pages;
}

QToolBar* ReportPages::addToolBarAndStatus(QMainWindow* window, const QList<QAction*>& actions)
{
    auto* toolBar = new QToolBar(window);
    toolBar->setObjectName(QStringLiteral("toolBar"));
    for (QAction* action : actions) {
        if (action)
            toolBar->addAction(action);
        else
            toolBar->addSeparator();
    }
    window->addToolBar(Qt::TopToolBarArea, toolBar);
    auto* status = new QStatusBar(window);
    status->setObjectName(QStringLiteral("statusbar"));
    window->setStatusBar(status);
    return toolBar;
}

} // namespace Vtl15
