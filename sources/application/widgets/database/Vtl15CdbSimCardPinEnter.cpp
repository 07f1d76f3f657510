#include "Vtl15CdbSimCardPinEnter.h"

#include "SimCardCodeForm.h"

#include <QtCore/QRegExp>
#include <QtGui/QRegExpValidator>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QToolButton>

namespace Vtl15 {

Vtl15CdbSimCardPinEnter::Vtl15CdbSimCardPinEnter(QWidget* parent)
    : Vtl15CwgDialog(parent)
    , m_validator(std::make_unique<QRegExpValidator>(
          QRegExp(QStringLiteral("\\d{4,8}"), Qt::CaseSensitive), nullptr))
{
    setObjectName(QStringLiteral("Vtl15CdbSimCardPinEnter"));
    resize(533, 321);
    setWindowTitle(QStringLiteral("Enter SIM Card PIN"));
    const SimCardCodeForm form = buildSimCardCodeForm(this);
    m_group = form.group;
    m_ok = form.ok;
    m_cancel = form.cancel;
    m_pin = addSimCardCodeRow(form, "label_pin", "le_pin", &m_pinLabel);
    retranslate();
    setModal(false);

    connect(m_ok, &QToolButton::clicked, this, &Vtl15CdbSimCardPinEnter::signalAccept);
    connect(m_ok, &QToolButton::clicked, this, &QDialog::close);
    connect(m_cancel, &QToolButton::clicked, this, &Vtl15CdbSimCardPinEnter::signalReject);
    connect(m_cancel, &QToolButton::clicked, this, &QDialog::close);
    connect(m_pin, &QLineEdit::textChanged, this, &Vtl15CdbSimCardPinEnter::slotUpdateContents);
    m_pin->setValidator(m_validator.get());
}

Vtl15CdbSimCardPinEnter::~Vtl15CdbSimCardPinEnter()
{
    // The field forgets the validator before the validator goes.
    m_pin->setValidator(nullptr);
}

void Vtl15CdbSimCardPinEnter::retranslate()
{
    m_group->setTitle(tr("Enter SIM Card PIN"));
    m_pinLabel->setText(tr("PIN:"));
    m_ok->setText(tr("OK"));
    m_cancel->setText(tr("Cancel"));
}

QString Vtl15CdbSimCardPinEnter::pin() const
{
    return m_pin->text();
}

void Vtl15CdbSimCardPinEnter::slotUpdateContents()
{
    m_ok->setEnabled(isCodeAcceptable(m_pin));
}

void Vtl15CdbSimCardPinEnter::showEvent(QShowEvent* event)
{
    m_pin->clear();
    slotUpdateContents();
    Vtl15CwgDialog::showEvent(event);
}

} // namespace Vtl15
