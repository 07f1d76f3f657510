/*
 * Connects the fields and buttons of a form built by a derived dialog and passes values to and
 * from it. The derived class must call takeForm before any getter or setter, since these go
 * through the form's pointers.
 */
#include "GprsAddressDialog.h"

#include <QtWidgets/QLineEdit>
#include <QtWidgets/QToolButton>

namespace Vtl15 {

GprsAddressDialog::GprsAddressDialog(QWidget* parent)
    : Vtl15CwgDialog(parent)
{
}

// Call it once per dialog: a second call would connect the same signals again.
void GprsAddressDialog::takeForm(const GprsAddressForm& form)
{
    m_form = form;
    m_form.addValidators();
    for (QLineEdit* field :
         {m_form.octets[0], m_form.octets[1], m_form.octets[2], m_form.octets[3], m_form.port})
        connect(field, &QLineEdit::textChanged, this, &GprsAddressDialog::slotTextChanged);
    connect(m_form.accept, &QToolButton::clicked, this, &GprsAddressDialog::slotAccept);
    connect(m_form.cancel, &QToolButton::clicked, this, &GprsAddressDialog::slotReject);
}

void GprsAddressDialog::slotAccept()
{
    accept();
}

void GprsAddressDialog::slotReject()
{
    reject();
}

QString GprsAddressDialog::ipAddress() const
{
    return m_form.ipAddress();
}

// Text that is empty or not a number reads as 0.
quint32 GprsAddressDialog::port() const
{
    return m_form.port->text().toUInt();
}

QString GprsAddressDialog::name() const
{
    return m_form.name->text();
}

// Runs only on a text change, including one made by the setters; until then the accept button
// keeps the state the form gave it.
void GprsAddressDialog::slotTextChanged(const QString&)
{
    m_form.accept->setEnabled(m_form.isComplete());
}

void GprsAddressDialog::setIpAddress(const QString& address)
{
    m_form.setIpAddress(address);
}

void GprsAddressDialog::setPort(quint32 port)
{
    m_form.port->setText(QStringLiteral("%1").arg(port));
}

void GprsAddressDialog::setName(const QString& name)
{
    m_form.name->setText(name);
}

} // namespace Vtl15
