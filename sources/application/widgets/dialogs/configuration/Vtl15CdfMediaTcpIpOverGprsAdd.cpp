#include "Vtl15CdfMediaTcpIpOverGprsAdd.h"

#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QToolButton>

namespace Vtl15 {

namespace {

constexpr int kWidthPx = 451;
constexpr int kHeightPx = 123;

} // namespace

Vtl15CdfMediaTcpIpOverGprsAdd::Vtl15CdfMediaTcpIpOverGprsAdd(QWidget* parent)
    : Vtl15CwgDialog(parent)
{
    setObjectName(QStringLiteral("Vtl15CdfMediaTcpIpOverGprsAdd"));
    resize(kWidthPx, kHeightPx);
    m_form = setUpGprsAddressForm(this, true, "toolButton_Ok");
    retranslate();
    for (QLineEdit* field :
         {m_form.octets[0], m_form.octets[1], m_form.octets[2], m_form.octets[3], m_form.port})
        connect(field, &QLineEdit::textChanged, this,
                &Vtl15CdfMediaTcpIpOverGprsAdd::slotTextChanged);
    m_form.accept->setEnabled(false);
    connect(m_form.accept, &QToolButton::clicked, this, &Vtl15CdfMediaTcpIpOverGprsAdd::slotAccept);
    connect(m_form.cancel, &QToolButton::clicked, this, &Vtl15CdfMediaTcpIpOverGprsAdd::slotReject);
}

void Vtl15CdfMediaTcpIpOverGprsAdd::retranslate()
{
    setWindowTitle(tr("Add IP address to GPS modem"));
    m_form.group->setTitle(windowTitle());
    m_form.ipLabel->setText(tr("IPv4:"));
    m_form.portLabel->setText(tr("Port:"));
    m_form.nameLabel->setText(tr("Name:"));
    m_form.accept->setText(tr("Add"));
    m_form.cancel->setText(tr("Cancel"));
}

void Vtl15CdfMediaTcpIpOverGprsAdd::slotAccept()
{
    accept();
}

void Vtl15CdfMediaTcpIpOverGprsAdd::slotReject()
{
    reject();
}

QString Vtl15CdfMediaTcpIpOverGprsAdd::ipAddress() const
{
    return m_form.ipAddress();
}

quint32 Vtl15CdfMediaTcpIpOverGprsAdd::port() const
{
    return m_form.port->text().toUInt();
}

QString Vtl15CdfMediaTcpIpOverGprsAdd::name() const
{
    return m_form.name->text();
}

void Vtl15CdfMediaTcpIpOverGprsAdd::slotTextChanged(const QString&)
{
    m_form.accept->setEnabled(m_form.isComplete());
}

} // namespace Vtl15
