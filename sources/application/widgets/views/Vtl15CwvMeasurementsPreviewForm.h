#pragma once

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QFrame;
class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QSplitter;
class QToolButton;
class QVBoxLayout;
class QWidget;

namespace Vtl15 {

class Vtl15CwgComboBox;
class Vtl15CwgDoubleSpinBox;
class Vtl15CwgMeasurementsTableView;
class Vtl15CwgWireSelector;

// The form of the measurements preview: the option column (plots and reports, the quantity
// tree), the row of display options and the measurements table. Its widgets belong to the
// preview widget it was set up on. GUI thread.
class Vtl15CwvMeasurementsPreviewForm
{
public:
    // The context of the form's texts.
    static constexpr const char* kContext = "Vtl15CwvMeasurementsPreview";

    void setupUi(QWidget* preview);
    // Every text again, combo-box items included; current indexes stay.
    void retranslateUi(QWidget* preview);

    QVBoxLayout* verticalLayout = nullptr;
    QSplitter* splitter = nullptr;
    QWidget* widget_1 = nullptr;
    QVBoxLayout* verticalLayout_2 = nullptr;
    QWidget* widget_11 = nullptr;
    QGridLayout* gridLayout_3 = nullptr;
    QGroupBox* groupBox_4 = nullptr;
    QGridLayout* gridLayout_4 = nullptr;
    QToolButton* toolButton_Report = nullptr;
    QToolButton* toolButton_Plot = nullptr;
    QFrame* line = nullptr;
    QCheckBox* checkBox_newWindow = nullptr;
    QGroupBox* groupBox_3 = nullptr;
    QVBoxLayout* verticalLayout_5 = nullptr;
    QCheckBox* checkBox_selectAll = nullptr;
    QFrame* line_2 = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    QPushButton* expandAllButton = nullptr;
    QPushButton* collapseAllButton = nullptr;
    QScrollArea* scrollArea_11 = nullptr;
    QWidget* scrollAreaWidgetContents_3 = nullptr;
    QVBoxLayout* verticalLayout_3 = nullptr;
    QWidget* widget_measurementsTypes = nullptr;
    QVBoxLayout* verticalLayoutEvents = nullptr;
    QWidget* widget_2 = nullptr;
    QVBoxLayout* verticalLayout_4 = nullptr;
    QWidget* widget_21 = nullptr;
    QHBoxLayout* horizontalLayout_2 = nullptr;
    QGroupBox* groupBox = nullptr;
    QGridLayout* gridLayout = nullptr;
    QButtonGroup* buttonGroup_aggregationData = nullptr;
    QRadioButton* radioButton_aggregationData_all = nullptr;
    QRadioButton* radioButton_aggregationData_standard = nullptr;
    QRadioButton* radioButton_aggregationData_user = nullptr;
    QGroupBox* groupBoxShowValues = nullptr;
    QGridLayout* gridLayout_6 = nullptr;
    QCheckBox* checkBox_avg = nullptr;
    QCheckBox* checkBox_min = nullptr;
    QCheckBox* checkBox_inst = nullptr;
    QCheckBox* checkBox_max = nullptr;
    Vtl15CwgWireSelector* wireSelector = nullptr;
    QGroupBox* groupBox_2 = nullptr;
    QGridLayout* gridLayout_2 = nullptr;
    Vtl15CwgComboBox* comboBox_harmonics = nullptr;
    QGroupBox* groupBox_prefix = nullptr;
    QGridLayout* gridLayout_7 = nullptr;
    QLabel* label_power = nullptr;
    QComboBox* comboBox_prefix_power = nullptr;
    QLabel* label_energy = nullptr;
    QComboBox* comboBox_prefix_energy = nullptr;
    QGroupBox* TDD_groupBox_left = nullptr;
    QGridLayout* gridLayout_5 = nullptr;
    QRadioButton* TDD_autoRadiobutton_left = nullptr;
    QRadioButton* TDD_userRadioButton_left = nullptr;
    Vtl15CwgDoubleSpinBox* TDD_userValue_left = nullptr;
    QLabel* TDD_unit_left = nullptr;
    QGroupBox* TDD_groupBox_right = nullptr;
    QGridLayout* gridLayout_9 = nullptr;
    QRadioButton* TDD_autoRadiobutton_right = nullptr;
    QRadioButton* TDD_userRadioButton_right = nullptr;
    Vtl15CwgDoubleSpinBox* TDD_userValue_right = nullptr;
    QLabel* TDD_unit_right = nullptr;
    QFrame* line_3 = nullptr;
    Vtl15CwgMeasurementsTableView* m_measurementsTableView = nullptr;

private:
    // One "IL for TDD %1" group: title box, its grid and its four controls.
    struct TddGroup
    {
        QGroupBox*& box;
        QGridLayout*& grid;
        QRadioButton*& automatic;
        QRadioButton*& user;
        Vtl15CwgDoubleSpinBox*& value;
        QLabel*& unit;
    };
    void setupTddGroup(QWidget* parent, const char* side, const char* gridName,
                       const TddGroup& group);
    void setLayoutMargins(QWidget* preview);
    // The option column: reports and plots, the measure types.
    void setupOptionColumn();
    void setupReportsGroup();
    void setupMeasureTypesGroup();
    // The table side: the row of display options above the table.
    void setupTableSide(QWidget* preview);
    void setupAggregationGroup(QWidget* preview);
    void setupShowValuesGroup();
    void setupHarmonicsGroup();
    void setupPrefixGroup();
};

} // namespace Vtl15
