#pragma once

#include "ui_ReportPages.h"

#include <QtCore/QList>

class QAction;
class QMainWindow;
class QToolBar;

namespace Vtl15 {

// The two pages of a report window with a header form, as central widget of the window: the
// preview page (page 0, "page_preview") filled by the report browser and the description page
// (page 1, "page_description") with the report header form above a spacer. The widgets belong to
// the window. GUI thread.
struct ReportPages : Ui_ReportPages
{
    enum Page {
        Page_Preview = 0,
        Page_Description = 1
    };

    static ReportPages build(QMainWindow* window);
    // The window's tool bar ("toolBar", top area) with the actions in order, a null entry standing
    // for a separator, and its status bar ("statusbar"). Both belong to the window.
    static QToolBar* addToolBarAndStatus(QMainWindow* window, const QList<QAction*>& actions);
};

} // namespace Vtl15
