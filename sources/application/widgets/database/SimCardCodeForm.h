#pragma once

class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QString;
class QToolButton;
class QValidator;
class QWidget;

namespace Vtl15 {

// The parts of the SIM card code dialogs' form: the group with its picture, the code rows and the
// OK and Cancel buttons under a separator.
struct SimCardCodeForm
{
    QGroupBox* group = nullptr;
    QGridLayout* rows = nullptr;
    QToolButton* ok = nullptr;
    QToolButton* cancel = nullptr;
};

SimCardCodeForm buildSimCardCodeForm(QWidget* dialog);
// Adds one code row (label and password field, at least 250 pixels wide) to the form.
QLineEdit* addSimCardCodeRow(const SimCardCodeForm& form, const char* labelName,
                             const char* fieldName, QLabel** label);
// Whether the field's validator accepts its text as final (a field without one never does).
bool isCodeAcceptable(const QLineEdit* field);

} // namespace Vtl15
