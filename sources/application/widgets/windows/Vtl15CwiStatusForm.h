#pragma once

#include <QtCore/QCoreApplication>

class QFrame;
class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QToolButton;
class QVBoxLayout;
class QWidget;

namespace Vtl15 {

class Vtl15CwgComboBox;

// The widgets of the analyzer status and control window: analyzer info, recording info, the
// point selector, Start, Stop and Close. It only builds and names them and sets the fixed texts
// (context "Vtl15CwiStatus"); the window sets the values, states and the point list. The widgets
// belong to the window they are built on.
class Vtl15CwiStatusForm
{
    Q_DECLARE_TR_FUNCTIONS(Vtl15CwiStatus)

public:
    // Builds the widgets on window, sets the texts, then connects the window's slots by name.
    void setupUi(QWidget* window);
    // The window title, group titles, captions and button texts; the value labels keep theirs.
    void retranslateUi(QWidget* window);

    QGridLayout* gridLayout = nullptr;
    QGroupBox* groupBox_2 = nullptr;
    QGridLayout* gridLayout_3 = nullptr;
    QLabel* label_3 = nullptr;
    QLabel* label_9 = nullptr;
    QFrame* line = nullptr;
    QLabel* label_4 = nullptr;
    QLabel* label_10 = nullptr;
    QFrame* line_2 = nullptr;
    QLabel* label_5 = nullptr;
    QLabel* label_11 = nullptr;
    QLabel* label_13 = nullptr;
    QLabel* label_12 = nullptr;
    QFrame* line_3 = nullptr;
    QLabel* label_6 = nullptr;
    QLabel* label_14 = nullptr;
    QFrame* line_4 = nullptr;
    QLabel* label_7 = nullptr;
    QLabel* label_chargingState = nullptr;
    QFrame* line_5 = nullptr;
    QLabel* label_8 = nullptr;
    QLabel* label_16 = nullptr;
    QFrame* line_14 = nullptr;
    QLabel* label_33 = nullptr;
    QLabel* label_softwareVersion = nullptr;
    QFrame* line_15 = nullptr;
    QLabel* label_35 = nullptr;
    QLabel* label_36 = nullptr;

    QGroupBox* groupBox = nullptr;
    QGridLayout* gridLayout_2 = nullptr;
    QLabel* label = nullptr;
    QLabel* label_17 = nullptr;
    QLabel* label_18 = nullptr;
    QFrame* line_6 = nullptr;
    QLabel* label_2 = nullptr;
    QLabel* label_19 = nullptr;
    QLabel* label_30 = nullptr;
    QFrame* line_7 = nullptr;
    QLabel* label_20 = nullptr;
    QLabel* label_memoryAvailableForMeasurementPoint = nullptr;
    QFrame* line_8 = nullptr;
    QLabel* label_31 = nullptr;
    QLabel* label_32 = nullptr;
    QFrame* line_13 = nullptr;
    QLabel* label_22 = nullptr;
    QLabel* label_23 = nullptr;
    QFrame* line_9 = nullptr;
    QLabel* label_24 = nullptr;
    QLabel* label_25 = nullptr;
    QFrame* line_11 = nullptr;
    QLabel* label_26 = nullptr;
    QLabel* label_27 = nullptr;
    QFrame* line_12 = nullptr;
    QLabel* label_28 = nullptr;
    QLabel* label_29 = nullptr;
    QLineEdit* lineEdit = nullptr;

    QGroupBox* groupBox_3 = nullptr;
    QVBoxLayout* verticalLayout = nullptr;
    Vtl15CwgComboBox* comboBox = nullptr;

    QGroupBox* groupBox_4 = nullptr;
    QHBoxLayout* horizontalLayout_2 = nullptr;
    QToolButton* toolButton_stop = nullptr;
    QToolButton* toolButton_start = nullptr;

    QFrame* line_10 = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    QToolButton* toolButton_close = nullptr;

private:
    void buildAnalyzerInfo(QWidget* window);
    void buildRecordingInfo(QWidget* window);
    void buildPointSelector(QWidget* window);
    void buildRecordingButtons(QWidget* window);
    void buildCloseRow(QWidget* window);
};

} // namespace Vtl15
