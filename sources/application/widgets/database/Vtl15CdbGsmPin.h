#pragma once

#include "Vtl15CwgWidget.h"
#include "ui_Vtl15CdbGsmPin.h"

class QRegExpValidator;
class QShowEvent;

namespace Vtl15 {

// The page of the analyzer database window on which the user changes the PIN of the SIM card in
// the analyzer's GSM modem: the old PIN, the new one and its confirmation, four digits each. It
// checks the entries and signals acceptance; it neither stores nor sends the PINs. GUI thread.
class Vtl15CdbGsmPin : public Vtl15CwgWidget
{
    Q_OBJECT

public:
    explicit Vtl15CdbGsmPin(QWidget* parent = nullptr);
    ~Vtl15CdbGsmPin() override = default;

    // Empties the three fields and the status and disables OK; the old PIN takes the focus.
    void clear();
    QString oldPin() const;
    QString newPin() const;
    // True when the new PIN and its confirmation agree; otherwise the fields are emptied and the
    // status says so.
    bool checkPins();

    void retranslate() override;

signals:
    void signalAccept();
    void signalReject();

public slots:
    void slotChangePin(bool bChecked = false);
    void slotCancel(bool bChecked = false);
    void slotTextChanged();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QRegExpValidator* m_validator = nullptr;
    Ui_Vtl15CdbGsmPin m_ui{};
};

} // namespace Vtl15
