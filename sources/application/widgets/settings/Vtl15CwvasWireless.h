#pragma once

#include "Vtl15Iwvas.h"
#include "ui_Vtl15CwvasWireless.h"

namespace Vtl15 {

// The wireless page of the analyzer-settings screen: switches the analyzer's XR-9, GSM and Wi-Fi
// modules on or off (switching one off after a confirmation) and edits the four telephone
// numbers of its SMS alerts. Switching off the module the present link runs over has the
// analyzer disconnected once the write completes. Its form is the Designer form
// Vtl15CwvasWireless.ui. GUI thread.
class Vtl15CwvasWireless : public Vtl15Iwvas
{
    Q_OBJECT

public:
    // Analyzer-settings keys of the modules.
    static constexpr int kXr9Key = 1;
    static constexpr int kGsmKey = 2;
    static constexpr int kWiFiKey = 3;
    static constexpr int kNumberRows = 4;

    explicit Vtl15CwvasWireless(QWidget* parent = nullptr);
    ~Vtl15CwvasWireless() override = default;

    void setXr9ModuleSupported(bool supported);
    void setGsmModuleSupported(bool supported);
    void setWiFiModuleSupported(bool supported);
    void setSmsAlarmSupported(bool supported);

    void retranslate() override;
    void onTaskCompleted(const Vtl15CmgTask& task) override;
    void onConnectionChanged(bool connected) override;

public slots:
    void slotXR9ModuleChanged();
    void slotGPRSModuleChanged();
    void slotWiFiModuleChanged();
    void slotWirelessModuleChanged();
    void slotSMSAlarmSendClicked();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void readModules();
    void readSmsAlarm();
    void writeModules();
    void writeSmsAlarm();
    // Asks the question before a module goes off; false (and the button checked again) when
    // the user declines.
    bool confirmSwitchedOff(QToolButton* button, int message);
    void disconnectWhenActiveMediumOff(const Vtl15CmgTask& task);

    bool m_smsAlarmSupported = false;
    bool m_settingsWriteRequested = false;
    Ui_Vtl15CwvasWireless m_ui{};
    // The rows of the SMS alerts in order: the number and its "Active" button.
    QLineEdit* m_numbers[kNumberRows] = {};
    QToolButton* m_active[kNumberRows] = {};
};

} // namespace Vtl15
