/*
 * Builds the widget tree of the analysis window in one pass: a vertical splitter with the history
 * selector and a two-page stack on top, and a three-page preview stack underneath. setupUi creates
 * the widgets parent first, stores their pointers in the public members, names them, and at the
 * end picks the start pages and connects slots by name. Pages go onto the stacks in the order of
 * the header's page constants, so an index and its page agree only while that order is kept.
 */
#include "Vtl15CwvAnalysisForm.h"

#include "FormWidgets.h"

#include "Vtl15CwgHistorySelector.h"
#include "Vtl15CwvEventsPreview.h"
#include "Vtl15CwvGeneralPreview.h"
#include "Vtl15CwvHistory.h"
#include "Vtl15CwvMeasurementsPreview.h"

#include <QtCore/QMetaObject>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QSplitter>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QVBoxLayout>

namespace Vtl15 {

namespace {

// Size the window starts with; it sets neither a minimum nor a maximum.
constexpr int kFormWidthPx = 968;
constexpr int kFormHeightPx = 666;
constexpr int kOuterMarginPx = 2;
constexpr int kTopMarginPx = 2;
constexpr int kSelectorWidthPx = 200;
constexpr int kGeneralSpacingPx = 5;
// The preview stack takes most of the height the splitter gives.
constexpr int kPreviewStretch = 10;

// QWidget::sizePolicy() returns a copy, so the changed policy counts only once the caller passes
// it back to setSizePolicy. The policy types themselves are left as they were.
QSizePolicy noStretch(QSizePolicy policy)
{
    policy.setHorizontalStretch(0);
    policy.setVerticalStretch(0);
    return policy;
}

// Handing page to the layout's constructor installs the layout on the page and makes the page its
// owner, so callers need no setLayout.
QVBoxLayout* boxLayout(QWidget* page, const char* name, int spacing)
{
    auto* layout = named(new QVBoxLayout(page), name);
    layout->setSpacing(spacing);
    layout->setContentsMargins(0, 0, 0, 0);
    return layout;
}

// Installs itself like boxLayout, but leaves the spacing to the style.
QGridLayout* gridOn(QWidget* page, const char* name)
{
    auto* layout = named(new QGridLayout(page), name);
    layout->setContentsMargins(0, 0, 0, 0);
    return layout;
}

} // namespace

void Vtl15CwvAnalysisForm::setupUi(QWidget* window)
{
    // A name given by the caller wins; the default is for a window without one.
    if (window->objectName().isEmpty())
        window->setObjectName(QStringLiteral("Vtl15CwvAnalysis"));
    window->resize(kFormWidthPx, kFormHeightPx);
    window->setStyleSheet(QString());
    verticalLayout = named(new QVBoxLayout(window), "verticalLayout");
    verticalLayout->setSpacing(0);
    verticalLayout->setContentsMargins(kOuterMarginPx, kOuterMarginPx, kOuterMarginPx,
                                       kOuterMarginPx);
    splitter = named(new QSplitter(window), "splitter");
    splitter->setOrientation(Qt::Vertical);

    topPanel = named(new QWidget(splitter), "topPanel");
    topPanel->setSizePolicy(noStretch(topPanel->sizePolicy()));
    horizontalLayout_2 = named(new QHBoxLayout(topPanel), "horizontalLayout_2");
    horizontalLayout_2->setContentsMargins(kTopMarginPx, kTopMarginPx, kTopMarginPx, kTopMarginPx);
    topLeftPanel = named(new QWidget(topPanel), "topLeftPanel");
    verticalLayout_3 = boxLayout(topLeftPanel, "verticalLayout_3", 0);
    HistorySelector = named(new Vtl15CwgHistorySelector(topLeftPanel), "HistorySelector");
    HistorySelector->setMinimumSize(QSize(kSelectorWidthPx, 0));
    // Together with the minimum above this fixes the width at 200 pixels, while the height stays
    // free.
    HistorySelector->setMaximumWidth(kSelectorWidthPx);
    HistorySelector->setStyleSheet(QString());
    verticalLayout_3->addWidget(HistorySelector);
    // Claims the spare height below the selector.
    verticalLayout_3->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding));
    horizontalLayout_2->addWidget(topLeftPanel);

    topRightPanel_stack = named(new QStackedWidget(topPanel), "topRightPanel_stack");
    // Created without a parent: addWidget further down puts the page on the stack, which then owns
    // it.
    page_History = named(new QWidget(), "page_History");
    gridLayout = gridOn(page_History, "gridLayout");
    wvHistory = named(new Vtl15CwvHistory(page_History), "wvHistory");
    wvHistory->setSizePolicy(noStretch(wvHistory->sizePolicy()));
    gridLayout->addWidget(wvHistory, 0, 0);
    topRightPanel_stack->addWidget(page_History);
    // gridLayout_2 stays empty here; its pointer is public, so a view can be placed on this page
    // later.
    page_Settings = named(new QWidget(), "page_Settings");
    gridLayout_2 = gridOn(page_Settings, "gridLayout_2");
    topRightPanel_stack->addWidget(page_Settings);
    horizontalLayout_2->addWidget(topRightPanel_stack);
    splitter->addWidget(topPanel);

    bottomPanel_stack = named(new QStackedWidget(splitter), "bottomPanel_stack");
    // Horizontal stretch 0 and vertical stretch 10 against the 0 of topPanel, so extra height goes
    // to the previews.
    QSizePolicy bottomPolicy = noStretch(bottomPanel_stack->sizePolicy());
    bottomPolicy.setVerticalStretch(kPreviewStretch);
    bottomPanel_stack->setSizePolicy(bottomPolicy);
    pageGeneral = named(new QWidget(), "pageGeneral");
    pageGeneral->setSizePolicy(noStretch(pageGeneral->sizePolicy()));
    verticalLayout_2 = boxLayout(pageGeneral, "verticalLayout_2", kGeneralSpacingPx);
    wvGeneralPreview = named(new Vtl15CwvGeneralPreview(pageGeneral), "wvGeneralPreview");
    wvGeneralPreview->setEnabled(true);
    wvGeneralPreview->setStyleSheet(QString());
    verticalLayout_2->addWidget(wvGeneralPreview);
    bottomPanel_stack->addWidget(pageGeneral);
    pageMeasurements = named(new QWidget(), "pageMeasurements");
    verticalLayout_4 = boxLayout(pageMeasurements, "verticalLayout_4", 0);
    wvMeasurementsPreview =
        named(new Vtl15CwvMeasurementsPreview(pageMeasurements), "wvMeasurementsPreview");
    verticalLayout_4->addWidget(wvMeasurementsPreview);
    bottomPanel_stack->addWidget(pageMeasurements);
    pageEvents = named(new QWidget(), "pageEvents");
    verticalLayout_5 = boxLayout(pageEvents, "verticalLayout_5", 0);
    wvEventsPreview = named(new Vtl15CwvEventsPreview(pageEvents), "wvEventsPreview");
    verticalLayout_5->addWidget(wvEventsPreview);
    bottomPanel_stack->addWidget(pageEvents);
    splitter->addWidget(bottomPanel_stack);
    // Index 1 is the preview stack because topPanel entered the splitter first. Qt writes the
    // factor into that widget's size policy, so a change of order here would stretch the wrong
    // half.
    splitter->setStretchFactor(1, kPreviewStretch);
    verticalLayout->addWidget(splitter);

    // Set after the pages are added, as QStackedWidget ignores an index that has no page.
    topRightPanel_stack->setCurrentIndex(kTopHistory);
    bottomPanel_stack->setCurrentIndex(kBottomGeneral);
    retranslateUi(window);
    // Has to come after the naming: Qt finds the sender of a slot called on_name_signal by the
    // object name of a child of window.
    QMetaObject::connectSlotsByName(window);
}

void Vtl15CwvAnalysisForm::retranslateUi(QWidget* window)
{
    Q_UNUSED(window)
}

} // namespace Vtl15
