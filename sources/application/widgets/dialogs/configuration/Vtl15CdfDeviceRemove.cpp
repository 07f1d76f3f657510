#include "Vtl15CdfDeviceRemove.h"

#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QToolButton>

namespace Vtl15 {

Vtl15CdfDeviceRemove::Vtl15CdfDeviceRemove(QWidget* parent)
    : Vtl15CwgWidget(parent)
{
    setObjectName(QStringLiteral("Vtl15CdfDeviceRemove"));
    m_form = buildDeviceFilterPanelForm(this, false, QStringLiteral("toolButton_Remove"));
    retranslate();
    connect(m_form.accept, &QToolButton::clicked, this, &Vtl15CdfDeviceRemove::slotAccept);
    connect(m_form.cancel, &QToolButton::clicked, this, &Vtl15CdfDeviceRemove::slotReject);
}

void Vtl15CdfDeviceRemove::retranslate()
{
    setWindowTitle(tr("Remove device from the filter"));
    m_form.group->setTitle(tr("Remove device from the filter"));
    m_form.label->setText(tr("Device:"));
    m_form.accept->setText(tr("Remove"));
    m_form.cancel->setText(tr("Cancel"));
}

void Vtl15CdfDeviceRemove::refresh() { }

QString Vtl15CdfDeviceRemove::device() const
{
    return m_form.path->text();
}

void Vtl15CdfDeviceRemove::setDevice(const QString& device)
{
    m_form.path->setText(device);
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
    return m_form.accept;
}

QAbstractButton* Vtl15CdfDeviceRemove::rejectButton() const
{
    return m_form.cancel;
}

} // namespace Vtl15
