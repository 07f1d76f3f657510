#pragma once

#include "Vtl15CwgWidget.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QRegExpValidator;
class QShowEvent;
class QToolButton;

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
    QGroupBox* m_group = nullptr;
    QLabel* m_oldLabel = nullptr;
    QLineEdit* m_old = nullptr;
    QLabel* m_newLabel = nullptr;
    QLineEdit* m_new = nullptr;
    QLabel* m_confirmLabel = nullptr;
    QLineEdit* m_confirm = nullptr;
    QLabel* m_status = nullptr;
    QToolButton* m_ok = nullptr;
    QToolButton* m_cancel = nullptr;
};

} // namespace Vtl15
