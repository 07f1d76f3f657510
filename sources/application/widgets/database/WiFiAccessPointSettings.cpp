/*
 * Checks the access point's SSID and password and gives them out only once accepted. Each check
 * drops its accepted flag first and sets it again on success; while a flag is false, the matching
 * getter returns an empty string. User input is told from program text by QLineEdit::isModified,
 * which typing sets and setText resets.
 */
#include "WiFiAccessPointSettings.h"

#include "Vtl15IdgMessages.h"

namespace Vtl {

namespace {

constexpr int kSsidMaxLength = 32;
constexpr int kPasswordMinLength = 8;
constexpr int kPasswordMaxLength = 63;

} // namespace

WiFiAccessPointSettings::WiFiAccessPointSettings(QWidget* parent)
    : Vtl15::Vtl15CwgWidget(parent)
{
    m_ui.setupUi(this);

    connect(m_ui.restoreDefault_pushButton, &QPushButton::clicked, this,
            &WiFiAccessPointSettings::restoreDefaultSettings);
}

WiFiAccessPointSettings::~WiFiAccessPointSettings() = default;

void WiFiAccessPointSettings::retranslate()
{
    m_ui.retranslateUi(this);
}

void WiFiAccessPointSettings::setSettingsDisabled(bool disabled)
{
    m_ui.settingsGroupBox->setDisabled(disabled);
    m_ui.restoreDefault_pushButton->setDisabled(disabled);
}

void WiFiAccessPointSettings::clear()
{
    m_ui.ssid->clear();
    m_ui.newPassword->clear();
    m_ui.confirmNewPassword->clear();
}

void WiFiAccessPointSettings::setSsid(const QString& ssid)
{
    m_ui.ssid->setText(ssid);
}

void WiFiAccessPointSettings::setPassword(const QString& password)
{
    m_ui.newPassword->setText(password);
    m_ui.confirmNewPassword->setText(password);
}

bool WiFiAccessPointSettings::validatePassword()
{
    m_passwordAccepted = false;
    // Text from setPassword is unmodified and passes without the rules below. Editing either field
    // is enough to apply them.
    if (!m_ui.newPassword->isModified() && !m_ui.confirmNewPassword->isModified()) {
        m_passwordAccepted = true;
        return true;
    }
    const QString password = m_ui.newPassword->text();
    // Lengths of 8 and 63 pass, while 7 and 64 are refused. The confirmation needs no length check
    // of its own, as it has to equal the password.
    if (password.size() < kPasswordMinLength) {
        Vtl15::Vtl15IdgMessages::exec(Vtl15::Message_PasswordTooShort);
        return false;
    }
    if (password.size() > kPasswordMaxLength) {
        Vtl15::Vtl15IdgMessages::exec(Vtl15::Message_PasswordTooLong);
        return false;
    }
    if (password.toUtf8() != m_ui.confirmNewPassword->text().toUtf8()) {
        Vtl15::Vtl15IdgMessages::exec(Vtl15::Message_PasswordsDiffer);
        return false;
    }
    m_passwordAccepted = true;
    return true;
}

bool WiFiAccessPointSettings::validateSsid()
{
    m_ssidAccepted = false;
    // An SSID from setSsid passes as it is; an edited one needs a length of 1 to 32.
    if (m_ui.ssid->isModified()) {
        if (m_ui.ssid->text().isEmpty()) {
            Vtl15::Vtl15IdgMessages::exec(Vtl15::Message_SsidTooShort);
            return false;
        }
        if (m_ui.ssid->text().size() > kSsidMaxLength) {
            Vtl15::Vtl15IdgMessages::exec(Vtl15::Message_SsidTooLong);
            return false;
        }
    }
    m_ssidAccepted = true;
    return true;
}

bool WiFiAccessPointSettings::validate()
{
    // A refused password skips validateSsid, and m_ssidAccepted then keeps its earlier value, so
    // the getters should be read only after a true result.
    return validatePassword() && validateSsid();
}

QString WiFiAccessPointSettings::ssid() const
{
    return m_ssidAccepted ? m_ui.ssid->text() : QString();
}

QString WiFiAccessPointSettings::password() const
{
    return m_passwordAccepted ? m_ui.newPassword->text() : QString();
}

} // namespace Vtl
