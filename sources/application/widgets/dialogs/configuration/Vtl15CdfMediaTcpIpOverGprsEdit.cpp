#include "Vtl15CdfMediaTcpIpOverGprsEdit.h"

#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QToolButton>

namespace Vtl15 {

namespace {

constexpr int kWidthPx = 451;
constexpr int kHeightPx = 123;

} // namespace

Vtl15CdfMediaTcpIpOverGprsEdit::Vtl15CdfMediaTcpIpOverGprsEdit(QWidget* parent)
    : Vtl15CwgDialog(parent)
{
    setObjectName(QStringLiteral("Vtl15CdfMediaTcpIpOverGprsEdit"));
    resize(kWidthPx, kHeightPx);
    m_form = setUpGprsAddressForm(this, true, "toolButton_Ok");
    retranslate();
    for (QLineEdit* field :
         {m_form.octets[0], m_form.octets[1], m_form.octets[2], m_form.octets[3], m_form.port})
        connect(field, &QLineEdit::textChanged, this,
                &Vtl15CdfMediaTcpIpOverGprsEdit::slotTextChanged);
    m_form.accept->setEnabled(false);
    connect(m_form.accept, &QToolButton::clicked, this,
            &Vtl15CdfMediaTcpIpOverGprsEdit::slotAccept);
    connect(m_form.cancel, &QToolButton::clicked, this,
            &Vtl15CdfMediaTcpIpOverGprsEdit::slotReject);
}

void Vtl15CdfMediaTcpIpOverGprsEdit::retranslate()
{
    setWindowTitle(tr("Edit IP address to GPS modem"));
    m_form.group->setTitle(windowTitle());
    m_form.ipLabel->setText(tr("IPv4:"));
    m_form.portLabel->setText(tr("Port:"));
    m_form.nameLabel->setText(tr("Name:"));
    m_form.accept->setText(tr("OK"));
    m_form.cancel->setText(tr("Cancel"));
}

void Vtl15CdfMediaTcpIpOverGprsEdit::slotAccept()
{
    accept();
}

void Vtl15CdfMediaTcpIpOverGprsEdit::slotReject()
{
    reject();
}

QString Vtl15CdfMediaTcpIpOverGprsEdit::ipAddress() const
{
    return m_form.ipAddress();
}

quint32 Vtl15CdfMediaTcpIpOverGprsEdit::port() const
{
    return m_form.port->text().toUInt();
}

QString Vtl15CdfMediaTcpIpOverGprsEdit::name() const
{
    return m_form.name->text();
}

void Vtl15CdfMediaTcpIpOverGprsEdit::slotTextChanged(const QString&)
{
    m_form.accept->setEnabled(m_form.isComplete());
}

void Vtl15CdfMediaTcpIpOverGprsEdit::setIpAddress(const QString& address)
{
    m_form.setIpAddress(address);
}

void Vtl15CdfMediaTcpIpOverGprsEdit::setPort(quint32 port)
{
    m_form.port->setText(QStringLiteral("%1").arg(port));
}

void Vtl15CdfMediaTcpIpOverGprsEdit::setName(const QString& name)
{
    m_form.name->setText(name);
}

} // namespace Vtl15
