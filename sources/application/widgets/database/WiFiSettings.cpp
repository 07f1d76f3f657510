/*
 * Joins the access-point page and the client page under one mode choice. The radio buttons are the
 * only store of the mode: their toggled slots switch the visible page, and ssid(), key(),
 * keyRefresh() and validate() ask the page of the selected mode. OK emits signalAccept only when
 * that page validates. A lost or changed connection takes the widget offline and lifts a block on
 * access-point mode.
 */
#include "WiFiSettings.h"

#include "Vtl15AnalyzerWifi.h"
#include "Vtl15CagTaskAdmiral.h"
#include "Vtl15CagTaskCommanderTransfer.h"
#include "Vtl15CdbWiFiSettings.h"
#include "Vtl15CmgAnalyzerAdditionalInfo.h"
#include "Vtl15ImotWiFiConfig.h"
#include "WiFiAccessPointSettings.h"

#include <QtWidgets/QRadioButton>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QToolButton>

namespace Vtl {

const char WiFiSettings::kDefaultAccessPointPassword[] = "90817263";

namespace {

// The indexes have to match the order of the pages in the form's stacked widget.
constexpr int kAccessPointPage = 0;
constexpr int kClientPage = 1;

} // namespace

WiFiSettings::WiFiSettings(QWidget* parent)
    : Vtl15::Vtl15CwgWidget(parent)
{
    m_ui.setupUi(this);
    retranslatePages();

    connect(m_ui.tb_ok, &QToolButton::clicked, this, &WiFiSettings::slotAccept);
    // Cancel acts on press, not on release.
    connect(m_ui.tb_cancel, &QToolButton::pressed, this, &WiFiSettings::signalReject);
    // The cast gives null when there is no commander or it is of another type. The connections are
    // then skipped, and the widget goes offline only through setOffline.
    if (auto* transfer = qobject_cast<Vtl15::Vtl15CagTaskCommanderTransfer*>(
            Vtl15::Vtl15CagTaskAdmiral::instance()->transferCommander())) {
        // Queued, so the slot runs later from this widget's event loop and not inside the
        // commander's emit. Both signals lead to the same slot: a changed connection is treated
        // like a lost one.
        connect(transfer, &Vtl15::Vtl15CagTaskCommanderTransfer::signalConnectionLost, this,
                &WiFiSettings::slotConnectionLost, Qt::QueuedConnection);
        connect(transfer, &Vtl15::Vtl15CagTaskCommanderTransfer::signalConnectionChanged, this,
                &WiFiSettings::slotConnectionLost, Qt::QueuedConnection);
    }
    connect(m_ui.apSettings, &WiFiAccessPointSettings::restoreDefaultSettings, this,
            &WiFiSettings::restoreDefaultAccessPointSettings);
}

WiFiSettings::~WiFiSettings() = default;

void WiFiSettings::retranslate()
{
    m_ui.retranslateUi(this);
    retranslatePages();
}

void WiFiSettings::retranslatePages()
{
    m_ui.apSettings->retranslate();
    m_ui.clientSettings->retranslate();
}

// Only the pages are emptied; mode, descriptor and the unsupported flag stay.
void WiFiSettings::clear()
{
    m_ui.apSettings->clear();
    m_ui.clientSettings->clear();
}

bool WiFiSettings::isOffline() const
{
    return m_ui.clientSettings->isOffline();
}

void WiFiSettings::setOffline(bool offline)
{
    // After setAccessPointUnsupported the access-point page has to stay disabled, so going online
    // must not enable it again.
    if (!m_accessPointUnsupported)
        m_ui.apSettings->setSettingsDisabled(offline);
    m_ui.clientSettings->setOffline(offline);
    m_ui.tb_ok->setToolTip(
        offline ? tr("Save settings to the analyzer database")
                : tr("Save settings to the analyzer database and send them to the analyzer"));
}

void WiFiSettings::setAccessPointMode(bool accessPointMode)
{
    if (accessPointMode)
        m_ui.apRadioButton->setChecked(true);
    else
        m_ui.clientRadioButton->setChecked(true);
}

void WiFiSettings::setAccessPointUnsupported()
{
    // The flag makes later setOffline calls leave the access-point page alone; slotConnectionLost
    // resets it.
    m_accessPointUnsupported = true;
    m_ui.apSettings->setSettingsDisabled(true);
    m_ui.clientRadioButton->setChecked(true);
    m_ui.apRadioButton->setEnabled(false);
    m_ui.apRadioButton->setToolTip(
        tr("Feature not supported in current firmware version. Update the analyzer's firmware"));
}

void WiFiSettings::loadFromAnalyzer(const Vtl15::Vtl15ImotWiFiConfig& config)
{
    setAccessPointMode(config.accessPointMode());
    m_ui.clientSettings->setAnalyzerSettings(quint16(config.port()), config.ssid(), config.dhcp(),
                                             config.moduleIp(), config.netMask(), config.gateway());
    // The configuration has one SSID, and both pages get it whatever the mode. On the access-point
    // page it counts as unmodified, so validateSsid accepts it as loaded.
    m_ui.apSettings->setSsid(config.ssid());
}

void WiFiSettings::loadExternalAddress(const Vtl15::Vtl15CmgAnalyzerAdditionalInfo& info)
{
    m_ui.clientSettings->setExternalAddress(Vtl15::isWifiExternalEnabled(info),
                                            Vtl15::wifiExternalAddress(info),
                                            Vtl15::wifiExternalPort(info));
}

// Fills only the module address, its port and the external values; mode, SSID, key and DHCP choice
// are not touched.
void WiFiSettings::loadFromDatabase(const Vtl15::Vtl15CmgAnalyzerAdditionalInfo& info)
{
    m_ui.clientSettings->setModuleAddress(Vtl15::wifiAddress(info), Vtl15::wifiPort(info));
    loadExternalAddress(info);
}

// In access-point mode the result is empty until validate() has accepted the SSID; in client mode
// it is the field's text as it stands.
QString WiFiSettings::ssid() const
{
    return isAccessPointMode() ? m_ui.apSettings->ssid() : m_ui.clientSettings->ssid();
}

QString WiFiSettings::key() const
{
    return isAccessPointMode() ? m_ui.apSettings->password() : m_ui.clientSettings->key();
}

// The access-point answer is the password's accepted flag, so it has meaning only after
// validate().
bool WiFiSettings::keyRefresh() const
{
    return isAccessPointMode() ? m_ui.apSettings->isPasswordAccepted()
                               : m_ui.clientSettings->keyRefresh();
}

bool WiFiSettings::isAccessPointMode() const
{
    return m_ui.apRadioButton->isChecked();
}

// This getter and the address, DHCP and external ones below read the client page in both modes.
quint16 WiFiSettings::port() const
{
    return m_ui.clientSettings->port();
}

bool WiFiSettings::isDhcpMode() const
{
    return m_ui.clientSettings->isDhcpMode();
}

QHostAddress WiFiSettings::moduleIp() const
{
    return m_ui.clientSettings->moduleIp();
}

QHostAddress WiFiSettings::netMask() const
{
    return m_ui.clientSettings->netMask();
}

QHostAddress WiFiSettings::gateway() const
{
    return m_ui.clientSettings->gateway();
}

bool WiFiSettings::isExternalEnabled() const
{
    return m_ui.clientSettings->isExternalEnabled();
}

QHostAddress WiFiSettings::externalIp() const
{
    return m_ui.clientSettings->externalIp();
}

quint16 WiFiSettings::externalPort() const
{
    return m_ui.clientSettings->externalPort();
}

bool WiFiSettings::validate()
{
    return m_ui.apRadioButton->isChecked() ? m_ui.apSettings->validate()
                                           : m_ui.clientSettings->validate();
}

void WiFiSettings::slotAccept()
{
    if (validate())
        emit signalAccept();
}

void WiFiSettings::slotConnectionLost()
{
    // The missing support belonged to the old connection, so the mode can be chosen again. The
    // access-point page itself is disabled by setOffline(true) until the widget goes online.
    m_accessPointUnsupported = false;
    m_ui.apRadioButton->setEnabled(true);
    setOffline(true);
    m_ui.apRadioButton->setToolTip(QString());
}

// Needs the descriptor set beforehand: module "ABC" with serial "123" gives the SSID "ABC_123". It
// only fills the fields, and because they count as unmodified, validation takes them without the
// length rules.
void WiFiSettings::restoreDefaultAccessPointSettings()
{
    m_ui.apSettings->setSsid(m_descriptor.module() + QLatin1Char('_') + m_descriptor.serial());
    m_ui.apSettings->setPassword(QLatin1String(kDefaultAccessPointPassword));
}

void WiFiSettings::slotUpdateContents()
{
    m_ui.clientSettings->slotUpdateContents();
}

// The generated setupUi connects this slot by its name, so renaming it or the button breaks the
// page switch. A mode change toggles both buttons, and only the newly checked one may set the
// page.
void WiFiSettings::on_apRadioButton_toggled(bool checked)
{
    if (checked)
        m_ui.stackedWidget->setCurrentIndex(kAccessPointPage);
}

void WiFiSettings::on_clientRadioButton_toggled(bool checked)
{
    if (checked)
        m_ui.stackedWidget->setCurrentIndex(kClientPage);
}

} // namespace Vtl
