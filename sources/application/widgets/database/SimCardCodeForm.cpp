/*
 * Adds label and password field pairs to a dialog's grid and tests typed codes against the
 * validator the dialog has set on a field.
 */
#include "SimCardCodeForm.h"

#include <QtCore/QString>
#include <QtGui/QValidator>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

namespace Vtl15 {

namespace {

constexpr int kFieldWidthPx = 250;

} // namespace

QLineEdit* addSimCardCodeRow(QGroupBox* group, QGridLayout* rows, const char* labelName,
                             const char* fieldName, QLabel** label)
{
    // The row count is the index after the last row, so each call appends below the earlier ones.
    const int row = rows->rowCount();
    *label = new QLabel(group);
    (*label)->setObjectName(QLatin1String(labelName));
    rows->addWidget(*label, row, 0);
    auto* field = new QLineEdit(group);
    field->setObjectName(QLatin1String(fieldName));
    field->setEchoMode(QLineEdit::Password);
    field->setMinimumWidth(kFieldWidthPx);
    rows->addWidget(field, row, 1);
    return field;
}

bool isCodeAcceptable(const QLineEdit* field)
{
    // Stricter than QLineEdit::hasAcceptableInput, which is true for a field without validator.
    const QValidator* validator = field->validator();
    if (!validator)
        return false;
    // validate may alter the text and position it is given, so it works on a copy.
    QString text = field->text();
    int position = 0;
    return validator->validate(text, position) == QValidator::Acceptable;
}

} // namespace Vtl15
