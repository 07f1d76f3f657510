#include "Vtl15CdbWiFiSettings.h"

#include "FormWidgets.h"

#include "Vtl15CevPortValidator.h"
#include "Vtl15CevStringLengthValidator.h"
#include "Vtl15CwgIPv4Edit.h"

#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QRadioButton>

namespace Vtl15 {

namespace {

constexpr int kSsidMaxBytes = 33;
constexpr int kKeyMaxBytes = 63;
constexpr int kPortFieldPx = 100;

Vtl15CevStringLengthValidator* latin1Length(QObject* parent, int maximum)
{
    auto* validator = new Vtl15CevStringLengthValidator(parent);
    validator->setMode(Vtl15CevStringLengthValidator::Mode_Latin1Bytes);
    validator->setMaximum(maximum);
    return validator;
}

QString portText(quint16 port)
{
    return port == 0 ? QString() : QString::number(port);
}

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

    setObjectName(QStringLiteral("Vtl15CdbWiFiSettings"));
    setWindowTitle(QStringLiteral("Form"));
    resize(800, 600);
    setMaximumHeight(731);
    auto* outer = new QGridLayout(this);
    outer->setObjectName(QStringLiteral("gridLayout"));
    m_group = makeNamed<QGroupBox>(this, "groupBox");
    outer->addWidget(m_group, 0, 0);
    auto* grid = new QGridLayout(m_group);
    grid->setObjectName(QStringLiteral("gridLayout_2"));
    auto* basic = makeNamed<QWidget>(m_group, "basicWiFiSettingsLayaut");
    basic->setFixedHeight(100);
    auto* basicGrid = new QGridLayout(basic);
    basicGrid->setObjectName(QStringLiteral("gridLayout_3"));
    basicGrid->setContentsMargins(0, 0, 0, 0);
    m_ssidLabel = makeNamed<QLabel>(basic, "label_ssid");
    m_ssid = makeNamed<QLineEdit>(basic, "le_ssid");
    basicGrid->addWidget(m_ssidLabel, 0, 0);
    basicGrid->addWidget(m_ssid, 0, 1, 1, 2);
    m_keyLabel = makeNamed<QLabel>(basic, "label_key");
    m_key = makeNamed<QLineEdit>(basic, "le_key");
    m_key->setEchoMode(QLineEdit::Normal);
    m_keyRefresh = makeNamed<QCheckBox>(basic, "cb_key_refresh");
    basicGrid->addWidget(m_keyLabel, 1, 0);
    basicGrid->addWidget(m_key, 1, 1);
    basicGrid->addWidget(m_keyRefresh, 1, 2);
    m_dhcpLabel = makeNamed<QLabel>(basic, "label_dhcp");
    m_dhcpAuto = makeNamed<QRadioButton>(basic, "rb_dhcp_auto");
    m_dhcpManual = makeNamed<QRadioButton>(basic, "rb_dhcp_manual");
    m_dhcpGroup = new QButtonGroup(this);
    m_dhcpGroup->setObjectName(QStringLiteral("bg_dhcp"));
    m_dhcpGroup->addButton(m_dhcpAuto);
    m_dhcpGroup->addButton(m_dhcpManual);
    m_dhcpAuto->setChecked(true);
    basicGrid->addWidget(m_dhcpLabel, 2, 0);
    basicGrid->addWidget(m_dhcpAuto, 2, 1);
    basicGrid->addWidget(m_dhcpManual, 2, 2);
    grid->addWidget(basic, 0, 0, 1, 2);
    m_ipLabel = makeNamed<QLabel>(m_group, "label_ip");
    m_ip = makeNamed<Vtl15CwgIPv4Edit>(m_group, "edit_ip");
    m_ip->setFocusPolicy(Qt::TabFocus);
    grid->addWidget(m_ipLabel, 1, 0);
    grid->addWidget(m_ip, 1, 1);
    m_netMaskLabel = makeNamed<QLabel>(m_group, "label_netmask");
    m_netMask = makeNamed<Vtl15CwgIPv4Edit>(m_group, "edit_netmask");
    grid->addWidget(m_netMaskLabel, 2, 0);
    grid->addWidget(m_netMask, 2, 1);
    m_gatewayLabel = makeNamed<QLabel>(m_group, "label_gateway");
    m_gateway = makeNamed<Vtl15CwgIPv4Edit>(m_group, "edit_gateway");
    grid->addWidget(m_gatewayLabel, 3, 0);
    grid->addWidget(m_gateway, 3, 1);
    auto* portRow = makeNamed<QWidget>(m_group, "macAddressLayout");
    portRow->setFixedHeight(23);
    auto* portLayout = new QHBoxLayout(portRow);
    portLayout->setObjectName(QStringLiteral("horizontalLayout"));
    portLayout->setContentsMargins(0, 0, 0, 0);
    m_portLabel = makeNamed<QLabel>(portRow, "label_port");
    m_port = makeNamed<QLineEdit>(portRow, "le_port");
    m_port->setFixedWidth(kPortFieldPx);
    m_port->setAlignment(Qt::AlignCenter);
    m_port->setReadOnly(true);
    m_port->setInputMask(QString());
    portLayout->addWidget(m_portLabel);
    portLayout->addWidget(m_port);
    portLayout->addStretch();
    grid->addWidget(portRow, 4, 0, 1, 2);
    m_externalRow = makeNamed<QWidget>(m_group, "externalIPAddressLayout");
    m_externalRow->setFixedHeight(23);
    auto* externalLayout = new QHBoxLayout(m_externalRow);
    externalLayout->setObjectName(QStringLiteral("horizontalLayout_2"));
    externalLayout->setContentsMargins(0, 0, 0, 0);
    m_externalEnabled = makeNamed<QCheckBox>(m_externalRow, "cb_ext_ip");
    m_externalIp = makeNamed<Vtl15CwgIPv4Edit>(m_externalRow, "edit_ext_ip");
    m_externalPortLabel = makeNamed<QLabel>(m_externalRow, "label_ext_port");
    m_externalPort = makeNamed<QLineEdit>(m_externalRow, "le_ext_port");
    m_externalPort->setFixedWidth(kPortFieldPx);
    m_externalPort->setAlignment(Qt::AlignCenter);
    m_externalPort->setInputMask(QString());
    externalLayout->addWidget(m_externalEnabled);
    externalLayout->addWidget(m_externalIp);
    externalLayout->addWidget(m_externalPortLabel);
    externalLayout->addWidget(m_externalPort);
    grid->addWidget(m_externalRow, 5, 0, 1, 2);
    retranslate();

    m_port->setValidator(m_portValidator);
    m_externalPort->setValidator(m_portValidator);
    m_ssid->setValidator(m_ssidValidator);
    m_key->setValidator(m_keyValidator);
    m_port->setEnabled(false);
    connect(m_port, &QLineEdit::textChanged, this, &Vtl15CdbWiFiSettings::slotUpdateContents);
    connect(m_keyRefresh, &QCheckBox::stateChanged, this,
            &Vtl15CdbWiFiSettings::slotUpdateContents);
    connect(m_externalEnabled, &QCheckBox::stateChanged, this,
            &Vtl15CdbWiFiSettings::slotUpdateContents);
    for (Vtl15CwgIPv4Edit* edit : {m_externalIp, m_ip, m_netMask, m_gateway})
        connect(edit, &Vtl15CwgIPv4Edit::signalChanged, this,
                &Vtl15CdbWiFiSettings::slotUpdateContents);
    connect(m_dhcpAuto, &QRadioButton::clicked, this, &Vtl15CdbWiFiSettings::slotUpdateContents);
    connect(m_dhcpManual, &QRadioButton::clicked, this, &Vtl15CdbWiFiSettings::slotUpdateContents);
    setOffline(false);
}

Vtl15CdbWiFiSettings::~Vtl15CdbWiFiSettings() = default;

void Vtl15CdbWiFiSettings::retranslate()
{
    m_ssidLabel->setText(tr("SSID"));
    m_ssid->setToolTip(tr("WiFi network SSID to which the analyzer will be connected"));
    m_keyLabel->setText(tr("Key"));
    m_key->setToolTip(tr("WiFi network password to which the analyzer will be connected"));
    m_keyRefresh->setText(tr("Modify"));
    m_dhcpLabel->setText(tr("Addresses"));
    m_dhcpAuto->setText(tr("Automatic (DHCP)"));
    m_dhcpManual->setText(tr("Manual"));
    m_ipLabel->setText(tr("IP Address"));
    m_netMaskLabel->setText(tr("Net Mask"));
    m_gatewayLabel->setText(tr("Gateway"));
    m_portLabel->setText(tr("Port"));
    m_externalRow->setToolTip(tr("Analyzer's IP to which Vantrel will try connect"));
    m_externalEnabled->setText(tr("External IP Address"));
    m_externalPortLabel->setText(tr("External Port"));
    QString title = tr("WiFi settings");
    if (m_offline)
        title += QLatin1Char(' ') + tr("(offline)");
    m_group->setTitle(title);
}

void Vtl15CdbWiFiSettings::clear()
{
    m_port->clear();
    m_externalIp->clear();
    m_externalPort->clear();
    m_ssid->clear();
    m_key->clear();
    m_dhcpAuto->setChecked(true);
    m_ip->clear();
    m_netMask->clear();
    m_gateway->clear();
}

void Vtl15CdbWiFiSettings::setOffline(bool offline)
{
    m_offline = offline;
    QString title = tr("WiFi settings");
    if (offline)
        title += QLatin1Char(' ') + tr("(offline)");
    m_group->setTitle(title);
    for (QWidget* analyzerSide :
         {static_cast<QWidget*>(m_ssid), static_cast<QWidget*>(m_keyRefresh),
          static_cast<QWidget*>(m_key), static_cast<QWidget*>(m_dhcpAuto),
          static_cast<QWidget*>(m_dhcpManual), static_cast<QWidget*>(m_ip),
          static_cast<QWidget*>(m_netMask), static_cast<QWidget*>(m_gateway)})
        analyzerSide->setEnabled(!offline);
}

void Vtl15CdbWiFiSettings::slotUpdateContents()
{
    if (!m_offline) {
        m_key->setEnabled(m_keyRefresh->isChecked());
        const bool manual = m_dhcpManual->isChecked();
        m_ip->setEnabled(manual);
        m_netMask->setEnabled(manual);
        m_gateway->setEnabled(manual);
    }
    const bool external = m_externalEnabled->isChecked();
    m_externalIp->setEnabled(external);
    m_externalPort->setEnabled(external);
}

void Vtl15CdbWiFiSettings::setAnalyzerSettings(quint16 port, const QString& ssid, bool dhcpMode,
                                               const QHostAddress& moduleIp,
                                               const QHostAddress& netMask,
                                               const QHostAddress& gateway)
{
    m_port->setText(portText(port));
    m_port->setEnabled(false);
    m_ssid->setText(ssid);
    m_keyRefresh->setChecked(false);
    m_key->clear();
    if (dhcpMode)
        m_dhcpAuto->setChecked(true);
    else
        m_dhcpManual->setChecked(true);
    m_ip->setAddress(moduleIp);
    m_netMask->setAddress(netMask);
    m_gateway->setAddress(gateway);
    slotUpdateContents();
}

void Vtl15CdbWiFiSettings::setModuleAddress(const QHostAddress& moduleIp, quint16 port)
{
    m_ip->setAddress(moduleIp);
    m_port->setText(portText(port));
    slotUpdateContents();
}

void Vtl15CdbWiFiSettings::setExternalAddress(bool enabled, const QHostAddress& address,
                                              quint16 port)
{
    m_externalEnabled->setChecked(enabled);
    m_externalIp->setAddress(address);
    m_externalPort->setText(portText(port));
    slotUpdateContents();
}

quint16 Vtl15CdbWiFiSettings::port() const
{
    return portOf(m_port);
}

quint16 Vtl15CdbWiFiSettings::externalPort() const
{
    return portOf(m_externalPort);
}

QString Vtl15CdbWiFiSettings::ssid() const
{
    return m_ssid->text();
}

QString Vtl15CdbWiFiSettings::key() const
{
    return m_key->text();
}

bool Vtl15CdbWiFiSettings::keyRefresh() const
{
    return m_keyRefresh->isChecked();
}

bool Vtl15CdbWiFiSettings::isDhcpMode() const
{
    return m_dhcpAuto->isChecked();
}

QHostAddress Vtl15CdbWiFiSettings::moduleIp() const
{
    return m_ip->address();
}

QHostAddress Vtl15CdbWiFiSettings::netMask() const
{
    return m_netMask->address();
}

QHostAddress Vtl15CdbWiFiSettings::gateway() const
{
    return m_gateway->address();
}

QHostAddress Vtl15CdbWiFiSettings::externalIp() const
{
    return m_externalIp->address();
}

bool Vtl15CdbWiFiSettings::isExternalEnabled() const
{
    return m_externalEnabled->isChecked();
}

bool Vtl15CdbWiFiSettings::validate() const
{
    if (!m_offline)
        return !m_ssid->text().isEmpty();
    return m_externalEnabled->isChecked() && !m_externalIp->address().isNull();
}

void Vtl15CdbWiFiSettings::showEvent(QShowEvent* event)
{
    slotUpdateContents();
    Vtl15CwgWidget::showEvent(event);
}

} // namespace Vtl15
