/*
 * Lets the user type or pick a path and reports the decision to its host by signal. Typed and
 * chosen paths both end in the line edit, whose textChanged drives the OK button through
 * slotTextChanged. The panel neither hides itself nor clears the field on accept or reject.
 */
#include "Vtl15CdfDeviceAdd.h"

#include "DeviceFolderChooser.h"

namespace Vtl15 {

Vtl15CdfDeviceAdd::Vtl15CdfDeviceAdd(QWidget* parent)
    : Vtl15CwgWidget(parent)
{
    m_ui.setupUi(this);
    connect(m_ui.toolButton_Ok, &QToolButton::clicked, this, &Vtl15CdfDeviceAdd::slotAccept);
    connect(m_ui.toolButton_Cancel, &QToolButton::clicked, this, &Vtl15CdfDeviceAdd::slotReject);
    connect(m_ui.toolButton, &QToolButton::clicked, this, &Vtl15CdfDeviceAdd::slotSelectDevice);
    connect(m_ui.lineEdit, &QLineEdit::textChanged, this, &Vtl15CdfDeviceAdd::slotTextChanged);
    // An untouched field emits no textChanged, so the button's first state has to be set by hand.
    m_ui.toolButton_Ok->setEnabled(false);
}

void Vtl15CdfDeviceAdd::retranslate()
{
    m_ui.retranslateUi(this);
}

void Vtl15CdfDeviceAdd::refresh() { }

QString Vtl15CdfDeviceAdd::device() const
{
    return m_ui.lineEdit->text();
}

void Vtl15CdfDeviceAdd::slotSelectDevice()
{
    // The chooser gets the field itself; a path that changes its text also updates OK through
    // textChanged.
    chooseDeviceFolder(this, tr("Select device"), m_ui.lineEdit);
}

void Vtl15CdfDeviceAdd::slotTextChanged(const QString& rText)
{
    m_ui.toolButton_Ok->setEnabled(!rText.isEmpty());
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
    return m_ui.toolButton_Ok;
}

QAbstractButton* Vtl15CdfDeviceAdd::rejectButton() const
{
    return m_ui.toolButton_Cancel;
}

} // namespace Vtl15
