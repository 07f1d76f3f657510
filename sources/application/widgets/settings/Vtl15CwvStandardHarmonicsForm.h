/*
 * Holds the widget pointers of one settings form as plain public members, so the page that owns
 * the struct reaches each control directly. The pointers start null, and setupUi() has to run
 * before retranslateUi() or any access from the page. The struct declares no destructor and
 * deletes nothing itself, so the widgets' lifetime rests with their Qt parents. The widget types
 * are only forward declared, which keeps this header light, but code that calls into a widget must
 * include that widget's own header.
 */
#pragma once

class QFrame;
class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QRadioButton;
class QSpacerItem;
class QStackedWidget;
class QTabWidget;
class QTableWidget;
class QVBoxLayout;
class QWidget;

namespace Vtl15 {

class Vtl15CwgCanvas;
class Vtl15CwgDoubleSpinBox;

// The form of the harmonics norm page: a "Voltage" tab with the voltage THD limits, the GOST
// harmonic factor and the per-order voltage limits, and a "Current" tab with the current THD
// limits, the per-order current limits and the three IEEE 519 current-distortion groups. It
// creates, places and names the widgets only; the page connects, fills, shows and hides them.
struct Ui_Vtl15CwvStandardHarmonics
{
    // Column 0 stands for order 2, so column = order - 2 and the count is last order - 2 + 1. For
    // order 50 that gives 49 columns with order 50 in column 48; for order 40 it gives 39 columns
    // with order 40 in column 38.
    static constexpr int kVoltageColumns = 49; // orders 2 to 50
    static constexpr int kShortColumns = 39;   // orders 2 to 40

    QVBoxLayout* verticalLayout = nullptr;
    QTabWidget* tabWidget = nullptr;

    // Voltage tab.
    QWidget* tab_1 = nullptr;
    QVBoxLayout* verticalLayout_4 = nullptr;

    QGroupBox* groupTHD_U = nullptr;
    QGridLayout* gridLayout_2 = nullptr;
    QGridLayout* gridLayout_3 = nullptr;
    QLabel* label_26 = nullptr;
    Vtl15CwgDoubleSpinBox* THDTimeLimit = nullptr;
    QLabel* label_25 = nullptr;
    // This label and label_25 both exist once the form is set up. Which of them the user sees is a
    // matter of visibility, and the form leaves that to the page.
    QLabel* label_25_IEEE519 = nullptr;
    // A spacer is a layout item, not a widget: it has no parent and no visibility, and the layout
    // that holds it deletes it. Hiding the controls beside it does not remove the space it claims.
    QSpacerItem* horizontalSpacer_thd = nullptr;
    Vtl15CwgDoubleSpinBox* THDTimeLimitWeek = nullptr;
    QLabel* label_Thd_Week = nullptr;
    QLabel* label_Thd_Week_IEEE519 = nullptr;
    QSpacerItem* horizontalSpacer_thdWeek = nullptr;
    QFrame* line = nullptr;
    QGridLayout* gridLayout_10 = nullptr;
    QLabel* label_29 = nullptr;
    Vtl15CwgDoubleSpinBox* THDTolerance = nullptr;
    QLabel* label_28 = nullptr;
    Vtl15CwgDoubleSpinBox* THDToleranceWeek = nullptr;
    QLabel* label_285 = nullptr;

    QGroupBox* groupHarmonicsFactorGost = nullptr;
    QGridLayout* gridLayout_4 = nullptr;
    QLabel* label_3 = nullptr;
    QSpacerItem* horizontalSpacer_factor = nullptr;
    QFrame* frame_3 = nullptr;
    QVBoxLayout* verticalLayout_2 = nullptr;
    QLabel* label_Threshold = nullptr;
    QLabel* label_KU_ = nullptr;
    QSpacerItem* verticalSpacer_factor = nullptr;
    QFrame* frame_6 = nullptr;
    QHBoxLayout* horizontalLayout_6 = nullptr;
    // The GOST factor has a single time limit box but two tolerance boxes, KU and KU100, so there
    // is no separate time limit to read for KU100.
    Vtl15CwgDoubleSpinBox* HarmonicsFactorKUTimeLimit = nullptr;
    QFrame* frame_2 = nullptr;
    QHBoxLayout* horizontalLayout_3 = nullptr;
    QLabel* label = nullptr;
    Vtl15CwgDoubleSpinBox* HarmonicsFactorKUTolerancePlus = nullptr;
    QFrame* line_7 = nullptr;
    QFrame* line_5 = nullptr;
    QFrame* frame = nullptr;
    QVBoxLayout* verticalLayout_3 = nullptr;
    QLabel* label_2 = nullptr;
    Vtl15CwgDoubleSpinBox* HarmonicsFactorKU100TolerancePlus = nullptr;

    QGroupBox* groupHarmonics = nullptr;
    QGridLayout* gridLayout = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    QLabel* label_30 = nullptr;
    // Radio buttons exclude each other by default only among those with the same parent widget.
    // Moving this one or its week partner to another parent would let both be checked at once.
    QRadioButton* radio_harmonicsTimeIntervalPartial = nullptr;
    Vtl15CwgDoubleSpinBox* HighOrderTimeLimit = nullptr;
    QLabel* label_T1_11 = nullptr;
    // There is one such label per norm family and interval, 50160 or IEEE 519 combined with
    // partial or week, making four. A change of norm or of interval therefore affects which one
    // fits.
    QLabel* label_50160HarmonicTimePartial = nullptr;
    QLabel* label_IEEE519HarmonicTimePartial = nullptr;
    QRadioButton* radio_harmonicsTimeIntervalWeek = nullptr;
    Vtl15CwgDoubleSpinBox* HighOrderTimeLimitWeek = nullptr;
    QLabel* label_T2_22 = nullptr;
    QLabel* label_50160HarmonicTimeWeek = nullptr;
    QLabel* label_IEEE519HarmonicTimeWeek = nullptr;
    QLabel* label_6 = nullptr;
    // A stacked widget shows one page at a time, and each page has its own canvas and table.
    // Selecting by page pointer with setCurrentWidget() does not depend on the order in which the
    // pages were added.
    QStackedWidget* stackedHarmonics = nullptr;
    QWidget* page_harmonicsPartial = nullptr;
    QGridLayout* gridLayout_8 = nullptr;
    Vtl15CwgCanvas* canvas_harmonicsPartial = nullptr;
    QTableWidget* table_harmonicsPartial = nullptr;
    QWidget* page_harmonicsWeek = nullptr;
    QGridLayout* gridLayout_11 = nullptr;
    Vtl15CwgCanvas* canvas_harmonicsWeek = nullptr;
    QTableWidget* table_harmonicsWeek = nullptr;
    // This stack keeps its own current page, independent of stackedHarmonics. Turning one stack to
    // its week page leaves the other where it was, so the interval choice has to be applied to
    // each stack that is in use.
    QStackedWidget* stacked_Gost = nullptr;
    QWidget* page_GostPartial = nullptr;
    QGridLayout* gridLayout_5 = nullptr;
    Vtl15CwgCanvas* canvas_GostPartial = nullptr;
    QTableWidget* table_GostPartial = nullptr;
    QWidget* page_GostWeek = nullptr;
    QGridLayout* gridLayout_6 = nullptr;
    Vtl15CwgCanvas* canvas_GostWeek = nullptr;
    QTableWidget* table_GostWeek = nullptr;

    // Current tab.
    QWidget* tab_2 = nullptr;
    QVBoxLayout* verticalLayout_5 = nullptr;

    QGroupBox* groupTHD_I = nullptr;
    QGridLayout* gridLayout_9 = nullptr;
    QGridLayout* gridLayout_12 = nullptr;
    QLabel* label_36 = nullptr;
    // Current THD has one time limit and one tolerance, without the week counterparts that the
    // voltage group has in THDTimeLimitWeek and THDToleranceWeek.
    Vtl15CwgDoubleSpinBox* THD_I_TimeLimit = nullptr;
    QLabel* label_35 = nullptr;
    QFrame* line_3 = nullptr;
    QGridLayout* gridLayout_13 = nullptr;
    QLabel* label_37 = nullptr;
    Vtl15CwgDoubleSpinBox* THD_I_Tolerance = nullptr;
    QLabel* label_38 = nullptr;

    QGroupBox* groupCurrentHarmonics = nullptr;
    QGridLayout* gridLayout_7 = nullptr;
    // Despite its name this is a layout, not a group box, so it cannot be hidden as a unit. Hiding
    // the row means hiding its widgets one by one, whereas groupCurrentHarmonicsAmplitudesLimits
    // is a real widget and hides with its children.
    QHBoxLayout* groupCurrentHarmonicsTimeIntervalPartial = nullptr;
    QLabel* label_31 = nullptr;
    QRadioButton* radioButtonCurrentHarmonicsTimeIntervalPartial = nullptr;
    Vtl15CwgDoubleSpinBox* CurrentHarmonicsHighOrderTimeLimit = nullptr;
    QLabel* label_50160CurrentHarmonicTime = nullptr;
    // The week choice for currents comes with a label but no time limit box, unlike
    // HighOrderTimeLimitWeek on the voltage tab.
    QRadioButton* radioButtonCurrentHarmonicsTimeIntervalWeek = nullptr;
    QLabel* label_CurrentHarmonicTimeWeek = nullptr;
    QWidget* groupCurrentHarmonicsAmplitudesLimits = nullptr;
    QVBoxLayout* verticalLayout_6 = nullptr;
    QLabel* label_currentHarmonics = nullptr;
    QStackedWidget* stackedCurrentHarmonics = nullptr;
    QWidget* page_currentHarmonicsPartial = nullptr;
    QGridLayout* gridLayout_14 = nullptr;
    Vtl15CwgCanvas* canvas_currentHarmonicsPartial = nullptr;
    QTableWidget* table_currentHarmonicsPartial = nullptr;
    QWidget* page_currentHarmonicsWeek = nullptr;
    QGridLayout* gridLayout_15 = nullptr;
    Vtl15CwgCanvas* canvas_currentHarmonicsWeek = nullptr;
    QTableWidget* table_currentHarmonicsWeek = nullptr;

    // IEEE 519 limits with five ranges, odd harmonics only (micro-installations).
    QWidget* groupLimitsOddHarmonicsWidget = nullptr;
    QVBoxLayout* verticalLayout_8 = nullptr;
    // Of the three limit groups, only this one also has an outer widget and a layout as members.
    // Code that treats the groups alike must decide which of the two levels it addresses here.
    QGroupBox* groupLimitsOddHarmonics = nullptr;
    QLabel* label_12 = nullptr;
    QLabel* LimitOddHarmonicsThreshold_label_0 = nullptr;
    // The digit in an edit name is the range index and the letter tells its bounds apart. The
    // first and last ranges have one box, the middle ones an l and a u box, so five ranges need 1
    // + 3 * 2 + 1 = 8 boxes. The digits in the label names do not follow the range index.
    Vtl15CwgDoubleSpinBox* LimitOddHarmonicsThreshold_edit_0l = nullptr;
    QLabel* LimitOddHarmonicsThreshold_label_9 = nullptr;
    Vtl15CwgDoubleSpinBox* LimitOddHarmonicsThreshold_edit_1l = nullptr;
    QLabel* LimitOddHarmonicsThreshold_relation_1 = nullptr;
    Vtl15CwgDoubleSpinBox* LimitOddHarmonicsThreshold_edit_1u = nullptr;
    QLabel* LimitOddHarmonicsThreshold_label_8 = nullptr;
    Vtl15CwgDoubleSpinBox* LimitOddHarmonicsThreshold_edit_2l = nullptr;
    QLabel* LimitOddHarmonicsThreshold_relation_2 = nullptr;
    Vtl15CwgDoubleSpinBox* LimitOddHarmonicsThreshold_edit_2u = nullptr;
    QLabel* LimitOddHarmonicsThreshold_label_7 = nullptr;
    Vtl15CwgDoubleSpinBox* LimitOddHarmonicsThreshold_edit_3l = nullptr;
    QLabel* LimitOddHarmonicsThreshold_relation_3 = nullptr;
    Vtl15CwgDoubleSpinBox* LimitOddHarmonicsThreshold_edit_3u = nullptr;
    QLabel* LimitOddHarmonicsThreshold_label_4 = nullptr;
    Vtl15CwgDoubleSpinBox* LimitOddHarmonicsThreshold_edit_4l = nullptr;
    QTableWidget* tableLimitsOddHarmonics = nullptr;
    QLabel* label_5 = nullptr;
    // Only this group has a separate limit box beside its table; the other two groups keep their
    // limits in tables alone.
    Vtl15CwgDoubleSpinBox* LimitOddHarmonicsAboveThreshold_edit = nullptr;

    // IEEE 519 limits with three ranges (above 161 kV).
    QGroupBox* groupLimitsSmallOddHarmonics = nullptr;
    QLabel* label_17 = nullptr;
    // The labels of this group share the LimitOddHarmonicsThreshold prefix with the five-range
    // group above, while its edits use LimitSmallOddHarmonicsThreshold. A search by label prefix
    // therefore finds members of both groups.
    QLabel* LimitOddHarmonicsThreshold_label_11 = nullptr;
    // With three ranges only the middle one has two bounds, which gives 1 + 2 + 1 = 4 boxes.
    Vtl15CwgDoubleSpinBox* LimitSmallOddHarmonicsThreshold_edit_0l = nullptr;
    QLabel* LimitOddHarmonicsThreshold_label_6 = nullptr;
    Vtl15CwgDoubleSpinBox* LimitSmallOddHarmonicsThreshold_edit_1l = nullptr;
    QLabel* LimitOddHarmonicsThreshold_relation_16 = nullptr;
    Vtl15CwgDoubleSpinBox* LimitSmallOddHarmonicsThreshold_edit_1u = nullptr;
    QLabel* LimitOddHarmonicsThreshold_label_5 = nullptr;
    Vtl15CwgDoubleSpinBox* LimitSmallOddHarmonicsThreshold_edit_2l = nullptr;
    QGroupBox* groupBoxSmall = nullptr;
    QRadioButton* radioButtonOddHarmonicsSmall = nullptr;
    QRadioButton* radioButtonEvenHarmonicsSmall = nullptr;
    // Odd and even limits sit in two separate tables, one per page. Both tables exist whichever
    // page is showing, so reading only the visible one would miss the other half of the limits.
    QStackedWidget* stackedOddAndEvenHarmonicsSmall = nullptr;
    QWidget* pageOddHarmonicsSmall = nullptr;
    QTableWidget* tableLimitsOddHarmonicsIEEESmall = nullptr;
    QWidget* pageEvenHarmonicsSmall = nullptr;
    QTableWidget* tableLimitsEvenHarmonicsIEEESmall = nullptr;

    // IEEE 519 limits with five ranges, odd and even harmonics (up to 161 kV).
    QGroupBox* groupLimitsOddAndEvenHarmonics = nullptr;
    QLabel* label_13 = nullptr;
    QLabel* LimitOddAndEvenHarmonicsThreshold_label_1 = nullptr;
    // The boxes follow the same index and bound scheme as the odd-only group, again eight for five
    // ranges, but they are separate widgets: a threshold entered in one group does not appear in
    // the other by itself.
    Vtl15CwgDoubleSpinBox* LimitOddAndEvenHarmonicsThreshold_edit_0l = nullptr;
    QLabel* LimitOddAndEvenHarmonicsThreshold_label_9 = nullptr;
    Vtl15CwgDoubleSpinBox* LimitOddAndEvenHarmonicsThreshold_edit_1l = nullptr;
    QLabel* LimitOddAndEvenHarmonicsThreshold_relation_4 = nullptr;
    Vtl15CwgDoubleSpinBox* LimitOddAndEvenHarmonicsThreshold_edit_1u = nullptr;
    QLabel* LimitOddAndEvenHarmonicsThreshold_label_8 = nullptr;
    Vtl15CwgDoubleSpinBox* LimitOddAndEvenHarmonicsThreshold_edit_2l = nullptr;
    QLabel* LimitOddAndEvenHarmonicsThreshold_relation_5 = nullptr;
    Vtl15CwgDoubleSpinBox* LimitOddAndEvenHarmonicsThreshold_edit_2u = nullptr;
    QLabel* LimitOddAndEvenHarmonicsThreshold_label_7 = nullptr;
    Vtl15CwgDoubleSpinBox* LimitOddAndEvenHarmonicsThreshold_edit_3l = nullptr;
    QLabel* LimitOddAndEvenHarmonicsThreshold_relation_6 = nullptr;
    Vtl15CwgDoubleSpinBox* LimitOddAndEvenHarmonicsThreshold_edit_3u = nullptr;
    QLabel* LimitOddAndEvenHarmonicsThreshold_label_6 = nullptr;
    Vtl15CwgDoubleSpinBox* LimitOddAndEvenHarmonicsThreshold_edit_4l = nullptr;
    QGroupBox* groupBox = nullptr;
    QRadioButton* radioButtonOddHarmonics = nullptr;
    QRadioButton* radioButtonEvenHarmonics = nullptr;
    QStackedWidget* stackedOddAndEvenHarmonics = nullptr;
    QWidget* pageOddHarmonics = nullptr;
    QTableWidget* tableLimitsOddHarmonicsIEEE = nullptr;
    QWidget* pageEvenHarmonics = nullptr;
    QTableWidget* tableLimitsEvenHarmonicsIEEE = nullptr;

    QSpacerItem* verticalSpacer_current = nullptr;

    // Fills the members from null, so it must come before any use of them.
    void setupUi(QWidget* host);
    // Works on widgets that already exist, so it can follow setupUi() again whenever the language
    // changes.
    void retranslateUi(QWidget* host);

private:
    void setupVoltageTab(QWidget* host);
    void setupCurrentTab(QWidget* host);
    // These three helpers take no host and can reach only the members, so any container they build
    // into must be created before they are called.
    void setupOddLimits();
    void setupSmallOddLimits();
    void setupOddAndEvenLimits();
};

} // namespace Vtl15
