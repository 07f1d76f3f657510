#pragma once

class QFrame;
class QGridLayout;
class QHBoxLayout;
class QLineEdit;
class QWidget;

namespace Vtl15 {

class Vtl15CwgComboBox;
class Vtl15CwgDateTimeEdit;

// The widgets of the range editor above the history band: the "from" editor, the length of the
// selection, the automatic span choice and the "to" editor in one raised frame. It has no texts
// of its own: the editor fills the choices, the length and the display formats. The widgets
// belong to the editor they are built on.
class Vtl15CwgHistoryRangeForm
{
public:
    static constexpr int kLengthMinimumWidthPx = 250;

    // Builds the widgets on editor, then connects the editor's slots by name.
    void setupUi(QWidget* editor);

    QGridLayout* gridLayout = nullptr;
    QFrame* frame = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    Vtl15CwgDateTimeEdit* dateTimeEdit_From = nullptr;
    QLineEdit* lineEdit_TimeSpan = nullptr;
    Vtl15CwgComboBox* comboBox = nullptr;
    Vtl15CwgDateTimeEdit* dateTimeEdit_To = nullptr;
};

} // namespace Vtl15
