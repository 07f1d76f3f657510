#pragma once

#include <QtCore/QString>

class QLineEdit;
class QToolButton;

namespace Vtl15 {

// The fields of the form that the add, edit and remove dialogs of the GPRS address list share:
// four octet fields, the port and the name over an accept and a Cancel button. Each dialog's
// form is its own Designer form, with the same names.
struct GprsAddressForm
{
    QLineEdit* octets[4] = {};
    QLineEdit* port = nullptr;
    QLineEdit* name = nullptr;
    QToolButton* accept = nullptr;
    QToolButton* cancel = nullptr;

    // The four octets joined by "." as typed.
    QString ipAddress() const;
    // Exactly four "."-separated parts fill the octets; any other count empties all four.
    void setIpAddress(const QString& address);
    // True while the four octets and the port all hold text (the name may be empty).
    bool isComplete() const;
    // Gives the octets and the port of an editable form their validators.
    void addValidators() const;
};

// The fields of a dialog's form set up from its Designer file (octets "lineEdit_1" to
// "lineEdit_4", port "lineEdit_5", name "lineEdit", "toolButton_Cancel"), with accept as the
// accept button.
template <typename Ui>
GprsAddressForm gprsAddressFieldsOf(const Ui& ui, QToolButton* accept)
{
    GprsAddressForm form;
    form.octets[0] = ui.lineEdit_1;
    form.octets[1] = ui.lineEdit_2;
    form.octets[2] = ui.lineEdit_3;
    form.octets[3] = ui.lineEdit_4;
    form.port = ui.lineEdit_5;
    form.name = ui.lineEdit;
    form.accept = accept;
    form.cancel = ui.toolButton_Cancel;
    return form;
}

} // namespace Vtl15
