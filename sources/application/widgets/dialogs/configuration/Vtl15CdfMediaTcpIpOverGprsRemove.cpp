/*
 * Shows the entry about to be removed and reports only the user's answer through the dialog
 * result; the caller does the removal. The constructor gathers the form's widgets in m_form,
 * through which the setters fill the fields.
 */
#include "Vtl15CdfMediaTcpIpOverGprsRemove.h"

#include <QtWidgets/QLineEdit>

namespace Vtl15 {

Vtl15CdfMediaTcpIpOverGprsRemove::Vtl15CdfMediaTcpIpOverGprsRemove(QWidget* parent)
    : Vtl15CwgDialog(parent)
{
    m_ui.setupUi(this);
    // Must follow setupUi, which creates the widgets, and precede the connections, which use the
    // gathered buttons.
    m_form = gprsAddressFieldsOf(m_ui, m_ui.toolButton_Remove);
    connect(m_form.accept, &QToolButton::clicked, this,
            &Vtl15CdfMediaTcpIpOverGprsRemove::slotAccept);
    connect(m_form.cancel, &QToolButton::clicked, this,
            &Vtl15CdfMediaTcpIpOverGprsRemove::slotReject);
}

void Vtl15CdfMediaTcpIpOverGprsRemove::retranslate()
{
    m_ui.retranslateUi(this);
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
