#include "Vtl15CdfMediaTcpIpOverGprsRemove.h"

#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QToolButton>

namespace Vtl15 {

namespace {

constexpr int kWidthPx = 427;
constexpr int kHeightPx = 128;

} // namespace

Vtl15CdfMediaTcpIpOverGprsRemove::Vtl15CdfMediaTcpIpOverGprsRemove(QWidget* parent)
    : Vtl15CwgDialog(parent)
{
    setObjectName(QStringLiteral("Vtl15CdfMediaTcpIpOverGprsRemove"));
    resize(kWidthPx, kHeightPx);
    m_form = setUpGprsAddressForm(this, false, "toolButton_Remove");
    retranslate();
    connect(m_form.accept, &QToolButton::clicked, this,
            &Vtl15CdfMediaTcpIpOverGprsRemove::slotAccept);
    connect(m_form.cancel, &QToolButton::clicked, this,
            &Vtl15CdfMediaTcpIpOverGprsRemove::slotReject);
}

void Vtl15CdfMediaTcpIpOverGprsRemove::retranslate()
{
    setWindowTitle(tr("Remove IP address to GPS modem"));
    m_form.group->setTitle(windowTitle());
    m_form.ipLabel->setText(tr("IPv4:"));
    m_form.portLabel->setText(tr("Port:"));
    m_form.nameLabel->setText(tr("Name:"));
    m_form.accept->setText(tr("Remove"));
    m_form.cancel->setText(tr("Cancel"));
}

void Vtl15CdfMediaTcpIpOverGprsRemove::slotAccept()
{
    accept();
}

void Vtl15CdfMediaTcpIpOverGprsRemove::slotReject()
{
    reject();
}

void Vtl15CdfMediaTcpIpOverGprsRemove::setIpAddress(const QString& address)
{
    m_form.setIpAddress(address);
}

void Vtl15CdfMediaTcpIpOverGprsRemove::setPort(quint32 port)
{
    m_form.port->setText(QStringLiteral("%1").arg(port));
}

void Vtl15CdfMediaTcpIpOverGprsRemove::setName(const QString& name)
{
    m_form.name->setText(name);
}

} // namespace Vtl15
