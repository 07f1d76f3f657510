#include "ReportPages.h"

#include "Vtl15CdrForm.h"

#include <QtWidgets/QMainWindow>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QStatusBar>
#include <QtWidgets/QTextBrowser>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QVBoxLayout>

namespace Vtl15 {

namespace {

constexpr int kCentralSpacing = 2;
constexpr int kDescriptionSpacing = 5;
constexpr int kFormMinimumWidth = 400;
constexpr int kFormMinimumHeight = 200;
constexpr int kSpacerWidth = 20;

} // namespace

ReportPages ReportPages::build(QMainWindow* window)
{
    ReportPages pages;
    auto* central = new QWidget(window);
    central->setObjectName(QStringLiteral("centralwidget"));
    auto* centralLayout = new QVBoxLayout(central);
    centralLayout->setObjectName(QStringLiteral("verticalLayout"));
    centralLayout->setSpacing(kCentralSpacing);
    centralLayout->setContentsMargins(kCentralSpacing, kCentralSpacing, kCentralSpacing,
                                      kCentralSpacing);
    pages.stackedWidget = new QStackedWidget(central);
    pages.stackedWidget->setObjectName(QStringLiteral("stackedWidget"));
    centralLayout->addWidget(pages.stackedWidget);

    auto* previewPage = new QWidget();
    previewPage->setObjectName(QStringLiteral("page_preview"));
    auto* previewLayout = new QVBoxLayout(previewPage);
    previewLayout->setObjectName(QStringLiteral("verticalLayout_2"));
    previewLayout->setSpacing(0);
    previewLayout->setContentsMargins(0, 0, 0, 0);
    pages.webView = new QTextBrowser(previewPage);
    pages.webView->setObjectName(QStringLiteral("webView"));
    previewLayout->addWidget(pages.webView);
    pages.stackedWidget->addWidget(previewPage);

    auto* descriptionPage = new QWidget();
    descriptionPage->setObjectName(QStringLiteral("page_description"));
    auto* descriptionLayout = new QVBoxLayout(descriptionPage);
    descriptionLayout->setObjectName(QStringLiteral("verticalLayout_3"));
    descriptionLayout->setSpacing(kDescriptionSpacing);
    descriptionLayout->setContentsMargins(0, 0, 0, 0);
    pages.description = new Vtl15CdrForm(descriptionPage);
    pages.description->setObjectName(QStringLiteral("description"));
    pages.description->setMinimumSize(kFormMinimumWidth, kFormMinimumHeight);
    QSizePolicy policy(QSizePolicy::Minimum, QSizePolicy::Maximum);
    policy.setHorizontalStretch(1);
    policy.setVerticalStretch(1);
    pages.description->setSizePolicy(policy);
    descriptionLayout->addWidget(pages.description);
    descriptionLayout->addItem(
        new QSpacerItem(kSpacerWidth, 0, QSizePolicy::Minimum, QSizePolicy::Expanding));
    pages.stackedWidget->addWidget(descriptionPage);
    window->setCentralWidget(central);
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
