#include "WiFiSettings.h"

#include "DatabasePageForms.h"
#include "Vtl15AnalyzerWifi.h"
#include "Vtl15CagTaskAdmiral.h"
#include "Vtl15CagTaskCommanderTransfer.h"
#include "Vtl15CdbWiFiSettings.h"
#include "Vtl15CmgAnalyzerAdditionalInfo.h"
#include "Vtl15ImotWiFiConfig.h"
#include "WiFiAccessPointSettings.h"

#include <QtGui/QFont>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QToolButton>

namespace Vtl {

const char WiFiSettings::kDefaultAccessPointPassword[] = "90817263";

namespace {

constexpr int kAccessPointPage = 0;
constexpr int kClientPage = 1;
constexpr int kCancelWidthPx = 100;

} // namespace

WiFiSettings::WiFiSettings(QWidget* parent)
    : Vtl15::Vtl15CwgWidget(parent)
{
    setObjectName(QStringLiteral("WiFiSettings"));
    setWindowTitle(QStringLiteral("Form"));
    resize(513, 411);
    auto* outer = new QGridLayout(this);
    outer->setObjectName(QStringLiteral("gridLayout"));
    m_group = new QGroupBox(this);
    m_group->setObjectName(QStringLiteral("gridGroupBox"));
    QFont normal = m_group->font();
    normal.setBold(false);
    m_group->setFont(normal);
    outer->addWidget(m_group, 0, 0);
    auto* grid = new QGridLayout(m_group);
    grid->setObjectName(QStringLiteral("gridLayout_2"));
    m_apButton = new QRadioButton(m_group);
    m_apButton->setObjectName(QStringLiteral("apRadioButton"));
    m_apButton->setChecked(true);
    m_clientButton = new QRadioButton(m_group);
    m_clientButton->setObjectName(QStringLiteral("clientRadioButton"));
    grid->addWidget(m_apButton, 0, 0);
    grid->addWidget(m_clientButton, 0, 1);
    m_stack = new QStackedWidget(m_group);
    m_stack->setObjectName(QStringLiteral("stackedWidget"));
    m_accessPoint = new WiFiAccessPointSettings(m_stack);
    m_accessPoint->setObjectName(QStringLiteral("apSettings"));
    m_stack->addWidget(m_accessPoint);
    m_client = new Vtl15::Vtl15CdbWiFiSettings(m_stack);
    m_client->setObjectName(QStringLiteral("clientSettings"));
    m_stack->addWidget(m_client);
    m_stack->setCurrentIndex(kAccessPointPage);
    grid->addWidget(m_stack, 1, 0, 1, 2);
    auto* buttons = new QHBoxLayout();
    buttons->setObjectName(QStringLiteral("horizontalLayout"));
    buttons->addStretch();
    m_ok = Vtl15::pageButton(this, QStringLiteral("tb_ok"), QLatin1String(Vtl15::kConfirmIcon), 0);
    m_cancel = Vtl15::pageButton(this, QStringLiteral("tb_cancel"),
                                 QLatin1String(Vtl15::kCancelIcon), kCancelWidthPx);
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    outer->addLayout(buttons, 1, 0);
    retranslate();
    QMetaObject::connectSlotsByName(this);

    connect(m_ok, &QToolButton::clicked, this, &WiFiSettings::slotAccept);
    // Cancel acts on press, not on release.
    connect(m_cancel, &QToolButton::pressed, this, &WiFiSettings::signalReject);
    if (auto* transfer = qobject_cast<Vtl15::Vtl15CagTaskCommanderTransfer*>(
            Vtl15::Vtl15CagTaskAdmiral::instance()->transferCommander())) {
        connect(transfer, &Vtl15::Vtl15CagTaskCommanderTransfer::signalConnectionLost, this,
                &WiFiSettings::slotConnectionLost, Qt::QueuedConnection);
        connect(transfer, &Vtl15::Vtl15CagTaskCommanderTransfer::signalConnectionChanged, this,
                &WiFiSettings::slotConnectionLost, Qt::QueuedConnection);
    }
    connect(m_accessPoint, &WiFiAccessPointSettings::restoreDefaultSettings, this,
            &WiFiSettings::restoreDefaultAccessPointSettings);
}

WiFiSettings::~WiFiSettings() = default;

void WiFiSettings::retranslate()
{
    m_group->setTitle(tr("WiFi Settings:"));
    m_apButton->setText(tr("Access Point"));
    m_clientButton->setText(tr("Client"));
    m_ok->setText(tr("OK"));
    m_cancel->setText(tr("Cancel"));
    m_cancel->setToolTip(tr("Discard changed settings"));
    m_accessPoint->retranslate();
    m_client->retranslate();
}

void WiFiSettings::clear()
{
    m_accessPoint->clear();
    m_client->clear();
}

bool WiFiSettings::isOffline() const
{
    return m_client->isOffline();
}

void WiFiSettings::setOffline(bool offline)
{
    if (!m_accessPointUnsupported)
        m_accessPoint->setSettingsDisabled(offline);
    m_client->setOffline(offline);
    m_ok->setToolTip(
        offline ? tr("Save settings to the analyzer database")
                : tr("Save settings to the analyzer database and send them to the analyzer"));
}

void WiFiSettings::setAccessPointMode(bool accessPointMode)
{
    if (accessPointMode)
        m_apButton->setChecked(true);
    else
        m_clientButton->setChecked(true);
}

void WiFiSettings::setAccessPointUnsupported()
{
    m_accessPointUnsupported = true;
    m_accessPoint->setSettingsDisabled(true);
    m_clientButton->setChecked(true);
    m_apButton->setEnabled(false);
    m_apButton->setToolTip(
        tr("Feature not supported in current firmware version. Update the analyzer's firmware"));
}

void WiFiSettings::loadFromAnalyzer(const Vtl15::Vtl15ImotWiFiConfig& config)
{
    setAccessPointMode(config.accessPointMode());
    m_client->setAnalyzerSettings(quint16(config.port()), config.ssid(), config.dhcp(),
                                  config.moduleIp(), config.netMask(), config.gateway());
    m_accessPoint->setSsid(config.ssid());
}

void WiFiSettings::loadExternalAddress(const Vtl15::Vtl15CmgAnalyzerAdditionalInfo& info)
{
    m_client->setExternalAddress(Vtl15::isWifiExternalEnabled(info),
                                 Vtl15::wifiExternalAddress(info), Vtl15::wifiExternalPort(info));
}

void WiFiSettings::loadFromDatabase(const Vtl15::Vtl15CmgAnalyzerAdditionalInfo& info)
{
    m_client->setModuleAddress(Vtl15::wifiAddress(info), Vtl15::wifiPort(info));
    loadExternalAddress(info);
}

QString WiFiSettings::ssid() const
{
    return isAccessPointMode() ? m_accessPoint->ssid() : m_client->ssid();
}

QString WiFiSettings::key() const
{
    return isAccessPointMode() ? m_accessPoint->password() : m_client->key();
}

bool WiFiSettings::keyRefresh() const
{
    return isAccessPointMode() ? m_accessPoint->isPasswordAccepted() : m_client->keyRefresh();
}

bool WiFiSettings::isAccessPointMode() const
{
    return m_apButton->isChecked();
}

quint16 WiFiSettings::port() const
{
    return m_client->port();
}

bool WiFiSettings::isDhcpMode() const
{
    return m_client->isDhcpMode();
}

QHostAddress WiFiSettings::moduleIp() const
{
    return m_client->moduleIp();
}

QHostAddress WiFiSettings::netMask() const
{
    return m_client->netMask();
}

QHostAddress WiFiSettings::gateway() const
{
    return m_client->gateway();
}

bool WiFiSettings::isExternalEnabled() const
{
    return m_client->isExternalEnabled();
}

QHostAddress WiFiSettings::externalIp() const
{
    return m_client->externalIp();
}

quint16 WiFiSettings::externalPort() const
{
    return m_client->externalPort();
}

bool WiFiSettings::validate()
{
    return m_apButton->isChecked() ? m_accessPoint->validate() : m_client->validate();
}

void WiFiSettings::slotAccept()
{
    if (validate())
        emit signalAccept();
}

void WiFiSettings::slotConnectionLost()
{
    m_accessPointUnsupported = false;
    m_apButton->setEnabled(true);
    setOffline(true);
    m_apButton->setToolTip(QString());
}

void WiFiSettings::restoreDefaultAccessPointSettings()
{
    m_accessPoint->setSsid(m_descriptor.module() + QLatin1Char('_') + m_descriptor.serial());
    m_accessPoint->setPassword(QLatin1String(kDefaultAccessPointPassword));
}

void WiFiSettings::slotUpdateContents()
{
    m_client->slotUpdateContents();
}

void WiFiSettings::on_apRadioButton_toggled(bool checked)
{
    if (checked)
        m_stack->setCurrentIndex(kAccessPointPage);
}

void WiFiSettings::on_clientRadioButton_toggled(bool checked)
{
    if (checked)
        m_stack->setCurrentIndex(kClientPage);
}

} // namespace Vtl
