#pragma once

#include <QtCore/QString>

class QDialog;
class QGroupBox;
class QLabel;
class QLineEdit;
class QToolButton;

namespace Vtl15 {

// The fields of the form that the add, edit and remove dialogs of the GPRS address list share:
// four octet fields, the port and the name over an accept and a Cancel button.
struct GprsAddressForm
{
    QGroupBox* group = nullptr;
    QLabel* ipLabel = nullptr;
    QLabel* portLabel = nullptr;
    QLabel* nameLabel = nullptr;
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
};

// Builds the shared form on dialog. Editable forms get the octet and port validators; a
// read-only one gets none. acceptName is the accept button's object name.
GprsAddressForm setUpGprsAddressForm(QDialog* dialog, bool editable, const char* acceptName);

} // namespace Vtl15
