#include "Vtl15CdfDeviceAdd.h"

#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QToolButton>

namespace Vtl15 {

Vtl15CdfDeviceAdd::Vtl15CdfDeviceAdd(QWidget* parent)
    : Vtl15CwgWidget(parent)
{
    setObjectName(QStringLiteral("Vtl15CdfDeviceAdd"));
    m_form = buildDeviceFilterPanelForm(this, true, QStringLiteral("toolButton_Ok"));
    retranslate();
    connect(m_form.accept, &QToolButton::clicked, this, &Vtl15CdfDeviceAdd::slotAccept);
    connect(m_form.cancel, &QToolButton::clicked, this, &Vtl15CdfDeviceAdd::slotReject);
    connect(m_form.browse, &QToolButton::clicked, this, &Vtl15CdfDeviceAdd::slotSelectDevice);
    connect(m_form.path, &QLineEdit::textChanged, this, &Vtl15CdfDeviceAdd::slotTextChanged);
    m_form.accept->setEnabled(false);
}

void Vtl15CdfDeviceAdd::retranslate()
{
    setWindowTitle(tr("Add device to the filter"));
    m_form.group->setTitle(tr("Add device to the filter"));
    m_form.label->setText(tr("Device:"));
    m_form.accept->setText(tr("Add"));
    m_form.cancel->setText(tr("Cancel"));
}

void Vtl15CdfDeviceAdd::refresh() { }

QString Vtl15CdfDeviceAdd::device() const
{
    return m_form.path->text();
}

void Vtl15CdfDeviceAdd::slotSelectDevice()
{
    chooseDeviceFolder(this, tr("Select device"), m_form.path);
}

void Vtl15CdfDeviceAdd::slotTextChanged(const QString& rText)
{
    m_form.accept->setEnabled(!rText.isEmpty());
}

void Vtl15CdfDeviceAdd::slotAccept()
{
    emit signalAccept();
}

void Vtl15CdfDeviceAdd::slotReject()
{
    emit signalReject();
}

QAbstractButton* Vtl15CdfDeviceAdd::acceptButton() const
{
    return m_form.accept;
}

QAbstractButton* Vtl15CdfDeviceAdd::rejectButton() const
{
    return m_form.cancel;
}

} // namespace Vtl15
