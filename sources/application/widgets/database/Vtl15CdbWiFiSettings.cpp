/*
 * Presents the client-mode network settings and works out which fields can be edited from the
 * offline flag, the key check box, the DHCP choice and the external-address check box. The setters
 * for loaded values finish with slotUpdateContents, which recomputes those states, and user edits
 * reach the same slot through the constructor's connections. The getters read the widgets
 * directly, so no second copy of the values has to be kept in step.
 */
#include "Vtl15CdbWiFiSettings.h"

#include "Vtl15CevPortValidator.h"
#include "Vtl15CevStringLengthValidator.h"
#include "Vtl15CwgIPv4Edit.h"

#include <QtWidgets/QLineEdit>

namespace Vtl15 {

namespace {

constexpr int kSsidMaxBytes = 33;
constexpr int kKeyMaxBytes = 63;

// The parent owns the validator and deletes it, so the page keeps only a plain pointer.
Vtl15CevStringLengthValidator* latin1Length(QObject* parent, int maximum)
{
    auto* validator = new Vtl15CevStringLengthValidator(parent);
    validator->setMode(Vtl15CevStringLengthValidator::Mode_Latin1Bytes);
    validator->setMaximum(maximum);
    return validator;
}

// Port 0 means no port and is shown as an empty field. Together with portOf it survives the round
// trip: 0 becomes empty text and reads back as 0, while 8080 stays 8080.
QString portText(quint16 port)
{
    return port == 0 ? QString() : QString::number(port);
}

// Empty text, text that is no number and values above 65535 all give 0. For example, 70000 returns
// 0 and not the truncated 4464.
quint16 portOf(const QLineEdit* field)
{
    bool ok = false;
    const quint16 value = field->text().toUShort(&ok, 10);
    return ok ? value : 0;
}

} // namespace

Vtl15CdbWiFiSettings::Vtl15CdbWiFiSettings(QWidget* parent)
    : Vtl15CwgWidget(parent)
{
    m_ssidValidator = latin1Length(this, kSsidMaxBytes);
    m_keyValidator = latin1Length(this, kKeyMaxBytes);
    m_portValidator = new Vtl15CevPortValidator(this);

    m_ui.setupUi(this);

    m_ui.le_port->setValidator(m_portValidator);
    m_ui.le_ext_port->setValidator(m_portValidator);
    m_ui.le_ssid->setValidator(m_ssidValidator);
    m_ui.le_key->setValidator(m_keyValidator);
    connect(m_ui.le_port, &QLineEdit::textChanged, this, &Vtl15CdbWiFiSettings::slotUpdateContents);
    connect(m_ui.cb_key_refresh, &QCheckBox::stateChanged, this,
            &Vtl15CdbWiFiSettings::slotUpdateContents);
    connect(m_ui.cb_ext_ip, &QCheckBox::stateChanged, this,
            &Vtl15CdbWiFiSettings::slotUpdateContents);
    for (Vtl15CwgIPv4Edit* edit :
         {m_ui.edit_ext_ip, m_ui.edit_ip, m_ui.edit_netmask, m_ui.edit_gateway})
        connect(edit, &Vtl15CwgIPv4Edit::signalChanged, this,
                &Vtl15CdbWiFiSettings::slotUpdateContents);
    // A radio button does not emit clicked on setChecked, so setAnalyzerSettings calls
    // slotUpdateContents itself after choosing the mode.
    connect(m_ui.rb_dhcp_auto, &QRadioButton::clicked, this,
            &Vtl15CdbWiFiSettings::slotUpdateContents);
    connect(m_ui.rb_dhcp_manual, &QRadioButton::clicked, this,
            &Vtl15CdbWiFiSettings::slotUpdateContents);
    setOffline(false);
}

Vtl15CdbWiFiSettings::~Vtl15CdbWiFiSettings() = default;

void Vtl15CdbWiFiSettings::retranslate()
{
    m_ui.retranslateUi(this);
    // The title is written after retranslateUi, which sets the form's own texts and knows nothing
    // of the offline suffix.
    QString title = tr("WiFi settings");
    if (m_offline)
        title += QLatin1Char(' ') + tr("(offline)");
    m_ui.groupBox->setTitle(title);
}

// The two check boxes and the offline flag keep their state; the DHCP choice returns to automatic.
void Vtl15CdbWiFiSettings::clear()
{
    m_ui.le_port->clear();
    m_ui.edit_ext_ip->clear();
    m_ui.le_ext_port->clear();
    m_ui.le_ssid->clear();
    m_ui.le_key->clear();
    m_ui.rb_dhcp_auto->setChecked(true);
    m_ui.edit_ip->clear();
    m_ui.edit_netmask->clear();
    m_ui.edit_gateway->clear();
}

// Going online enables all eight analyzer-side widgets, even those that the key check box or the
// DHCP choice would disable; the next slotUpdateContents, at the latest on show, narrows this
// down.
void Vtl15CdbWiFiSettings::setOffline(bool offline)
{
    m_offline = offline;
    QString title = tr("WiFi settings");
    if (offline)
        title += QLatin1Char(' ') + tr("(offline)");
    m_ui.groupBox->setTitle(title);
    for (QWidget* analyzerSide :
         {static_cast<QWidget*>(m_ui.le_ssid), static_cast<QWidget*>(m_ui.cb_key_refresh),
          static_cast<QWidget*>(m_ui.le_key), static_cast<QWidget*>(m_ui.rb_dhcp_auto),
          static_cast<QWidget*>(m_ui.rb_dhcp_manual), static_cast<QWidget*>(m_ui.edit_ip),
          static_cast<QWidget*>(m_ui.edit_netmask), static_cast<QWidget*>(m_ui.edit_gateway)})
        analyzerSide->setEnabled(!offline);
}

void Vtl15CdbWiFiSettings::slotUpdateContents()
{
    // Offline these fields must stay as setOffline left them. Without the guard, a checked key box
    // or a manual address choice would enable them again.
    if (!m_offline) {
        m_ui.le_key->setEnabled(m_ui.cb_key_refresh->isChecked());
        const bool manual = m_ui.rb_dhcp_manual->isChecked();
        m_ui.edit_ip->setEnabled(manual);
        m_ui.edit_netmask->setEnabled(manual);
        m_ui.edit_gateway->setEnabled(manual);
    }
    // Outside the guard, because the external address can be edited offline as well.
    const bool external = m_ui.cb_ext_ip->isChecked();
    m_ui.edit_ext_ip->setEnabled(external);
    m_ui.le_ext_port->setEnabled(external);
}

void Vtl15CdbWiFiSettings::setAnalyzerSettings(quint16 port, const QString& ssid, bool dhcpMode,
                                               const QHostAddress& moduleIp,
                                               const QHostAddress& netMask,
                                               const QHostAddress& gateway)
{
    m_ui.le_port->setText(portText(port));
    // The analyzer's port is for display here. slotUpdateContents does not touch this field's
    // state, so it stays disabled.
    m_ui.le_port->setEnabled(false);
    m_ui.le_ssid->setText(ssid);
    // Loading requests no key change: keyRefresh() stays false until the box is checked.
    m_ui.cb_key_refresh->setChecked(false);
    m_ui.le_key->clear();
    if (dhcpMode)
        m_ui.rb_dhcp_auto->setChecked(true);
    else
        m_ui.rb_dhcp_manual->setChecked(true);
    m_ui.edit_ip->setAddress(moduleIp);
    m_ui.edit_netmask->setAddress(netMask);
    m_ui.edit_gateway->setAddress(gateway);
    slotUpdateContents();
}

// Only the address and port change; SSID, DHCP choice and key stay as they were.
void Vtl15CdbWiFiSettings::setModuleAddress(const QHostAddress& moduleIp, quint16 port)
{
    m_ui.edit_ip->setAddress(moduleIp);
    m_ui.le_port->setText(portText(port));
    slotUpdateContents();
}

void Vtl15CdbWiFiSettings::setExternalAddress(bool enabled, const QHostAddress& address,
                                              quint16 port)
{
    m_ui.cb_ext_ip->setChecked(enabled);
    m_ui.edit_ext_ip->setAddress(address);
    m_ui.le_ext_port->setText(portText(port));
    slotUpdateContents();
}

quint16 Vtl15CdbWiFiSettings::port() const
{
    return portOf(m_ui.le_port);
}

quint16 Vtl15CdbWiFiSettings::externalPort() const
{
    return portOf(m_ui.le_ext_port);
}

QString Vtl15CdbWiFiSettings::ssid() const
{
    return m_ui.le_ssid->text();
}

QString Vtl15CdbWiFiSettings::key() const
{
    return m_ui.le_key->text();
}

bool Vtl15CdbWiFiSettings::keyRefresh() const
{
    return m_ui.cb_key_refresh->isChecked();
}

bool Vtl15CdbWiFiSettings::isDhcpMode() const
{
    return m_ui.rb_dhcp_auto->isChecked();
}

QHostAddress Vtl15CdbWiFiSettings::moduleIp() const
{
    return m_ui.edit_ip->address();
}

QHostAddress Vtl15CdbWiFiSettings::netMask() const
{
    return m_ui.edit_netmask->address();
}

QHostAddress Vtl15CdbWiFiSettings::gateway() const
{
    return m_ui.edit_gateway->address();
}

QHostAddress Vtl15CdbWiFiSettings::externalIp() const
{
    return m_ui.edit_ext_ip->address();
}

bool Vtl15CdbWiFiSettings::isExternalEnabled() const
{
    return m_ui.cb_ext_ip->isChecked();
}

bool Vtl15CdbWiFiSettings::validate() const
{
    // Online only the presence of an SSID counts; key, addresses and ports are not checked here.
    // Offline the check box alone is not enough, as the address must not be null either, while the
    // external port may be 0.
    if (!m_offline)
        return !m_ui.le_ssid->text().isEmpty();
    return m_ui.cb_ext_ip->isChecked() && !m_ui.edit_ext_ip->address().isNull();
}

void Vtl15CdbWiFiSettings::showEvent(QShowEvent* event)
{
    slotUpdateContents();
    Vtl15CwgWidget::showEvent(event);
}

} // namespace Vtl15
