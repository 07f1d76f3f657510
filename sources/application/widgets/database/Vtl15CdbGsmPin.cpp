/*
 * Collects the old PIN and the new one typed twice, and offers OK once the entries are complete
 * and agree. Text changes run through slotTextChanged(), which sets the button, and
 * slotChangePin() compares the new pair again before it signals acceptance. The host has to read
 * oldPin() and newPin() before the page is next shown, since showing it empties the fields.
 */
#include "Vtl15CdbGsmPin.h"

#include <QtCore/QRegExp>
#include <QtGui/QRegExpValidator>

namespace Vtl15 {

namespace {

constexpr int kPinLength = 4;

} // namespace

Vtl15CdbGsmPin::Vtl15CdbGsmPin(QWidget* parent)
    : Vtl15CwgWidget(parent)
{
    m_validator =
        new QRegExpValidator(QRegExp(QStringLiteral("^\\d{4}$"), Qt::CaseSensitive), this);
    m_ui.setupUi(this);

    connect(m_ui.toolButton_Ok, &QToolButton::clicked, this, &Vtl15CdbGsmPin::slotChangePin);
    connect(m_ui.toolButton_Cancel, &QToolButton::clicked, this, &Vtl15CdbGsmPin::slotCancel);
    // In this order the fields are the old PIN, the new PIN and its confirmation.
    for (QLineEdit* field : {m_ui.lineEdit_note_5, m_ui.lineEdit_note_4, m_ui.lineEdit_note_3}) {
        connect(field, &QLineEdit::textChanged, this, &Vtl15CdbGsmPin::slotTextChanged);
        field->setValidator(m_validator);
    }
}

void Vtl15CdbGsmPin::retranslate()
{
    m_ui.retranslateUi(this);
}

void Vtl15CdbGsmPin::clear()
{
    m_ui.lineEdit_note_5->setFocus(Qt::OtherFocusReason);
    m_ui.lineEdit_note_5->clear();
    m_ui.lineEdit_note_4->clear();
    m_ui.lineEdit_note_3->clear();
    m_ui.label_status->clear();
    // Set explicitly, because clearing fields that are already empty emits no textChanged and so
    // would not reach slotTextChanged().
    m_ui.toolButton_Ok->setEnabled(false);
}

QString Vtl15CdbGsmPin::oldPin() const
{
    return m_ui.lineEdit_note_5->text();
}

QString Vtl15CdbGsmPin::newPin() const
{
    return m_ui.lineEdit_note_4->text();
}

void Vtl15CdbGsmPin::slotTextChanged()
{
    m_ui.label_status->clear();
    // A new PIN must have the four digits as well: an empty pair would agree and clear the
    // card's PIN.
    m_ui.toolButton_Ok->setEnabled(m_ui.lineEdit_note_4->text() == m_ui.lineEdit_note_3->text()
                                   && m_ui.lineEdit_note_5->text().size() == kPinLength
                                   && m_ui.lineEdit_note_4->text().size() == kPinLength);
}

bool Vtl15CdbGsmPin::checkPins()
{
    if (m_ui.lineEdit_note_4->text() != m_ui.lineEdit_note_3->text()) {
        // The fields are emptied before the message is set: clearing them emits textChanged, and
        // slotTextChanged() wipes the status, so a message set first would vanish.
        clear();
        m_ui.label_status->setText(QStringLiteral("New pins do not match!"));
        return false;
    }
    return true;
}

void Vtl15CdbGsmPin::slotChangePin(bool)
{
    if (checkPins())
        emit signalAccept();
}

void Vtl15CdbGsmPin::slotCancel(bool)
{
    emit signalReject();
}

void Vtl15CdbGsmPin::showEvent(QShowEvent* event)
{
    m_ui.lineEdit_note_3->clear();
    m_ui.lineEdit_note_4->clear();
    m_ui.lineEdit_note_5->clear();
    Vtl15CwgWidget::showEvent(event);
}

} // namespace Vtl15
