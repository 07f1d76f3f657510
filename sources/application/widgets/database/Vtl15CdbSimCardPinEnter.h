#pragma once

#include "Vtl15CwgDialog.h"
#include "ui_Vtl15CdbSimCardPinEnter.h"

#include <memory>

class QLabel;
class QLineEdit;
class QRegExpValidator;
class QShowEvent;

namespace Vtl15 {

// The dialog that asks for the PIN of the SIM card in the analyzer's GSM modem.
// Modeless and reused by the analyzer database window; OK and Cancel signal, then close, so the
// receiver still finds the codes in the fields (they are emptied at the next show). The codes
// echo as passwords and never reach the log. GUI thread.
class Vtl15CdbSimCardPinEnter : public Vtl15CwgDialog
{
    Q_OBJECT

public:
    explicit Vtl15CdbSimCardPinEnter(QWidget* parent = nullptr);
    ~Vtl15CdbSimCardPinEnter() override;

    QString pin() const;

    void retranslate() override;

signals:
    void signalAccept();
    void signalReject();

public slots:
    // Enables OK when every code field holds 4 to 8 digits.
    void slotUpdateContents();

protected:
    void showEvent(QShowEvent* event) override;

private:
    std::unique_ptr<QRegExpValidator> m_validator;
    Ui_Vtl15CdbSimCardPinEnter m_ui{};
    QLabel* m_pinLabel = nullptr;
    QLineEdit* m_pin = nullptr;
};

} // namespace Vtl15
