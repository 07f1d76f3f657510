/*
 * Shows and checks the address, port and modem access data of one analyzer. Values enter through
 * setValues(), which ends in slotUpdateIP() to attach the validators and drop unusable text, and
 * in slotUpdateButtons() to set OK from isInputValid(). Edits to the address, port or APN lead to
 * the same button check. The offline flag decides which fields can be edited and whether an APN is
 * required, so the host should set it before it relies on the validity.
 */
#include "Vtl15CdbGsmSettings.h"

#include "Vtl15CwgIPv4Edit.h"

#include "Vtl15CevIp4Validator.h"
#include "Vtl15CevPortValidator.h"
#include "Vtl15CevStringLengthValidator.h"

#include <QtWidgets/QLineEdit>
#include <QtWidgets/QToolButton>

namespace Vtl15 {

namespace {

constexpr int kAddressFields = 8;
constexpr int kIpv4Fields = 4;
constexpr int kApnMaxBytes = 63;
constexpr int kUserMaxBytes = 31;
constexpr int kPasswordMaxBytes = 31;

// The limit counts encoded bytes, not characters: with 31 bytes a user name can hold 15 letters of
// two bytes each, such as umlauts, and one ASCII letter. The parent owns the validator.
Vtl15CevStringLengthValidator* utf8Length(QObject* parent, int maximum)
{
    auto* validator = new Vtl15CevStringLengthValidator(parent);
    validator->setMode(Vtl15CevStringLengthValidator::Mode_Utf8Bytes);
    validator->setMaximum(maximum);
    return validator;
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

    m_ui.setupUi(this);
    // The list can be filled only after setupUi() has created the fields, and it must be filled
    // before the loops below and slotUpdateIP() index it.
    m_ip = {m_ui.le_ip_0, m_ui.le_ip_1, m_ui.le_ip_2, m_ui.le_ip_3,
            m_ui.le_ip_4, m_ui.le_ip_5, m_ui.le_ip_6, m_ui.le_ip_7};
    setOffline(false);

    for (int i = kIpv4Fields; i < kAddressFields; ++i)
        m_ip.at(i)->hide();
    m_ui.le_ip_port->setValidator(m_portValidator);
    m_ui.le_apn->setValidator(m_apnValidator);
    m_ui.le_user->setValidator(m_userValidator);
    m_ui.le_password->setValidator(m_passwordValidator);
    connect(m_ui.tb_ok, &QToolButton::clicked, this, &Vtl15CdbGsmSettings::slotAccept);
    connect(m_ui.tb_cancel, &QToolButton::clicked, this, &Vtl15CdbGsmSettings::slotReject);
    connect(m_ui.tb_pin, &QToolButton::clicked, this, &Vtl15CdbGsmSettings::signalChangeGsmPin);
    for (QLineEdit* field : m_ip)
        connect(field, &QLineEdit::textChanged, this, &Vtl15CdbGsmSettings::slotUpdateButtons);
    connect(m_ui.le_ip_port, &QLineEdit::textChanged, this,
            &Vtl15CdbGsmSettings::slotUpdateButtons);
    connect(m_ui.le_apn, &QLineEdit::textChanged, this, &Vtl15CdbGsmSettings::slotUpdateButtons);
    slotUpdateIP();
}

Vtl15CdbGsmSettings::~Vtl15CdbGsmSettings() = default;

void Vtl15CdbGsmSettings::retranslate()
{
    m_ui.retranslateUi(this);
    // The title is put together in code from translated parts, so it has to be built again in the
    // new language with the current offline state.
    setOffline(m_offline);
}

void Vtl15CdbGsmSettings::setOffline(bool offline)
{
    m_offline = offline;
    QString title = tr("GSM settings");
    if (offline)
        title += QLatin1Char(' ') + tr("(offline)");
    m_ui.groupBox->setTitle(title);
    for (QWidget* analyzerSide :
         {static_cast<QWidget*>(m_ui.label_apn), static_cast<QWidget*>(m_ui.le_apn),
          static_cast<QWidget*>(m_ui.label_user), static_cast<QWidget*>(m_ui.le_user),
          static_cast<QWidget*>(m_ui.label_password), static_cast<QWidget*>(m_ui.le_password),
          static_cast<QWidget*>(m_ui.tb_pin)})
        analyzerSide->setEnabled(!offline);
    m_ui.le_ip_port->setReadOnly(!offline);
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
    m_ui.le_ip_port->setText(QString::number(port));
    m_ui.le_apn->setText(apn);
    m_ui.le_user->setText(user);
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
    // Text that is no number or exceeds 65535 fails the conversion; 70000 therefore gives 0, just
    // as an empty field does.
    const quint16 value = m_ui.le_ip_port->text().toUShort(&ok, 10);
    return ok ? value : 0;
}

QString Vtl15CdbGsmSettings::apn() const
{
    return m_ui.le_apn->text();
}

QString Vtl15CdbGsmSettings::user() const
{
    return m_ui.le_user->text();
}

QString Vtl15CdbGsmSettings::password() const
{
    return m_ui.le_password->text();
}

void Vtl15CdbGsmSettings::clearAddress()
{
    for (QLineEdit* field : m_ip)
        field->clear();
}

void Vtl15CdbGsmSettings::clearAll()
{
    clearAddress();
    m_ui.le_ip_port->clear();
    m_ui.le_apn->clear();
    m_ui.le_user->clear();
    m_ui.le_password->clear();
}

bool Vtl15CdbGsmSettings::isInputValid() const
{
    return !address().isNull() && (!m_ui.le_apn->text().isEmpty() || m_offline);
}

// QLineEdit applies its validator to typing, not to setText(), so text set by code is checked
// here. Text that is merely on the way to being valid is cleared as well. validate() takes its
// arguments by non-const reference and may change them, hence the local copy.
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
        // The validator has to be in place before dropInvalidText(), which clears a field that has
        // none.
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
    m_ui.tb_ok->setEnabled(isInputValid());
}

void Vtl15CdbGsmSettings::slotAccept()
{
    // Checked again because this is a public slot that can be called without the button.
    if (isInputValid())
        emit signalAccept();
}

void Vtl15CdbGsmSettings::slotReject()
{
    emit signalReject();
}

void Vtl15CdbGsmSettings::showEvent(QShowEvent* event)
{
    // Unusable octets go first, then the remaining values are read and written back. If one octet
    // is missing, address() is null and setValues() empties all the address fields, so no partial
    // address stays visible. The password is not part of this round trip and keeps its text.
    slotUpdateIP();
    slotUpdateButtons();
    setValues(address(), port(), apn(), user());
    Vtl15CwgWidget::showEvent(event);
}

} // namespace Vtl15
