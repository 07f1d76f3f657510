/*
 * Collects a PUK and a PIN in two rows added in code to the generated form. An edit in either
 * field checks both again, and OK is enabled only while both are acceptable. The codes stay
 * readable through puk() and pin() after the dialog closes, until the next show empties them.
 */
#include "Vtl15CdbSimCardUnlock.h"

#include "SimCardCodeForm.h"

#include <QtCore/QRegExp>
#include <QtGui/QRegExpValidator>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

namespace Vtl15 {

Vtl15CdbSimCardUnlock::Vtl15CdbSimCardUnlock(QWidget* parent)
    : Vtl15CwgDialog(parent)
    , m_validator(std::make_unique<QRegExpValidator>(
          QRegExp(QStringLiteral("\\d{4,8}"), Qt::CaseSensitive), nullptr))
{
    m_ui.setupUi(this);
    m_puk = addSimCardCodeRow(m_ui.groupBox_7, m_ui.gridLayout, "label_puk", "le_puk", &m_pukLabel);
    m_pin = addSimCardCodeRow(m_ui.groupBox_7, m_ui.gridLayout, "label_pin", "le_pin", &m_pinLabel);
    // Follows the two rows, because it writes to the labels they return.
    retranslate();
    setModal(false);

    // Slots run in the order they were connected, so receivers connected directly get signalAccept
    // before the dialog closes.
    connect(m_ui.toolButton_Ok, &QToolButton::clicked, this, &Vtl15CdbSimCardUnlock::signalAccept);
    connect(m_ui.toolButton_Ok, &QToolButton::clicked, this, &QDialog::close);
    connect(m_ui.toolButton_Cancel, &QToolButton::clicked, this,
            &Vtl15CdbSimCardUnlock::signalReject);
    connect(m_ui.toolButton_Cancel, &QToolButton::clicked, this, &QDialog::close);
    // A line edit does not take ownership of its validator, so both fields can share the one held
    // by m_validator.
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
    m_ui.retranslateUi(this);
    m_pukLabel->setText(tr("PUK:"));
    m_pinLabel->setText(tr("PIN:"));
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
    m_ui.toolButton_Ok->setEnabled(isCodeAcceptable(m_puk) && isCodeAcceptable(m_pin));
}

void Vtl15CdbSimCardUnlock::showEvent(QShowEvent* event)
{
    // The explicit slotUpdateContents below covers fields that were already empty, whose clear()
    // emits no textChanged.
    m_puk->clear();
    m_pin->clear();
    slotUpdateContents();
    Vtl15CwgDialog::showEvent(event);
}

} // namespace Vtl15
