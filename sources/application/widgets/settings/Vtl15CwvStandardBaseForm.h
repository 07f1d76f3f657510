/*
 * Declares the holder of a settings form's widget pointers, which are null until setupUi builds
 * the widget tree on a host. The page then works directly on the public members, while two private
 * lists pair translated group boxes and labels with their source texts. Those lists are the state
 * shared by the builder, which has access to them as a friend, and retranslateUi, so building has
 * to come before translating. The raw pointers own nothing and are not reset when the host is
 * destroyed, so they must not be used after it.
 */
#pragma once

#include <QtCore/QPointer>

#include <utility>
#include <vector>

// Pointer members need only these names. Code that calls into a widget, or converts one to or from
// QObject as filling and reading the QPointer lists does, must include the full Qt header. The
// declarations stay outside the namespace, because inside it they would name new, unrelated types.
class QFrame;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QScrollArea;
class QVBoxLayout;
class QWidget;

namespace Vtl15 {

// Unlike the Qt classes, this one belongs to Vtl15, so it is declared inside the namespace.
class Vtl15CwgDoubleSpinBox;

// The form of the norm base page: the norm title and averaging groups, the thirteen limit groups
// with their 43 limit boxes and the frequency-interval table with its eight threshold boxes. The
// widgets are children of the host and die with it; members hold the widgets the page fills,
// shows or hides, the others are reached by their object names.
struct Ui_Vtl15CwvStandardBase
{
    QVBoxLayout* verticalLayout = nullptr;
    QScrollArea* scrollArea = nullptr;
    QWidget* scrollAreaWidgetContents = nullptr;
    QVBoxLayout* verticalLayout_13 = nullptr;
    QHBoxLayout* groupNormNameWithAverange = nullptr;

    QGroupBox* groupNormName = nullptr;
    QLabel* normFlag = nullptr;
    QLabel* normName = nullptr;

    QGroupBox* groupNormAverange = nullptr;
    QLabel* label_base_value = nullptr;
    QLabel* label_additional_value = nullptr;

    QGroupBox* groupFrequency = nullptr;
    // The numbers in these label names give neither position nor row: label_9 precedes label_12,
    // and label and label_2 are separate members. Go by the group they are listed under.
    QLabel* label_9 = nullptr;
    QLabel* label_Delta_1 = nullptr;
    QLabel* label_12 = nullptr;
    QLabel* label_Delta_2 = nullptr;
    QLabel* label = nullptr;
    QLabel* label_T1_4 = nullptr;
    QLabel* label_2 = nullptr;
    QLabel* label_T2_4 = nullptr;
    Vtl15CwgDoubleSpinBox* MainsFrequencyTimeLimit = nullptr;
    Vtl15CwgDoubleSpinBox* MainsFrequencyTolerancePlus = nullptr;
    Vtl15CwgDoubleSpinBox* MainsFrequencyToleranceMinus = nullptr;
    Vtl15CwgDoubleSpinBox* MainsFrequency100TolerancePlus = nullptr;
    Vtl15CwgDoubleSpinBox* MainsFrequency100ToleranceMinus = nullptr;

    // Repeats the five-box pattern of groupFrequency under its own names, so a change to one set
    // does not reach the other.
    QGroupBox* groupFrequencyNoSync = nullptr;
    Vtl15CwgDoubleSpinBox* MainsFrequencyNoSyncTimeLimit = nullptr;
    Vtl15CwgDoubleSpinBox* MainsFrequencyNoSyncTolerancePlus = nullptr;
    Vtl15CwgDoubleSpinBox* MainsFrequencyNoSyncToleranceMinus = nullptr;
    Vtl15CwgDoubleSpinBox* MainsFrequencyNoSync100TolerancePlus = nullptr;
    Vtl15CwgDoubleSpinBox* MainsFrequencyNoSync100ToleranceMinus = nullptr;

    QGroupBox* groupVoltage = nullptr;
    QFrame* en50160_settins_container = nullptr;
    QLabel* label_18 = nullptr;
    QLabel* label_Delta_Voltage_1 = nullptr;
    QLabel* label_11 = nullptr;
    QLabel* label_Delta_Voltage_2 = nullptr;
    QFrame* frame_container = nullptr;
    QFrame* SlowVoltageChanges_frame = nullptr;
    QFrame* line_2 = nullptr;
    QFrame* line_8 = nullptr;
    QFrame* SlowVoltageChanges100_frame = nullptr;
    QLabel* SlowVoltageChanges100_label = nullptr;
    QLabel* label_T2_5 = nullptr;
    Vtl15CwgDoubleSpinBox* SlowVoltageChangesTimeLimit = nullptr;
    Vtl15CwgDoubleSpinBox* SlowVoltageChangesTolerancePlus = nullptr;
    Vtl15CwgDoubleSpinBox* SlowVoltageChangesToleranceMinus = nullptr;
    Vtl15CwgDoubleSpinBox* SlowVoltageChanges100TolerancePlus = nullptr;
    Vtl15CwgDoubleSpinBox* SlowVoltageChanges100ToleranceMinus = nullptr;
    // The voltage group has a second container with two percentile boxes, beside the five
    // time-limit and tolerance boxes listed above.
    QFrame* australian_settings_container = nullptr;
    Vtl15CwgDoubleSpinBox* SlowVoltageChangesPercentile1 = nullptr;
    Vtl15CwgDoubleSpinBox* SlowVoltageChangesPercentile99 = nullptr;

    QGroupBox* groupShortTermFlickerExtended = nullptr;
    Vtl15CwgDoubleSpinBox* ShortTermFlickerExtendedTimeLimit = nullptr;
    Vtl15CwgDoubleSpinBox* ShortTermFlickerExtendedThresholdPartial = nullptr;
    Vtl15CwgDoubleSpinBox* ShortTermFlickerExtendedThresholdWeek = nullptr;

    QGroupBox* groupLongTermFlickerExtended = nullptr;
    Vtl15CwgDoubleSpinBox* LongTermFlickerExtendedTimeLimit = nullptr;
    Vtl15CwgDoubleSpinBox* LongTermFlickerExtendedThresholdPartial = nullptr;
    Vtl15CwgDoubleSpinBox* LongTermFlickerExtendedThresholdWeek = nullptr;

    QGroupBox* groupAsymmetryU2U1 = nullptr;
    Vtl15CwgDoubleSpinBox* AsymmetryU2U1TimeLimit = nullptr;
    Vtl15CwgDoubleSpinBox* AsymmetryU2U1ThresholdPartial = nullptr;
    Vtl15CwgDoubleSpinBox* AsymmetryU2U1ThresholdWeek = nullptr;

    QGroupBox* groupAsymmetryU0U1 = nullptr;
    Vtl15CwgDoubleSpinBox* AsymmetryU0U1TimeLimit = nullptr;
    Vtl15CwgDoubleSpinBox* AsymmetryU0U1ThresholdPartial = nullptr;
    Vtl15CwgDoubleSpinBox* AsymmetryU0U1ThresholdWeek = nullptr;

    // Two sets of three boxes, Negative and Zero, each with a time limit, a plus tolerance and a
    // 100 plus tolerance. There is no minus box here, unlike in the frequency groups.
    QGroupBox* groupAsymmetryGost = nullptr;
    Vtl15CwgDoubleSpinBox* VoltageAsymetryFactorNegativeTimeLimit = nullptr;
    Vtl15CwgDoubleSpinBox* VoltageAsymetryFactorNegativeTolerancePlus = nullptr;
    Vtl15CwgDoubleSpinBox* VoltageAsymetryFactorNegative100TolerancePlus = nullptr;
    Vtl15CwgDoubleSpinBox* VoltageAsymetryFactorZeroTimeLimit = nullptr;
    Vtl15CwgDoubleSpinBox* VoltageAsymetryFactorZeroTolerancePlus = nullptr;
    Vtl15CwgDoubleSpinBox* VoltageAsymetryFactorZero100TolerancePlus = nullptr;

    QGroupBox* groupAsymmetry = nullptr;
    Vtl15CwgDoubleSpinBox* VoltageAsymetryFactorTimeLimit = nullptr;
    Vtl15CwgDoubleSpinBox* VoltageAsymetryFactorTolerancePlus = nullptr;

    QGroupBox* groupPst = nullptr;
    Vtl15CwgDoubleSpinBox* ShortTermFlickerTimeLimit = nullptr;
    Vtl15CwgDoubleSpinBox* ShortTermFlickerTolerancePlus = nullptr;

    QGroupBox* groupPlt = nullptr;
    Vtl15CwgDoubleSpinBox* LongTermFlickerTimeLimit = nullptr;
    Vtl15CwgDoubleSpinBox* LongTermFlickerTolerancePlus = nullptr;

    QGroupBox* groupPstPlt = nullptr;
    QLabel* label_Pst = nullptr;
    // The title names do not match the box names below: this group's boxes contain "Week", and
    // ShortTermFlickerTolerancePlus without it is the box of groupPst.
    QLabel* ShortTermFlickerTolerancePlus_Title = nullptr;
    QLabel* label_Plt = nullptr;
    QLabel* LongTermFlickerTolerancePlus_2_Title = nullptr;
    Vtl15CwgDoubleSpinBox* ShortTermFlickerWeekTolerancePlus = nullptr;
    Vtl15CwgDoubleSpinBox* LongTermFlickerWeekTolerancePlus = nullptr;

    QGroupBox* groupFrequencyInterval = nullptr;
    // The outer indexes have one box each, 0 only u and 4 only l, while 1 to 3 have both: 1 + 3 *
    // 2 + 1 = 8. A loop over l and u pairs must treat both ends separately.
    Vtl15CwgDoubleSpinBox* FrequencyThreshold_edit_0u = nullptr;
    Vtl15CwgDoubleSpinBox* FrequencyThreshold_edit_1l = nullptr;
    Vtl15CwgDoubleSpinBox* FrequencyThreshold_edit_1u = nullptr;
    Vtl15CwgDoubleSpinBox* FrequencyThreshold_edit_2l = nullptr;
    Vtl15CwgDoubleSpinBox* FrequencyThreshold_edit_2u = nullptr;
    Vtl15CwgDoubleSpinBox* FrequencyThreshold_edit_3l = nullptr;
    Vtl15CwgDoubleSpinBox* FrequencyThreshold_edit_3u = nullptr;
    Vtl15CwgDoubleSpinBox* FrequencyThreshold_edit_4l = nullptr;

    // Builds the tree on the host, applies the texts and connects the host's slots by name.
    void setupUi(QWidget* host);
    // Every group title and caption through the translator, in the context
    // "Vtl15CwvStandardBase"; the placeholder texts of the title and averaging labels stay.
    void retranslateUi(QWidget* host);

private:
    // Needed only for the two lists below, as everything above is public.
    friend class Vtl15CwvStandardBaseFormBuilder;

    // The translated widgets with their source texts, in form order.
    std::vector<std::pair<QPointer<QGroupBox>, const char*>> m_titles;
    // The pair stores just the text pointer, so the characters must outlive the entry, as a string
    // literal does. A QPointer turns null when its label is destroyed, so check it before use.
    std::vector<std::pair<QPointer<QLabel>, const char*>> m_texts;
};

} // namespace Vtl15
