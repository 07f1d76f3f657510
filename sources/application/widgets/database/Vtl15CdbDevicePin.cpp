/*
 * Collects a new PIN in two fields and judges it in two stages. Each edit enables OK once the
 * entries agree and have the model's length; the click then runs checkPin, which also tests the
 * form, before acceptance is signalled. Both stages look up the validator by the stored model
 * name, so setAnalyzerType has to come before the user's input. After acceptance the window
 * fetches the PIN with pin().
 */
#include "Vtl15CdbDevicePin.h"

#include "AnalyzerModelParts.h"
#include "Vtl15IcgAnalyzerValidator.h"

namespace Vtl15 {

Vtl15CdbDevicePin::Vtl15CdbDevicePin(QWidget* parent)
    : Vtl15CwgWidget(parent)
{
    m_ui.setupUi(this);
    setOffline(false);

    connect(m_ui.toolButton_Ok, &QToolButton::clicked, this, &Vtl15CdbDevicePin::slotChangePin);
    connect(m_ui.toolButton_Cancel, &QToolButton::clicked, this, &Vtl15CdbDevicePin::slotCancel);
    connect(m_ui.lineEdit_confirm, &QLineEdit::textChanged, this,
            &Vtl15CdbDevicePin::slotTextChanged);
    connect(m_ui.lineEdit_new_pin, &QLineEdit::textChanged, this,
            &Vtl15CdbDevicePin::slotTextChanged);
}

void Vtl15CdbDevicePin::retranslate()
{
    m_ui.retranslateUi(this);
}

// Rebuilds the whole title on each call, so switching back and forth never piles up suffixes.
void Vtl15CdbDevicePin::setOffline(bool offline)
{
    QString title = tr("Change device  PIN code");
    if (offline)
        title += QLatin1Char(' ') + tr("(offline)");
    m_ui.groupBox->setTitle(title);
}

void Vtl15CdbDevicePin::clear()
{
    m_ui.lineEdit_new_pin->setFocus(Qt::OtherFocusReason);
    m_ui.lineEdit_new_pin->clear();
    m_ui.lineEdit_confirm->clear();
    m_ui.label_status->clear();
    // Comes last because emptying the fields runs slotTextChanged, which sets the button's state
    // itself.
    m_ui.toolButton_Ok->setEnabled(false);
}

QString Vtl15CdbDevicePin::pin() const
{
    return m_ui.lineEdit_new_pin->text();
}

void Vtl15CdbDevicePin::slotTextChanged()
{
    m_ui.label_status->clear();
    const Vtl15IcgAnalyzerValidator* validator = modelValidator(m_analyzerType);
    // With a PIN length of 4, "1234" twice enables OK, while "1234" and "123" or "123" twice do
    // not. An unknown model keeps it disabled.
    m_ui.toolButton_Ok->setEnabled(
        validator && m_ui.lineEdit_new_pin->text() == m_ui.lineEdit_confirm->text()
        && m_ui.lineEdit_confirm->text().size() == validator->pinLength());
}

bool Vtl15CdbDevicePin::checkPin()
{
    if (m_ui.lineEdit_new_pin->text() != m_ui.lineEdit_confirm->text()) {
        // The message is set after clear, since clear and the text changes it causes erase the
        // status.
        clear();
        m_ui.label_status->setText(tr("PINs are not the same."));
        return false;
    }
    const Vtl15IcgAnalyzerValidator* validator = modelValidator(m_analyzerType);
    // With no validator for the model the PIN is refused and the fields stay as typed.
    if (!validator)
        return false;
    if (!validator->isPinValid(m_ui.lineEdit_confirm->text())) {
        clear();
        m_ui.label_status->setText(tr("Invalid PIN format"));
        return false;
    }
    return true;
}

void Vtl15CdbDevicePin::slotChangePin(bool)
{
    if (checkPin())
        emit signalAccept();
}

void Vtl15CdbDevicePin::slotCancel(bool)
{
    emit signalReject();
}

} // namespace Vtl15
