#pragma once

#include "Vtl15CwgWidget.h"
#include "ui_Vtl15CdbDevicePin.h"

namespace Vtl15 {

// The page of the analyzer database window on which the user types a new device PIN (the
// analyzer's access code) twice. It checks that both agree and have the form of the model and
// then signals acceptance; it neither stores nor sends the PIN. The PIN never reaches the log.
// GUI thread.
class Vtl15CdbDevicePin : public Vtl15CwgWidget
{
    Q_OBJECT

public:
    explicit Vtl15CdbDevicePin(QWidget* parent = nullptr);
    ~Vtl15CdbDevicePin() override = default;

    // The model name whose rules the PIN must follow.
    void setAnalyzerType(const QString& type) { m_analyzerType = type; }
    QString analyzerType() const { return m_analyzerType; }
    // The title says "(offline)" when the PIN goes only into the database.
    void setOffline(bool offline);
    // Empties both fields and the status and disables OK; the new PIN takes the focus.
    void clear();
    QString pin() const;
    // True when the PIN may be used; otherwise the fields are emptied and the reason shown.
    bool checkPin();

    void retranslate() override;

signals:
    void signalAccept();
    void signalReject();

public slots:
    void slotChangePin(bool bChecked = false);
    void slotCancel(bool bChecked = false);
    void slotTextChanged();

private:
    QString m_analyzerType;
    Ui_Vtl15CdbDevicePin m_ui{};
};

} // namespace Vtl15
