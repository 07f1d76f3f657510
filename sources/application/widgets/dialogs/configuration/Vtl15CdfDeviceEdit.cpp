/*
 * Lets the user change a path that the host puts in with setDevice and reads back with device().
 * Typing, choosing and filling all pass through slotTextChanged, which keeps the OK button in step
 * with the field. Accept and reject only emit signals; the field keeps its text after either.
 */
#include "Vtl15CdfDeviceEdit.h"

#include "DeviceFolderChooser.h"

namespace Vtl15 {

Vtl15CdfDeviceEdit::Vtl15CdfDeviceEdit(QWidget* parent)
    : Vtl15CwgWidget(parent)
{
    m_ui.setupUi(this);
    connect(m_ui.toolButton_Ok, &QToolButton::clicked, this, &Vtl15CdfDeviceEdit::slotAccept);
    connect(m_ui.toolButton_Cancel, &QToolButton::clicked, this, &Vtl15CdfDeviceEdit::slotReject);
    connect(m_ui.toolButton, &QToolButton::clicked, this, &Vtl15CdfDeviceEdit::slotSelectDevice);
    connect(m_ui.lineEdit, &QLineEdit::textChanged, this, &Vtl15CdfDeviceEdit::slotTextChanged);
    m_ui.toolButton_Ok->setEnabled(false);
}

void Vtl15CdfDeviceEdit::retranslate()
{
    m_ui.retranslateUi(this);
}

void Vtl15CdfDeviceEdit::refresh() { }

QString Vtl15CdfDeviceEdit::device() const
{
    return m_ui.lineEdit->text();
}

void Vtl15CdfDeviceEdit::setDevice(const QString& device)
{
    m_ui.lineEdit->setText(device);
    // QLineEdit emits textChanged only when the text differs, so the direct call sets OK in the
    // remaining case too: an empty device put into an already empty field still leaves OK
    // disabled.
    slotTextChanged(device);
}

void Vtl15CdfDeviceEdit::slotSelectDevice()
{
    chooseDeviceFolder(this, tr("Select device"), m_ui.lineEdit);
}

void Vtl15CdfDeviceEdit::slotTextChanged(const QString& rText)
{
    m_ui.toolButton_Ok->setEnabled(!rText.isEmpty());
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
    return m_ui.toolButton_Ok;
}

QAbstractButton* Vtl15CdfDeviceEdit::rejectButton() const
{
    return m_ui.toolButton_Cancel;
}

} // namespace Vtl15
