#include "GprsAddressDialog.h"

#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QToolButton>

namespace Vtl15 {

namespace {

constexpr int kWidthPx = 451;
constexpr int kHeightPx = 123;

} // namespace

GprsAddressDialog::GprsAddressDialog(const QString& objectName, QWidget* parent)
    : Vtl15CwgDialog(parent)
{
    setObjectName(objectName);
    resize(kWidthPx, kHeightPx);
    m_form = setUpGprsAddressForm(this, true, "toolButton_Ok");
    for (QLineEdit* field :
         {m_form.octets[0], m_form.octets[1], m_form.octets[2], m_form.octets[3], m_form.port})
        connect(field, &QLineEdit::textChanged, this, &GprsAddressDialog::slotTextChanged);
    m_form.accept->setEnabled(false);
    connect(m_form.accept, &QToolButton::clicked, this, &GprsAddressDialog::slotAccept);
    connect(m_form.cancel, &QToolButton::clicked, this, &GprsAddressDialog::slotReject);
}

void GprsAddressDialog::retranslateForm(const QString& title, const QString& acceptText)
{
    setWindowTitle(title);
    m_form.group->setTitle(title);
    m_form.ipLabel->setText(tr("IPv4:"));
    m_form.portLabel->setText(tr("Port:"));
    m_form.nameLabel->setText(tr("Name:"));
    m_form.accept->setText(acceptText);
    m_form.cancel->setText(tr("Cancel"));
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

quint32 GprsAddressDialog::port() const
{
    return m_form.port->text().toUInt();
}

QString GprsAddressDialog::name() const
{
    return m_form.name->text();
}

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
