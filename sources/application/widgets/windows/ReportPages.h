#pragma once

class QMainWindow;
class QStackedWidget;
class QTextBrowser;

namespace Vtl15 {

class Vtl15CdrForm;

// The two pages of a report window with a header form, as central widget of the window: the
// preview page (page 0, "page_preview") filled by the report browser and the description page
// (page 1, "page_description") with the report header form above a spacer. The widgets belong to
// the window. GUI thread.
struct ReportPages
{
    enum Page {
        Page_Preview = 0,
        Page_Description = 1
    };

    QStackedWidget* stackedWidget = nullptr;
    QTextBrowser* webView = nullptr;
    Vtl15CdrForm* description = nullptr;

    static ReportPages build(QMainWindow* window);
};

} // namespace Vtl15
