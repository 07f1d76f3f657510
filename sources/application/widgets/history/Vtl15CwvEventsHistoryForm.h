#pragma once

class QFrame;
class QGridLayout;
class QLabel;
class QVBoxLayout;
class QWidget;

namespace Vtl15 {

class Vtl15CwgVScale;

// The widgets of the events band: the zoom scale (no visible room: it only holds the level), the
// description of the event type at the left and the drawing surface "History" of the band. The
// widgets belong to the band they are built on.
class Vtl15CwvEventsHistoryForm
{
public:
    static constexpr int kFormWidthPx = 992;
    static constexpr int kFormHeightPx = 35;
    static constexpr int kRightMarginPx = 55;
    static constexpr int kScaleMinimumWidthPx = 40;
    static constexpr int kDescriptionWidthPx = 60;
    static constexpr int kDescriptionPointSize = 10;

    // Builds the widgets on view, gives it its palette, then connects the view's slots by name.
    void setupUi(QWidget* view);
    // Empties the description.
    void retranslateUi(QWidget* view);

    QGridLayout* gridLayout = nullptr;
    Vtl15CwgVScale* TimeSlider = nullptr;
    QFrame* LineDescriptionContainer = nullptr;
    QVBoxLayout* verticalLayout_lineDescription = nullptr;
    QLabel* EventTypeDescription = nullptr;
    QFrame* HistoryContainer = nullptr;
    QVBoxLayout* verticalLayout_2 = nullptr;
    QWidget* History = nullptr;
};

} // namespace Vtl15
