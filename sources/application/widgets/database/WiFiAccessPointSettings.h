#pragma once

#include "Vtl15CwgWidget.h"
#include "ui_WiFiAccessPointSettings.h"

#include <memory>

namespace Vtl {

// The access-point page of the Wi-Fi settings: the SSID the analyzer broadcasts and a new
// password with its confirmation, with a button that asks for the defaults. Fields set by the
// program pass validation unchanged; what the user typed is checked, with a message. GUI thread.
class WiFiAccessPointSettings : public Vtl15::Vtl15CwgWidget
{
    Q_OBJECT

public:
    explicit WiFiAccessPointSettings(QWidget* parent = nullptr);
    ~WiFiAccessPointSettings() override;

    void setSettingsDisabled(bool disabled);
    void clear();
    void setSsid(const QString& ssid);
    // Both password fields get the text.
    void setPassword(const QString& password);
    // Each shows the message of the first rule the field breaks.
    bool validatePassword();
    bool validateSsid();
    // The password rule, then the SSID rule: at most one message.
    bool validate();
    // Empty until a validation passed.
    QString ssid() const;
    QString password() const;
    bool isPasswordAccepted() const { return m_passwordAccepted; }

    void retranslate() override;

signals:
    void restoreDefaultSettings();

private:
    Ui_WiFiAccessPointSettings m_ui{};
    bool m_passwordAccepted = false;
    bool m_ssidAccepted = false;
};

} // namespace Vtl
