#include "Vtl15CdbGsmSettings.h"

#include "Vtl15CwgIPv4Edit.h"

#include "DatabasePageForms.h"
#include "Vtl15CevIp4Validator.h"
#include "Vtl15CevPortValidator.h"
#include "Vtl15CevStringLengthValidator.h"

#include <QtGui/QFont>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QToolButton>

namespace Vtl15 {

namespace {

constexpr int kAddressFields = 8;
constexpr int kIpv4Fields = 4;
constexpr int kFieldMinimumPx = 24;
constexpr int kFieldMaximumPx = 46;
constexpr int kApnMaxBytes = 63;
constexpr int kUserMaxBytes = 31;
constexpr int kPasswordMaxBytes = 31;

Vtl15CevStringLengthValidator* utf8Length(QObject* parent, int maximum)
{
    auto* validator = new Vtl15CevStringLengthValidator(parent);
    validator->setMode(Vtl15CevStringLengthValidator::Mode_Utf8Bytes);
    validator->setMaximum(maximum);
    return validator;
}

QLabel* formLabel(QWidget* parent, const char* name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    return label;
}

QLineEdit* formField(QWidget* parent, const char* name)
{
    auto* field = new QLineEdit(parent);
    field->setObjectName(QLatin1String(name));
    return field;
}

} // namespace

Vtl15CdbGsmSettings::Vtl15CdbGsmSettings(QWidget* parent)
    : Vtl15CwgWidget(parent)
{
    m_ipValidator = new Vtl15CevIp4Validator(this);
    m_portValidator = new Vtl15CevPortValidator(this);
    m_apnValidator = utf8Length(this, kApnMaxBytes);
    m_userValidator = utf8Length(this, kUserMaxBytes);
    m_passwordValidator = utf8Length(this, kPasswordMaxBytes);

    setObjectName(QStringLiteral("Vtl15CdbGsmSettings"));
    auto* outer = new QGridLayout(this);
    outer->setObjectName(QStringLiteral("gridLayout"));
    m_group = new QGroupBox(this);
    m_group->setObjectName(QStringLiteral("groupBox"));
    outer->addWidget(m_group, 0, 0);
    auto* grid = new QGridLayout(m_group);
    grid->setObjectName(QStringLiteral("gridLayout_2"));
    m_ipLabel = formLabel(m_group, "label_ip");
    grid->addWidget(m_ipLabel, 0, 0);
    auto* addressRow = new QHBoxLayout();
    addressRow->setObjectName(QStringLiteral("horizontalLayout_2"));
    for (int i = 0; i < kAddressFields; ++i) {
        QLineEdit* field = formField(m_group, qPrintable(QStringLiteral("le_ip_%1").arg(i)));
        field->setMinimumWidth(kFieldMinimumPx);
        field->setMaximumWidth(kFieldMaximumPx);
        addressRow->addWidget(field);
        m_ip.append(field);
    }
    addressRow->addStretch();
    grid->addLayout(addressRow, 0, 1);
    m_portLabel = formLabel(m_group, "label_port");
    grid->addWidget(m_portLabel, 1, 0);
    m_port = formField(m_group, "le_ip_port");
    QFont portFont(QStringLiteral("Tahoma"));
    portFont.setBold(false);
    m_port->setFont(portFont);
    m_port->setAlignment(Qt::AlignCenter);
    m_port->setReadOnly(true);
    grid->addWidget(m_port, 1, 1);
    m_apnLabel = formLabel(m_group, "label_apn");
    grid->addWidget(m_apnLabel, 2, 0);
    m_apn = formField(m_group, "le_apn");
    grid->addWidget(m_apn, 2, 1);
    m_userLabel = formLabel(m_group, "label_user");
    grid->addWidget(m_userLabel, 3, 0);
    m_user = formField(m_group, "le_user");
    grid->addWidget(m_user, 3, 1);
    m_passwordLabel = formLabel(m_group, "label_password");
    grid->addWidget(m_passwordLabel, 4, 0);
    m_password = formField(m_group, "le_password");
    m_password->setEchoMode(QLineEdit::Normal);
    grid->addWidget(m_password, 4, 1);
    auto* buttons = new QHBoxLayout();
    buttons->setObjectName(QStringLiteral("horizontalLayout"));
    m_pin = pageButton(this, QStringLiteral("tb_pin"),
                       QStringLiteral(":/pixmaps/dialogs/analyzerbase/icon_change_GSM_PIN.png"), 0);
    buttons->addWidget(m_pin);
    buttons->addStretch();
    m_ok = pageButton(this, QStringLiteral("tb_ok"), QLatin1String(kConfirmIcon), 0);
    m_cancel = pageButton(this, QStringLiteral("tb_cancel"), QLatin1String(kCancelIcon), 0);
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    outer->addLayout(buttons, 1, 0);
    QWidget* previous = m_ip.first();
    for (QWidget* next : {static_cast<QWidget*>(m_ip.at(1)), static_cast<QWidget*>(m_ip.at(2)),
                          static_cast<QWidget*>(m_ip.at(3)), static_cast<QWidget*>(m_ip.at(4)),
                          static_cast<QWidget*>(m_ip.at(5)), static_cast<QWidget*>(m_ip.at(6)),
                          static_cast<QWidget*>(m_ip.at(7)), static_cast<QWidget*>(m_port),
                          static_cast<QWidget*>(m_apn), static_cast<QWidget*>(m_user),
                          static_cast<QWidget*>(m_password), static_cast<QWidget*>(m_pin),
                          static_cast<QWidget*>(m_ok), static_cast<QWidget*>(m_cancel)}) {
        setTabOrder(previous, next);
        previous = next;
    }
    retranslate();
    setOffline(false);

    for (int i = kIpv4Fields; i < kAddressFields; ++i)
        m_ip.at(i)->hide();
    m_port->setValidator(m_portValidator);
    m_apn->setValidator(m_apnValidator);
    m_user->setValidator(m_userValidator);
    m_password->setValidator(m_passwordValidator);
    connect(m_ok, &QToolButton::clicked, this, &Vtl15CdbGsmSettings::slotAccept);
    connect(m_cancel, &QToolButton::clicked, this, &Vtl15CdbGsmSettings::slotReject);
    connect(m_pin, &QToolButton::clicked, this, &Vtl15CdbGsmSettings::signalChangeGsmPin);
    for (QLineEdit* field : m_ip)
        connect(field, &QLineEdit::textChanged, this, &Vtl15CdbGsmSettings::slotUpdateButtons);
    connect(m_port, &QLineEdit::textChanged, this, &Vtl15CdbGsmSettings::slotUpdateButtons);
    connect(m_apn, &QLineEdit::textChanged, this, &Vtl15CdbGsmSettings::slotUpdateButtons);
    slotUpdateIP();
}

Vtl15CdbGsmSettings::~Vtl15CdbGsmSettings() = default;

void Vtl15CdbGsmSettings::retranslate()
{
    m_ipLabel->setText(tr("IPv4:"));
    m_portLabel->setText(tr("Port:"));
    m_apnLabel->setText(tr("APN:"));
    m_userLabel->setText(tr("User name:"));
    m_passwordLabel->setText(tr("Password:"));
    m_pin->setText(tr("Change GSM PIN"));
    m_ok->setText(tr("OK"));
    m_cancel->setText(tr("Cancel"));
    setOffline(m_offline);
}

void Vtl15CdbGsmSettings::setOffline(bool offline)
{
    m_offline = offline;
    QString title = tr("GSM settings");
    if (offline)
        title += QLatin1Char(' ') + tr("(offline)");
    m_group->setTitle(title);
    for (QWidget* analyzerSide : {static_cast<QWidget*>(m_apnLabel), static_cast<QWidget*>(m_apn),
                                  static_cast<QWidget*>(m_userLabel), static_cast<QWidget*>(m_user),
                                  static_cast<QWidget*>(m_passwordLabel),
                                  static_cast<QWidget*>(m_password), static_cast<QWidget*>(m_pin)})
        analyzerSide->setEnabled(!offline);
    m_port->setReadOnly(!offline);
}

void Vtl15CdbGsmSettings::setValues(const QHostAddress& address, quint16 port, const QString& apn,
                                    const QString& user)
{
    if (address.protocol() == QAbstractSocket::IPv4Protocol) {
        const QStringList parts = address.toString().split(QLatin1Char('.'));
        for (int i = 0; i < kIpv4Fields && i < parts.size(); ++i)
            m_ip.at(i)->setText(parts.at(i));
    } else if (address.protocol() == QAbstractSocket::IPv6Protocol) {
        const QStringList parts = address.toString().split(QLatin1Char(':'));
        if (parts.size() == kAddressFields) {
            for (int i = 0; i < kAddressFields; ++i)
                m_ip.at(i)->setText(parts.at(i));
        }
    } else {
        clearAddress();
    }
    m_port->setText(QString::number(port));
    m_apn->setText(apn);
    m_user->setText(user);
    slotUpdateIP();
    slotUpdateButtons();
}

QHostAddress Vtl15CdbGsmSettings::address() const
{
    QStringList octets;
    for (int i = 0; i < kIpv4Fields; ++i)
        octets.append(m_ip.at(i)->text());
    return Vtl15CwgIPv4Edit::addressOfOctets(octets);
}

quint16 Vtl15CdbGsmSettings::port() const
{
    bool ok = false;
    const quint16 value = m_port->text().toUShort(&ok, 10);
    return ok ? value : 0;
}

QString Vtl15CdbGsmSettings::apn() const
{
    return m_apn->text();
}

QString Vtl15CdbGsmSettings::user() const
{
    return m_user->text();
}

QString Vtl15CdbGsmSettings::password() const
{
    return m_password->text();
}

void Vtl15CdbGsmSettings::clearAddress()
{
    for (QLineEdit* field : m_ip)
        field->clear();
}

void Vtl15CdbGsmSettings::clearAll()
{
    clearAddress();
    m_port->clear();
    m_apn->clear();
    m_user->clear();
    m_password->clear();
}

bool Vtl15CdbGsmSettings::isInputValid() const
{
    return !address().isNull() && (!m_apn->text().isEmpty() || m_offline);
}

void Vtl15CdbGsmSettings::dropInvalidText(QLineEdit* field)
{
    QString text = field->text();
    int position = 0;
    if (!field->validator()
        || field->validator()->validate(text, position) != QValidator::Acceptable)
        field->clear();
}

void Vtl15CdbGsmSettings::slotUpdateIP()
{
    for (int i = 0; i < kIpv4Fields; ++i) {
        QLineEdit* field = m_ip.at(i);
        field->setEnabled(true);
        field->setValidator(m_ipValidator);
        dropInvalidText(field);
    }
    for (int i = kIpv4Fields; i < kAddressFields; ++i) {
        QLineEdit* field = m_ip.at(i);
        field->setEnabled(false);
        field->setValidator(nullptr);
        field->clear();
    }
    slotUpdateButtons();
}

void Vtl15CdbGsmSettings::slotUpdateButtons()
{
    m_ok->setEnabled(isInputValid());
}

void Vtl15CdbGsmSettings::slotAccept()
{
    if (isInputValid())
        emit signalAccept();
}

void Vtl15CdbGsmSettings::slotReject()
{
    emit signalReject();
}

void Vtl15CdbGsmSettings::showEvent(QShowEvent* event)
{
    slotUpdateIP();
    slotUpdateButtons();
    setValues(address(), port(), apn(), user());
    Vtl15CwgWidget::showEvent(event);
}

} // namespace Vtl15
