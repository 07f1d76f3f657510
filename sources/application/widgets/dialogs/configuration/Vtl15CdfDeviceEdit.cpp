#include "Vtl15CdfDeviceEdit.h"

#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QToolButton>

namespace Vtl15 {

Vtl15CdfDeviceEdit::Vtl15CdfDeviceEdit(QWidget* parent)
    : Vtl15CwgWidget(parent)
{
    setObjectName(QStringLiteral("Vtl15CdfDeviceEdit"));
    m_form = buildDeviceFilterPanelForm(this, true, QStringLiteral("toolButton_Ok"));
    retranslate();
    connect(m_form.accept, &QToolButton::clicked, this, &Vtl15CdfDeviceEdit::slotAccept);
    connect(m_form.cancel, &QToolButton::clicked, this, &Vtl15CdfDeviceEdit::slotReject);
    connect(m_form.browse, &QToolButton::clicked, this, &Vtl15CdfDeviceEdit::slotSelectDevice);
    connect(m_form.path, &QLineEdit::textChanged, this, &Vtl15CdfDeviceEdit::slotTextChanged);
    m_form.accept->setEnabled(false);
}

void Vtl15CdfDeviceEdit::retranslate()
{
    setWindowTitle(tr("Edit device within the filter"));
    m_form.group->setTitle(tr("Edit device within the filter"));
    m_form.label->setText(tr("Device:"));
    m_form.accept->setText(tr("OK"));
    m_form.cancel->setText(tr("Cancel"));
}

void Vtl15CdfDeviceEdit::refresh() { }

QString Vtl15CdfDeviceEdit::device() const
{
    return m_form.path->text();
}

void Vtl15CdfDeviceEdit::setDevice(const QString& device)
{
    m_form.path->setText(device);
    slotTextChanged(device);
}

void Vtl15CdfDeviceEdit::slotSelectDevice()
{
    chooseDeviceFolder(this, tr("Select device"), m_form.path);
}

void Vtl15CdfDeviceEdit::slotTextChanged(const QString& rText)
{
    m_form.accept->setEnabled(!rText.isEmpty());
}

void Vtl15CdfDeviceEdit::slotAccept()
{
    emit signalAccept();
}

void Vtl15CdfDeviceEdit::slotReject()
{
    emit signalReject();
}

QAbstractButton* Vtl15CdfDeviceEdit::acceptButton() const
{
    return m_form.accept;
}

QAbstractButton* Vtl15CdfDeviceEdit::rejectButton() const
{
    return m_form.cancel;
}

} // namespace Vtl15
