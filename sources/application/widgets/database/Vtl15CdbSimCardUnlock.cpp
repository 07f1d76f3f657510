#include "Vtl15CdbSimCardUnlock.h"

#include "SimCardCodeForm.h"

#include <QtCore/QRegExp>
#include <QtGui/QRegExpValidator>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QToolButton>

namespace Vtl15 {

Vtl15CdbSimCardUnlock::Vtl15CdbSimCardUnlock(QWidget* parent)
    : Vtl15CwgDialog(parent)
    , m_validator(std::make_unique<QRegExpValidator>(
          QRegExp(QStringLiteral("\\d{4,8}"), Qt::CaseSensitive), nullptr))
{
    setObjectName(QStringLiteral("Vtl15CdbSimCardUnlock"));
    resize(467, 300);
    setWindowTitle(QStringLiteral("Unlock SIM Card"));
    const SimCardCodeForm form = buildSimCardCodeForm(this);
    m_group = form.group;
    m_ok = form.ok;
    m_cancel = form.cancel;
    m_puk = addSimCardCodeRow(form, "label_puk", "le_puk", &m_pukLabel);
    m_pin = addSimCardCodeRow(form, "label_pin", "le_pin", &m_pinLabel);
    retranslate();
    setModal(false);

    connect(m_ok, &QToolButton::clicked, this, &Vtl15CdbSimCardUnlock::signalAccept);
    connect(m_ok, &QToolButton::clicked, this, &QDialog::close);
    connect(m_cancel, &QToolButton::clicked, this, &Vtl15CdbSimCardUnlock::signalReject);
    connect(m_cancel, &QToolButton::clicked, this, &QDialog::close);
    for (QLineEdit* field : {m_puk, m_pin}) {
        connect(field, &QLineEdit::textChanged, this, &Vtl15CdbSimCardUnlock::slotUpdateContents);
        field->setValidator(m_validator.get());
    }
}

Vtl15CdbSimCardUnlock::~Vtl15CdbSimCardUnlock()
{
    // The fields forget the validator before the validator goes.
    m_puk->setValidator(nullptr);
    m_pin->setValidator(nullptr);
}

void Vtl15CdbSimCardUnlock::retranslate()
{
    m_group->setTitle(tr("Unlock SIM Card"));
    m_pukLabel->setText(tr("PUK:"));
    m_pinLabel->setText(tr("PIN:"));
    m_ok->setText(tr("OK"));
    m_cancel->setText(tr("Cancel"));
}

QString Vtl15CdbSimCardUnlock::puk() const
{
    return m_puk->text();
}

QString Vtl15CdbSimCardUnlock::pin() const
{
    return m_pin->text();
}

void Vtl15CdbSimCardUnlock::slotUpdateContents()
{
    m_ok->setEnabled(isCodeAcceptable(m_puk) && isCodeAcceptable(m_pin));
}

void Vtl15CdbSimCardUnlock::showEvent(QShowEvent* event)
{
    m_puk->clear();
    m_pin->clear();
    slotUpdateContents();
    Vtl15CwgDialog::showEvent(event);
}

} // namespace Vtl15
