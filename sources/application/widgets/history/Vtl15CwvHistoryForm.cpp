#include "Vtl15CwvHistoryForm.h"

#include "Vtl15CwgHistoryRange.h"
#include "Vtl15CwgScrollBar64.h"
#include "Vtl15CwgVScale.h"

#include <QtCore/QMetaObject>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QVBoxLayout>

namespace Vtl15 {

namespace {

constexpr int kFormWidthPx = 992;
constexpr int kFormHeightPx = 642;

// A raised frame holding one drawing surface in a box without spacing or margins.
QFrame* newContainer(QWidget* view, const char* name, const char* layoutName, QVBoxLayout*& layout)
{
    auto* frame = new QFrame(view);
    frame->setObjectName(QLatin1String(name));
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    layout = new QVBoxLayout(frame);
    layout->setObjectName(QLatin1String(layoutName));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    return frame;
}

QWidget* newSurface(QFrame* frame, QVBoxLayout* layout, const char* name)
{
    auto* surface = new QWidget(frame);
    surface->setObjectName(QLatin1String(name));
    layout->addWidget(surface);
    return surface;
}

void setPolicy(QWidget* widget, QSizePolicy::Policy horizontal, QSizePolicy::Policy vertical)
{
    QSizePolicy policy = widget->sizePolicy();
    policy.setHorizontalPolicy(horizontal);
    policy.setVerticalPolicy(vertical);
    widget->setSizePolicy(policy);
}

} // namespace

void Vtl15CwvHistoryForm::setupUi(QWidget* view)
{
    view->setObjectName(QStringLiteral("Vtl15CwvHistory"));
    view->resize(kFormWidthPx, kFormHeightPx);
    view->setMinimumSize(0, 0);

    gridLayout = new QGridLayout(view);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setSpacing(0);
    gridLayout->setContentsMargins(0, 0, 0, 0);

    TimeSlider = new Vtl15CwgVScale(view);
    TimeSlider->setObjectName(QStringLiteral("TimeSlider"));
    TimeSlider->setMinimumWidth(kScaleMinimumWidthPx);
    setPolicy(TimeSlider, QSizePolicy::Maximum, TimeSlider->sizePolicy().verticalPolicy());
    gridLayout->addWidget(TimeSlider, 0, 0, 6, 1);

    historyRange = new Vtl15CwgHistoryRange(view);
    historyRange->setObjectName(QStringLiteral("historyRange"));
    historyRange->setMinimumHeight(kRangeMinimumHeightPx);
    gridLayout->addWidget(historyRange, 0, 1, 1, 2);

    TimeLineContainer =
        newContainer(view, "TimeLineContainer", "verticalLayout_3", verticalLayout_3);
    TimeLine = newSurface(TimeLineContainer, verticalLayout_3, "TimeLine");
    TimeLine->setMinimumHeight(kTimeLineHeightPx);
    TimeLine->setMaximumHeight(kTimeLineHeightPx);
    gridLayout->addWidget(TimeLineContainer, 1, 1, 2, 1);

    verticalScrollBar_RowsBar = new QScrollBar(Qt::Vertical, view);
    verticalScrollBar_RowsBar->setObjectName(QStringLiteral("verticalScrollBar_RowsBar"));
    gridLayout->addWidget(verticalScrollBar_RowsBar, 1, 2, 5, 1);

    HistoryContainer = newContainer(view, "HistoryContainer", "verticalLayout_2", verticalLayout_2);
    setPolicy(HistoryContainer, HistoryContainer->sizePolicy().horizontalPolicy(),
              QSizePolicy::MinimumExpanding);
    History = newSurface(HistoryContainer, verticalLayout_2, "History");
    setPolicy(History, QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    gridLayout->addWidget(HistoryContainer, 3, 1, 1, 1);

    TimeBarContainer = newContainer(view, "TimeBarContainer", "verticalLayout", verticalLayout);
    TimeBarContainer->setMinimumHeight(kTimeBarMinimumHeightPx);
    setPolicy(TimeBarContainer, TimeBarContainer->sizePolicy().horizontalPolicy(),
              QSizePolicy::Maximum);
    TimeBar = newSurface(TimeBarContainer, verticalLayout, "TimeBar");
    TimeBar->setMinimumHeight(kTimeBarMinimumHeightPx);
    setPolicy(TimeBar, TimeBar->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
    gridLayout->addWidget(TimeBarContainer, 4, 1, 1, 1);

    horizontalScrollBar_TimeBar = new Vtl15CwgScrollBar64(Qt::Horizontal, view);
    horizontalScrollBar_TimeBar->setObjectName(QStringLiteral("horizontalScrollBar_TimeBar"));
    gridLayout->addWidget(horizontalScrollBar_TimeBar, 5, 1, 1, 1);

    QMetaObject::connectSlotsByName(view);
}

} // namespace Vtl15
