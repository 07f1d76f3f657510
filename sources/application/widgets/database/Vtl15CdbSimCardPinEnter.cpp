/*
 * Adds the PIN row in code to the generated form and keeps OK enabled only while the field holds
 * an acceptable code. Every text change runs slotUpdateContents, and each show starts from an
 * empty field. A receiver of signalAccept reads pin() in its slot or later, up to the next show.
 */
#include "Vtl15CdbSimCardPinEnter.h"

#include "SimCardCodeForm.h"

#include <QtCore/QRegExp>
#include <QtGui/QRegExpValidator>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

namespace Vtl15 {

Vtl15CdbSimCardPinEnter::Vtl15CdbSimCardPinEnter(QWidget* parent)
    : Vtl15CwgDialog(parent)
    , m_validator(std::make_unique<QRegExpValidator>(
          QRegExp(QStringLiteral("\\d{4,8}"), Qt::CaseSensitive), nullptr))
{
    // Comes first, because the row below is built into the group box and layout that setupUi
    // creates.
    m_ui.setupUi(this);
    m_pin = addSimCardCodeRow(m_ui.groupBox_7, m_ui.gridLayout, "label_pin", "le_pin", &m_pinLabel);
    retranslate();
    setModal(false);

    connect(m_ui.toolButton_Ok, &QToolButton::clicked, this,
            &Vtl15CdbSimCardPinEnter::signalAccept);
    connect(m_ui.toolButton_Ok, &QToolButton::clicked, this, &QDialog::close);
    connect(m_ui.toolButton_Cancel, &QToolButton::clicked, this,
            &Vtl15CdbSimCardPinEnter::signalReject);
    connect(m_ui.toolButton_Cancel, &QToolButton::clicked, this, &QDialog::close);
    connect(m_pin, &QLineEdit::textChanged, this, &Vtl15CdbSimCardPinEnter::slotUpdateContents);
    m_pin->setValidator(m_validator.get());
}

// Members are destroyed before ~QWidget deletes the child widgets, so m_pin outlives m_validator.
Vtl15CdbSimCardPinEnter::~Vtl15CdbSimCardPinEnter()
{
    // The field forgets the validator before the validator goes.
    m_pin->setValidator(nullptr);
}

void Vtl15CdbSimCardPinEnter::retranslate()
{
    m_ui.retranslateUi(this);
    m_pinLabel->setText(tr("PIN:"));
}

QString Vtl15CdbSimCardPinEnter::pin() const
{
    return m_pin->text();
}

void Vtl15CdbSimCardPinEnter::slotUpdateContents()
{
    m_ui.toolButton_Ok->setEnabled(isCodeAcceptable(m_pin));
}

void Vtl15CdbSimCardPinEnter::showEvent(QShowEvent* event)
{
    // clear() emits no textChanged when the field is already empty, as on the first show, so the
    // state of OK is set explicitly afterwards.
    m_pin->clear();
    slotUpdateContents();
    Vtl15CwgDialog::showEvent(event);
}

} // namespace Vtl15
