#include "Vtl15CdbGsmPin.h"

#include "DatabasePageForms.h"

#include <QtCore/QRegExp>
#include <QtGui/QPixmap>
#include <QtGui/QRegExpValidator>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QToolButton>

namespace Vtl15 {

namespace {

constexpr int kFieldWidthPx = 250;
constexpr int kPinLength = 4;

QLineEdit* pinField(QWidget* parent, const char* name)
{
    auto* field = new QLineEdit(parent);
    field->setObjectName(QLatin1String(name));
    field->setEchoMode(QLineEdit::Password);
    return field;
}

QLabel* formLabel(QWidget* parent, const char* name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    return label;
}

} // namespace

Vtl15CdbGsmPin::Vtl15CdbGsmPin(QWidget* parent)
    : Vtl15CwgWidget(parent)
{
    m_validator =
        new QRegExpValidator(QRegExp(QStringLiteral("^\\d{4}$"), Qt::CaseSensitive), this);
    setObjectName(QStringLiteral("Vtl15CdbGsmPin"));
    auto* outer = new QGridLayout(this);
    outer->setObjectName(QStringLiteral("gridLayout"));
    m_group = new QGroupBox(this);
    m_group->setObjectName(QStringLiteral("groupBox_7"));
    outer->addWidget(m_group, 0, 0);
    auto* grid = new QGridLayout(m_group);
    grid->setObjectName(QStringLiteral("gridLayout_2"));
    m_oldLabel = formLabel(m_group, "label_15");
    grid->addWidget(m_oldLabel, 0, 0);
    m_old = pinField(m_group, "lineEdit_note_5");
    m_old->setMinimumWidth(kFieldWidthPx);
    grid->addWidget(m_old, 0, 1);
    m_newLabel = formLabel(m_group, "label_16");
    grid->addWidget(m_newLabel, 1, 0);
    m_new = pinField(m_group, "lineEdit_note_4");
    grid->addWidget(m_new, 1, 1);
    m_confirmLabel = formLabel(m_group, "label_17");
    grid->addWidget(m_confirmLabel, 2, 0);
    m_confirm = pinField(m_group, "lineEdit_note_3");
    grid->addWidget(m_confirm, 2, 1);
    QLabel* picture = formLabel(m_group, "label_22");
    picture->setPixmap(
        QPixmap(QStringLiteral(":/pixmaps/dialogs/generals/graphs/graph_change_GSM_PIN_code.png")));
    picture->setScaledContents(false);
    grid->addWidget(picture, 0, 2, 3, 1);
    m_status = formLabel(m_group, "label_status");
    grid->addWidget(m_status, 3, 0, 1, 3);
    const ConfirmRow buttons =
        confirmRow(this, QStringLiteral("horizontalLayout"), QStringLiteral("toolButton_Ok"),
                   QStringLiteral("toolButton_Cancel"), kWideButtonPx);
    m_ok = buttons.confirm;
    m_cancel = buttons.cancel;
    outer->addLayout(buttons.layout, 1, 0);
    retranslate();

    connect(m_ok, &QToolButton::clicked, this, &Vtl15CdbGsmPin::slotChangePin);
    connect(m_cancel, &QToolButton::clicked, this, &Vtl15CdbGsmPin::slotCancel);
    for (QLineEdit* field : {m_old, m_new, m_confirm}) {
        connect(field, &QLineEdit::textChanged, this, &Vtl15CdbGsmPin::slotTextChanged);
        field->setValidator(m_validator);
    }
}

void Vtl15CdbGsmPin::retranslate()
{
    m_group->setTitle(tr("Change GSM PIN code"));
    m_oldLabel->setText(tr("Old PIN code:"));
    m_newLabel->setText(tr("New PIN code"));
    m_confirmLabel->setText(tr("Confirm PIN code"));
    m_ok->setText(tr("OK"));
    m_cancel->setText(tr("Cancel"));
}

void Vtl15CdbGsmPin::clear()
{
    m_old->setFocus(Qt::OtherFocusReason);
    m_old->clear();
    m_new->clear();
    m_confirm->clear();
    m_status->clear();
    m_ok->setEnabled(false);
}

QString Vtl15CdbGsmPin::oldPin() const
{
    return m_old->text();
}

QString Vtl15CdbGsmPin::newPin() const
{
    return m_new->text();
}

void Vtl15CdbGsmPin::slotTextChanged()
{
    m_status->clear();
    // A new PIN must have the four digits as well: an empty pair would agree and clear the
    // card's PIN.
    m_ok->setEnabled(m_new->text() == m_confirm->text() && m_old->text().size() == kPinLength
                     && m_new->text().size() == kPinLength);
}

bool Vtl15CdbGsmPin::checkPins()
{
    if (m_new->text() != m_confirm->text()) {
        clear();
        m_status->setText(QStringLiteral("New pins do not match!"));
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
    m_confirm->clear();
    m_new->clear();
    m_old->clear();
    Vtl15CwgWidget::showEvent(event);
}

} // namespace Vtl15
