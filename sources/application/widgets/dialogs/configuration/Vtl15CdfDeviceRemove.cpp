/*
 * Shows one path and asks for confirmation: the host fills the field with setDevice, and the two
 * buttons are passed on as signalAccept and signalReject. The remove button is not tied to the
 * text, so the host decides when there is something to remove.
 */
#include "Vtl15CdfDeviceRemove.h"

namespace Vtl15 {

Vtl15CdfDeviceRemove::Vtl15CdfDeviceRemove(QWidget* parent)
    : Vtl15CwgWidget(parent)
{
    m_ui.setupUi(this);
    connect(m_ui.toolButton_Remove, &QToolButton::clicked, this, &Vtl15CdfDeviceRemove::slotAccept);
    connect(m_ui.toolButton_Cancel, &QToolButton::clicked, this, &Vtl15CdfDeviceRemove::slotReject);
}

void Vtl15CdfDeviceRemove::retranslate()
{
    m_ui.retranslateUi(this);
}

void Vtl15CdfDeviceRemove::refresh() { }

QString Vtl15CdfDeviceRemove::device() const
{
    return m_ui.lineEdit->text();
}

void Vtl15CdfDeviceRemove::setDevice(const QString& device)
{
    // Works on a read-only field as well, since QLineEdit's read-only mode restricts the user's
    // editing and not setText.
    m_ui.lineEdit->setText(device);
}

void Vtl15CdfDeviceRemove::slotAccept()
{
    emit signalAccept();
}

void Vtl15CdfDeviceRemove::slotReject()
{
    emit signalReject();
}

QAbstractButton* Vtl15CdfDeviceRemove::acceptButton() const
{
    return m_ui.toolButton_Remove;
}

QAbstractButton* Vtl15CdfDeviceRemove::rejectButton() const
{
    return m_ui.toolButton_Cancel;
}

} // namespace Vtl15
