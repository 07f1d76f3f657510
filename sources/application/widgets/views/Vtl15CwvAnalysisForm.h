#pragma once

class QGridLayout;
class QHBoxLayout;
class QSplitter;
class QStackedWidget;
class QVBoxLayout;
class QWidget;

namespace Vtl15 {

class Vtl15CwgHistorySelector;
class Vtl15CwvEventsPreview;
class Vtl15CwvGeneralPreview;
class Vtl15CwvHistory;
class Vtl15CwvMeasurementsPreview;

// The form of the analysis window: the history selector and the time line (or the configuration
// view) on top, the general, measurements and events previews stacked below. Its widgets belong
// to the window it was set up on. GUI thread.
class Vtl15CwvAnalysisForm
{
public:
    // Pages of the two stacks.
    static constexpr int kTopHistory = 0;
    static constexpr int kTopSettings = 1;
    static constexpr int kBottomGeneral = 0;
    static constexpr int kBottomMeasurements = 1;
    static constexpr int kBottomEvents = 2;

    void setupUi(QWidget* window);
    // The form has no texts of its own.
    void retranslateUi(QWidget* window);

    QVBoxLayout* verticalLayout = nullptr;
    QSplitter* splitter = nullptr;
    QWidget* topPanel = nullptr;
    QHBoxLayout* horizontalLayout_2 = nullptr;
    QWidget* topLeftPanel = nullptr;
    QVBoxLayout* verticalLayout_3 = nullptr;
    Vtl15CwgHistorySelector* HistorySelector = nullptr;
    QStackedWidget* topRightPanel_stack = nullptr;
    QWidget* page_History = nullptr;
    QGridLayout* gridLayout = nullptr;
    Vtl15CwvHistory* wvHistory = nullptr;
    QWidget* page_Settings = nullptr;
    QGridLayout* gridLayout_2 = nullptr;
    QStackedWidget* bottomPanel_stack = nullptr;
    QWidget* pageGeneral = nullptr;
    QVBoxLayout* verticalLayout_2 = nullptr;
    Vtl15CwvGeneralPreview* wvGeneralPreview = nullptr;
    QWidget* pageMeasurements = nullptr;
    QVBoxLayout* verticalLayout_4 = nullptr;
    Vtl15CwvMeasurementsPreview* wvMeasurementsPreview = nullptr;
    QWidget* pageEvents = nullptr;
    QVBoxLayout* verticalLayout_5 = nullptr;
    Vtl15CwvEventsPreview* wvEventsPreview = nullptr;
};

} // namespace Vtl15
