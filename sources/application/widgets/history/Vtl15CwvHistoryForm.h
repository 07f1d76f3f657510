#pragma once

class QFrame;
class QGridLayout;
class QScrollBar;
class QVBoxLayout;
class QWidget;

namespace Vtl15 {

class Vtl15CwgHistoryRange;
class Vtl15CwgScrollBar64;
class Vtl15CwgVScale;

// The widgets of the history view: the zoom scale on the left, the range editor, the time line,
// the band and the time bar stacked in their frames, the line scroll bar on the right and the
// time scroll bar at the bottom. It only places empty drawing surfaces ("TimeLine", "History",
// "TimeBar"); the view's painted strips draw on them. No texts. The widgets belong to the view
// they are built on.
class Vtl15CwvHistoryForm
{
public:
    static constexpr int kTimeLineHeightPx = 40;
    static constexpr int kTimeBarMinimumHeightPx = 30;
    static constexpr int kScaleMinimumWidthPx = 40;
    static constexpr int kRangeMinimumHeightPx = 10;

    // Builds the widgets on view, then connects the view's slots by name.
    void setupUi(QWidget* view);

    QGridLayout* gridLayout = nullptr;
    Vtl15CwgVScale* TimeSlider = nullptr;
    Vtl15CwgHistoryRange* historyRange = nullptr;
    QFrame* TimeLineContainer = nullptr;
    QVBoxLayout* verticalLayout_3 = nullptr;
    QWidget* TimeLine = nullptr;
    QScrollBar* verticalScrollBar_RowsBar = nullptr;
    QFrame* HistoryContainer = nullptr;
    QVBoxLayout* verticalLayout_2 = nullptr;
    QWidget* History = nullptr;
    QFrame* TimeBarContainer = nullptr;
    QVBoxLayout* verticalLayout = nullptr;
    QWidget* TimeBar = nullptr;
    Vtl15CwgScrollBar64* horizontalScrollBar_TimeBar = nullptr;
};

} // namespace Vtl15
