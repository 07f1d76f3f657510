#pragma once

#include "GprsAddressForm.h"
#include "Vtl15CwgDialog.h"

namespace Vtl15 {

// The modal dialog of one address of the GPRS address list (four octets, port and name), the
// common part of the add and edit dialogs, whose forms are their own Designer forms. Reused for
// every entry; its fields keep their text between runs. GUI thread.
class GprsAddressDialog : public Vtl15CwgDialog
{
    Q_OBJECT

public:
    // The four octets joined by "." as typed.
    QString ipAddress() const;
    // The port field read as an unsigned decimal number.
    quint32 port() const;
    QString name() const;

public slots:
    void slotAccept();
    void slotReject();
    // Enables the accept button exactly while the octets and the port all hold text.
    void slotTextChanged(const QString& rText);

protected:
    explicit GprsAddressDialog(QWidget* parent);

    // Takes the fields of the dialog's form once it is set up: gives them their validators and
    // follows their texts.
    void takeForm(const GprsAddressForm& form);
    // Exactly four "."-separated parts fill the octets; any other count empties all four.
    void setIpAddress(const QString& address);
    void setPort(quint32 port);
    void setName(const QString& name);

private:
    GprsAddressForm m_form;
};

} // namespace Vtl15
