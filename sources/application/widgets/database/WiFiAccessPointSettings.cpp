#include "WiFiAccessPointSettings.h"

#include "FormWidgets.h"

#include "Vtl15IdgMessages.h"

#include <QtGui/QIcon>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

namespace Vtl {

using Vtl15::makeNamed;

namespace {

constexpr int kSsidMaxLength = 32;
constexpr int kPasswordMinLength = 8;
constexpr int kPasswordMaxLength = 63;

} // namespace

WiFiAccessPointSettings::WiFiAccessPointSettings(QWidget* parent)
    : Vtl15::Vtl15CwgWidget(parent)
{
    setObjectName(QStringLiteral("WiFiAccessPointSettings"));
    setWindowTitle(QStringLiteral("Form"));
    auto* outer = new QGridLayout(this);
    outer->setObjectName(QStringLiteral("gridLayout"));
    m_group = makeNamed<QGroupBox>(this, "settingsGroupBox");
    outer->addWidget(m_group, 0, 0);
    auto* grid = new QGridLayout(m_group);
    grid->setObjectName(QStringLiteral("gridLayout_2"));
    m_ssidLabel = makeNamed<QLabel>(m_group, "label_3");
    m_ssid = makeNamed<QLineEdit>(m_group, "ssid");
    m_ssid->setMaxLength(kSsidMaxLength);
    grid->addWidget(m_ssidLabel, 0, 0);
    grid->addWidget(m_ssid, 0, 1);
    auto* line = makeNamed<QFrame>(m_group, "line_ext");
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    grid->addWidget(line, 1, 0, 1, 2);
    m_passwordLabel = makeNamed<QLabel>(m_group, "label");
    m_password = makeNamed<QLineEdit>(m_group, "newPassword");
    m_password->setMaxLength(kPasswordMaxLength);
    grid->addWidget(m_passwordLabel, 2, 0);
    grid->addWidget(m_password, 2, 1);
    m_confirmLabel = makeNamed<QLabel>(m_group, "label_2");
    m_confirm = makeNamed<QLineEdit>(m_group, "confirmNewPassword");
    m_confirm->setMaxLength(kPasswordMaxLength);
    grid->addWidget(m_confirmLabel, 3, 0);
    grid->addWidget(m_confirm, 3, 1);
    m_restore = makeNamed<QPushButton>(this, "restoreDefault_pushButton");
    m_restore->setIcon(QIcon(
        QStringLiteral(":/pixmaps/dialogs/analyzerbase/icon_change_analyzer_WiFi_settings.png")));
    outer->addWidget(m_restore, 1, 0, Qt::AlignLeft);
    retranslate();

    m_password->setEchoMode(QLineEdit::Password);
    m_confirm->setEchoMode(QLineEdit::Password);
    connect(m_restore, &QPushButton::clicked, this,
            &WiFiAccessPointSettings::restoreDefaultSettings);
}

WiFiAccessPointSettings::~WiFiAccessPointSettings() = default;

void WiFiAccessPointSettings::retranslate()
{
    m_group->setTitle(tr("Settings:"));
    m_ssidLabel->setText(tr("Network name (SSID)"));
    m_ssid->setToolTip(tr("Desired SSID of WiFi network broadcasted by the analyzer"));
    m_passwordLabel->setText(tr("New Password"));
    m_password->setToolTip(tr("Desired password of WiFi network broadcasted by the analyzer"));
    m_confirmLabel->setText(tr("Confirm Password"));
    m_confirm->setToolTip(
        tr("Confirmation of desired password of WiFi network broadcasted by the analyzer"));
    m_restore->setText(tr("Restore default"));
    m_restore->setToolTip(tr("Restores default settings"));
}

void WiFiAccessPointSettings::setSettingsDisabled(bool disabled)
{
    m_group->setDisabled(disabled);
    m_restore->setDisabled(disabled);
}

void WiFiAccessPointSettings::clear()
{
    m_ssid->clear();
    m_password->clear();
    m_confirm->clear();
}

void WiFiAccessPointSettings::setSsid(const QString& ssid)
{
    m_ssid->setText(ssid);
}

void WiFiAccessPointSettings::setPassword(const QString& password)
{
    m_password->setText(password);
    m_confirm->setText(password);
}

bool WiFiAccessPointSettings::validatePassword()
{
    m_passwordAccepted = false;
    if (!m_password->isModified() && !m_confirm->isModified()) {
        m_passwordAccepted = true;
        return true;
    }
    const QString password = m_password->text();
    if (password.size() < kPasswordMinLength) {
        Vtl15::Vtl15IdgMessages::exec(Vtl15::Message_PasswordTooShort);
        return false;
    }
    if (password.size() > kPasswordMaxLength) {
        Vtl15::Vtl15IdgMessages::exec(Vtl15::Message_PasswordTooLong);
        return false;
    }
    if (password.toUtf8() != m_confirm->text().toUtf8()) {
        Vtl15::Vtl15IdgMessages::exec(Vtl15::Message_PasswordsDiffer);
        return false;
    }
    m_passwordAccepted = true;
    return true;
}

bool WiFiAccessPointSettings::validateSsid()
{
    m_ssidAccepted = false;
    if (m_ssid->isModified()) {
        if (m_ssid->text().isEmpty()) {
            Vtl15::Vtl15IdgMessages::exec(Vtl15::Message_SsidTooShort);
            return false;
        }
        if (m_ssid->text().size() > kSsidMaxLength) {
            Vtl15::Vtl15IdgMessages::exec(Vtl15::Message_SsidTooLong);
            return false;
        }
    }
    m_ssidAccepted = true;
    return true;
}

bool WiFiAccessPointSettings::validate()
{
    return validatePassword() && validateSsid();
}

QString WiFiAccessPointSettings::ssid() const
{
    return m_ssidAccepted ? m_ssid->text() : QString();
}

QString WiFiAccessPointSettings::password() const
{
    return m_passwordAccepted ? m_password->text() : QString();
}

} // namespace Vtl
