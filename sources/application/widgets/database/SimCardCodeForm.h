#pragma once

class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;

namespace Vtl15 {

// What the SIM card code dialogs share beside their Designer forms (the group with its picture
// and its empty grid of code rows, the OK and Cancel buttons under a separator): the code rows,
// which a dialog adds once its form is set up, so that the tab order runs from OK and Cancel to
// the codes as it always has.

// Adds one code row (label and password field, at least 250 pixels wide) to the rows of the group.
QLineEdit* addSimCardCodeRow(QGroupBox* group, QGridLayout* rows, const char* labelName,
                             const char* fieldName, QLabel** label);
// Whether the field's validator accepts its text as final (a field without one never does).
bool isCodeAcceptable(const QLineEdit* field);

} // namespace Vtl15
