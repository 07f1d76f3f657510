#include "Vtl15CdcEnterPin.h"

#include "ConnectionTasks.h"
#include "UpgradePageForms.h"
#include "Vtl15CagModuleFactory.h"
#include "Vtl15CagRegisteredDevices.h"
#include "Vtl15CagTaskAdmiral.h"
#include "Vtl15CagUnitsTransfer.h"
#include "Vtl15CmotUnitConnect.h"
#include "Vtl15IcgAnalyzerValidator.h"
#include "Vtl15IcgCommunicator.h"
#include "Vtl15IcgMainModule.h"
#include "Vtl15IdgMessages.h"
#include "Vtl15ImtcCapabilities.h"

#include <QtCore/QDebug>
#include <QtGui/QIcon>
#include <QtGui/QPixmap>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

namespace Vtl15 {

namespace {

const Vtl15IcgAnalyzerValidator* presentValidator()
{
    Vtl15IcgMainModule* module = Vtl15CagModuleFactory::instance()->moduleForAnalyzer(
        Vtl15CagUnitsTransfer::instance()->presentUnit().medium());
    Vtl15IcgCommunicator* communicator = module ? module->communicator() : nullptr;
    return communicator ? communicator->validator() : nullptr;
}

} // namespace

Vtl15CdcEnterPin::Vtl15CdcEnterPin(QWidget* parent)
    : Vtl15CwgWidget(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("Vtl15CdcEnterPin"));
    resize(563, 315);
    setWindowIcon(QIcon(QStringLiteral(":/pixmaps/dialogs/generals/window_icon_question.png")));
    setFocusPolicy(Qt::StrongFocus);
    auto* grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setSpacing(2);
    grid->setContentsMargins(2, 2, 2, 2);
    grid->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 0, 2);
    grid->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 0);
    grid->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 5);
    grid->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 4, 1);

    auto* picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("pixmap"));
    picture->setPixmap(
        QPixmap(QStringLiteral(":/pixmaps/dialogs/generals/graphs/dialog_unlock_pin.png")));
    grid->addWidget(picture, 1, 1, 2, 1);

    auto* column = new QVBoxLayout();
    column->setObjectName(QStringLiteral("verticalLayout"));
    column->setSpacing(9);
    column->setContentsMargins(9, 0, 9, 9);
    auto* label = new QLabel(this);
    label->setObjectName(QStringLiteral("label"));
    label->setAlignment(Qt::AlignCenter);
    label->setMaximumHeight(40);
    column->addWidget(label);
    m_pin = new QLineEdit(this);
    m_pin->setObjectName(QStringLiteral("lineEdit"));
    QFont font(QStringLiteral("Tahoma"));
    font.setBold(true);
    m_pin->setFont(font);
    m_pin->setMaxLength(3);
    m_pin->setEchoMode(QLineEdit::Password);
    m_pin->setAlignment(Qt::AlignCenter);
    column->addWidget(m_pin);
    auto* line = new QFrame(this);
    line->setObjectName(QStringLiteral("line_2"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    column->addWidget(line);
    m_store = new QCheckBox(this);
    m_store->setObjectName(QStringLiteral("checkBox"));
    column->addWidget(m_store);
    grid->addLayout(column, 1, 2, 2, 3);

    addUpgradePageLine(this, grid, 5, QStringLiteral("line"));
    const QString icons = QStringLiteral(":/pixmaps/qssimages/general/");
    m_enter = upgradePageButton(this, QStringLiteral("toolButton_enter"),
                                icons + QStringLiteral("icon_configm_action.png"), 100);
    m_cancel = upgradePageButton(this, QStringLiteral("toolButton_cancel"),
                                 icons + QStringLiteral("icon_cancel_action.png"), 100);
    QBoxLayout* buttons = upgradePageButtonRow({m_enter, m_cancel});
    buttons->setContentsMargins(5, 9, 5, 5);
    grid->addLayout(buttons, 6, 0, 1, 6);

    connect(m_cancel, &QToolButton::clicked, this, &Vtl15CdcEnterPin::signalCancel);
    connect(m_enter, &QToolButton::clicked, this, &Vtl15CdcEnterPin::slotTryConnect);
    connect(m_pin, &QLineEdit::textChanged, this, &Vtl15CdcEnterPin::slotPinChanged);
    connect(m_pin, &QLineEdit::returnPressed, m_enter, &QToolButton::click);
    connect(Vtl15CagTaskAdmiral::instance(), &Vtl15CagTaskAdmiral::signalTaskCompleted, this,
            &Vtl15CdcEnterPin::slotTaskCompleted);
    m_enter->setShortcut(QKeySequence(Qt::Key_Return));
    m_cancel->setShortcut(QKeySequence(Qt::Key_Escape));
    m_enter->setEnabled(false);
    retranslate();
}

void Vtl15CdcEnterPin::retranslate()
{
    findChild<QLabel*>(QStringLiteral("label"))->setText(tr("Please enter PIN:"));
    m_store->setText(tr("Store PIN in database"));
    m_enter->setText(tr("Enter"));
    m_cancel->setText(tr("Cancel"));
}

void Vtl15CdcEnterPin::reset()
{
    m_pin->clear();
    m_enter->setEnabled(false);
}

bool Vtl15CdcEnterPin::isStorePinSelected() const
{
    return m_store->isChecked();
}

bool Vtl15CdcEnterPin::validatePin(const QString& pin) const
{
    const Vtl15IcgAnalyzerValidator* validator = presentValidator();
    if (!validator)
        return false;
    if (validator->isPinValid(pin))
        return true;
    Vtl15IdgMessages::exec(Message_WrongPinFormat, {validator->pinPattern()});
    return false;
}

void Vtl15CdcEnterPin::slotPinChanged(const QString& rText)
{
    const Vtl15ImtcCapabilities* capabilities = presentUnitCapabilities();
    m_enter->setEnabled(capabilities && rText.length() == capabilities->accessCodeLength());
}

void Vtl15CdcEnterPin::slotTryConnect()
{
    Vtl15CagUnitsTransfer* units = Vtl15CagUnitsTransfer::instance();
    const Vtl15Imd descriptor = units->presentUnit().medium();
    const QString pin = loginCode(descriptor.module(), m_pin->text());
    if (!validatePin(pin)) {
        reset();
        return;
    }
    units->setReconnectUnit(Vtl15CmgAnalyzerUnit(descriptor, QVariant()));
    m_enter->setEnabled(false);
    emit signalEstablishmentProgress();
    // The PIN goes as the text typed; the link reads its digits.
    m_pendingTask.rememberOnly(queueConnectionTask(Vtl15CmgAnalyzerUnit(descriptor, QVariant(pin)),
                                                   Vtl15CmotUnitConnect()));
}

void Vtl15CdcEnterPin::storePin(const Vtl15CmgTask& task)
{
    Vtl15CagRegisteredDevices* devices = Vtl15CagRegisteredDevices::instance();
    const Vtl15Imd descriptor = Vtl15CagUnitsTransfer::instance()->presentUnit().medium();
    if (devices->contains(descriptor)) {
        devices->setAutomaticPin(descriptor, task.unit().code());
    } else {
        Vtl15CmgAnalyzerUnit unit(descriptor, task.unit().code());
        unit.setAutopin(true);
        unit.setRemind(true);
        devices->add(unit);
    }
    devices->save();
}

void Vtl15CdcEnterPin::slotTaskCompleted(Vtl15::Vtl15CmgTask task)
{
    if (!m_pendingTask.take(task))
        return;
    int status = Status_Ok;
    if (!completedStatus(task, "Invalid operation argument.", status))
        return;
    switch (status) {
    case Status_Ok:
        if (isStorePinSelected())
            storePin(task);
        emit signalAnalyzerState(Status_Ok);
        break;
    case Status_Analyzer_AccessDenied:
        qWarning() << "Failure to establish connection: Access denied.";
        emit signalAnalyzerState(status);
        break;
    case Status_Analyzer_Locked:
        qWarning() << "Failure to establish connection: Device locked.";
        emit signalAnalyzerState(status);
        break;
    case Status_Terminated: qWarning() << "Operation terminated."; break;
    default:
        qWarning().noquote() << "Failure to establish connection: Status: "
                             << statusToString(Status(status));
        // A retry from the state page reuses the analyzer and the typed PIN.
        Vtl15CagUnitsTransfer::instance()->setReconnectUnit(task.unit());
        emit signalAnalyzerState(status);
        break;
    }
}

void Vtl15CdcEnterPin::showEvent(QShowEvent* event)
{
    m_store->setChecked(false);
    QWidget::showEvent(event);
}

} // namespace Vtl15
