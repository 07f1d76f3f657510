#include "Vtl15CdbDevicePin.h"

#include "AnalyzerModelParts.h"
#include "DatabasePageForms.h"
#include "Vtl15IcgAnalyzerValidator.h"

#include <QtGui/QPixmap>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QToolButton>

namespace Vtl15 {

namespace {

} // namespace

Vtl15CdbDevicePin::Vtl15CdbDevicePin(QWidget* parent)
    : Vtl15CwgWidget(parent)
{
    setObjectName(QStringLiteral("Vtl15CdbDevicePin"));
    auto* outer = new QGridLayout(this);
    outer->setObjectName(QStringLiteral("gridLayout"));
    m_group = new QGroupBox(this);
    m_group->setObjectName(QStringLiteral("groupBox"));
    outer->addWidget(m_group, 0, 0);
    auto* grid = new QGridLayout(m_group);
    grid->setObjectName(QStringLiteral("gridLayout_2"));
    m_newLabel = new QLabel(m_group);
    m_newLabel->setObjectName(QStringLiteral("label"));
    grid->addWidget(m_newLabel, 0, 0);
    m_newPin = new QLineEdit(m_group);
    m_newPin->setObjectName(QStringLiteral("lineEdit_new_pin"));
    m_newPin->setEchoMode(QLineEdit::Password);
    grid->addWidget(m_newPin, 0, 1);
    m_confirmLabel = new QLabel(m_group);
    m_confirmLabel->setObjectName(QStringLiteral("label_2"));
    grid->addWidget(m_confirmLabel, 1, 0);
    m_confirm = new QLineEdit(m_group);
    m_confirm->setObjectName(QStringLiteral("lineEdit_confirm"));
    m_confirm->setEchoMode(QLineEdit::Password);
    grid->addWidget(m_confirm, 1, 1);
    auto* picture = new QLabel(m_group);
    picture->setObjectName(QStringLiteral("label_3"));
    picture->setPixmap(
        QPixmap(QStringLiteral(":/pixmaps/dialogs/generals/graphs/graph_change_PIN_code.png")));
    picture->setScaledContents(false);
    grid->addWidget(picture, 0, 2, 2, 1);
    m_status = new QLabel(m_group);
    m_status->setObjectName(QStringLiteral("label_status"));
    grid->addWidget(m_status, 2, 0, 1, 3);
    const ConfirmRow buttons =
        confirmRow(this, QStringLiteral("horizontalLayout"), QStringLiteral("toolButton_Ok"),
                   QStringLiteral("toolButton_Cancel"), kWideButtonPx);
    m_ok = buttons.confirm;
    m_cancel = buttons.cancel;
    outer->addLayout(buttons.layout, 1, 0);
    setTabOrder(m_newPin, m_confirm);
    setTabOrder(m_confirm, m_ok);
    setTabOrder(m_ok, m_cancel);
    retranslate();
    setOffline(false);

    connect(m_ok, &QToolButton::clicked, this, &Vtl15CdbDevicePin::slotChangePin);
    connect(m_cancel, &QToolButton::clicked, this, &Vtl15CdbDevicePin::slotCancel);
    connect(m_confirm, &QLineEdit::textChanged, this, &Vtl15CdbDevicePin::slotTextChanged);
    connect(m_newPin, &QLineEdit::textChanged, this, &Vtl15CdbDevicePin::slotTextChanged);
}

void Vtl15CdbDevicePin::retranslate()
{
    m_newLabel->setText(tr("New PIN code"));
    m_confirmLabel->setText(tr("Confirm PIN code"));
    m_ok->setText(tr("OK"));
    m_cancel->setText(tr("Cancel"));
}

void Vtl15CdbDevicePin::setOffline(bool offline)
{
    QString title = tr("Change device  PIN code");
    if (offline)
        title += QLatin1Char(' ') + tr("(offline)");
    m_group->setTitle(title);
}

void Vtl15CdbDevicePin::clear()
{
    m_newPin->setFocus(Qt::OtherFocusReason);
    m_newPin->clear();
    m_confirm->clear();
    m_status->clear();
    m_ok->setEnabled(false);
}

QString Vtl15CdbDevicePin::pin() const
{
    return m_newPin->text();
}

void Vtl15CdbDevicePin::slotTextChanged()
{
    m_status->clear();
    const Vtl15IcgAnalyzerValidator* validator = modelValidator(m_analyzerType);
    m_ok->setEnabled(validator && m_newPin->text() == m_confirm->text()
                     && m_confirm->text().size() == validator->pinLength());
}

bool Vtl15CdbDevicePin::checkPin()
{
    if (m_newPin->text() != m_confirm->text()) {
        clear();
        m_status->setText(tr("PINs are not the same."));
        return false;
    }
    const Vtl15IcgAnalyzerValidator* validator = modelValidator(m_analyzerType);
    if (!validator)
        return false;
    if (!validator->isPinValid(m_confirm->text())) {
        clear();
        m_status->setText(tr("Invalid PIN format"));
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
