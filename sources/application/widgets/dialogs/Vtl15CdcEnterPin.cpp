/*
 * Takes a PIN from the line edit to a queued connect task and turns the completion of that task
 * into a status signal. The length of the text enables Enter, slotTryConnect checks the form and
 * queues the task, and slotTaskCompleted picks that task out of those the task admiral signals.
 * The analyzer is not passed in: it is read from the present unit of the transfer units, which
 * must therefore be set before the page is used.
 */
#include "Vtl15CdcEnterPin.h"

#include "ConnectionTasks.h"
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

namespace Vtl15 {

namespace {

// Goes from the present unit's descriptor through its model's module to the communicator's
// validator. A missing module or communicator ends the chain with null, so the result must be
// tested.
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
    m_ui.setupUi(this);
    connect(m_ui.toolButton_cancel, &QToolButton::clicked, this, &Vtl15CdcEnterPin::signalCancel);
    connect(m_ui.toolButton_enter, &QToolButton::clicked, this, &Vtl15CdcEnterPin::slotTryConnect);
    connect(m_ui.lineEdit, &QLineEdit::textChanged, this, &Vtl15CdcEnterPin::slotPinChanged);
    // click() does nothing on a disabled button, so Return in the field cannot send a PIN of the
    // wrong length.
    connect(m_ui.lineEdit, &QLineEdit::returnPressed, m_ui.toolButton_enter, &QToolButton::click);
    connect(Vtl15CagTaskAdmiral::instance(), &Vtl15CagTaskAdmiral::signalTaskCompleted, this,
            &Vtl15CdcEnterPin::slotTaskCompleted);
    setShortcuts();
}

void Vtl15CdcEnterPin::retranslate()
{
    m_ui.retranslateUi(this);
    setShortcuts();
}

void Vtl15CdcEnterPin::setShortcuts()
{
    // After the texts: a button's text sets its shortcut to the text's mnemonic.
    m_ui.toolButton_enter->setShortcut(QKeySequence(Qt::Key_Return));
    m_ui.toolButton_cancel->setShortcut(QKeySequence(Qt::Key_Escape));
}

void Vtl15CdcEnterPin::reset()
{
    m_ui.lineEdit->clear();
    // Not left to slotPinChanged: clearing a field that is already empty emits no textChanged.
    m_ui.toolButton_enter->setEnabled(false);
}

bool Vtl15CdcEnterPin::isStorePinSelected() const
{
    return m_ui.checkBox->isChecked();
}

bool Vtl15CdcEnterPin::validatePin(const QString& pin) const
{
    const Vtl15IcgAnalyzerValidator* validator = presentValidator();
    // Without a validator the PIN is refused silently; the message below needs the validator's
    // pattern.
    if (!validator)
        return false;
    if (validator->isPinValid(pin))
        return true;
    Vtl15IdgMessages::exec(Message_WrongPinFormat, {validator->pinPattern()});
    return false;
}

// Compares the length alone; the form is checked in validatePin. With an accessCodeLength of 4,
// "123" leaves Enter disabled and "1234" enables it. Without capabilities it stays disabled.
void Vtl15CdcEnterPin::slotPinChanged(const QString& rText)
{
    const Vtl15ImtcCapabilities* capabilities = presentUnitCapabilities();
    m_ui.toolButton_enter->setEnabled(capabilities
                                      && rText.length() == capabilities->accessCodeLength());
}

void Vtl15CdcEnterPin::slotTryConnect()
{
    Vtl15CagUnitsTransfer* units = Vtl15CagUnitsTransfer::instance();
    const Vtl15Imd descriptor = units->presentUnit().medium();
    const QString pin = loginCode(descriptor.module(), m_ui.lineEdit->text());
    if (!validatePin(pin)) {
        reset();
        return;
    }
    // The unit to reconnect is noted without a code. slotTaskCompleted replaces it by the task's
    // unit, code included, when the connect fails for a reason other than the PIN.
    units->setReconnectUnit(Vtl15CmgAnalyzerUnit(descriptor, QVariant()));
    m_ui.toolButton_enter->setEnabled(false);
    emit signalEstablishmentProgress();
    // The PIN goes as the text typed; the link reads its digits.
    m_pendingTask.rememberOnly(queueConnectionTask(Vtl15CmgAnalyzerUnit(descriptor, QVariant(pin)),
                                                   Vtl15CmotUnitConnect()));
}

// A registered analyzer only has its automatic PIN replaced, while an unknown one is added with
// autopin and remind set. The code comes from the task and not from the line edit, so what is
// stored is the code the connection was made with.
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
    // The connection stands either way; the list has already logged why it was not written.
    if (devices->save() != Status_Ok)
        Vtl15IdgMessages::exec(Message_PinNotStored);
}

void Vtl15CdcEnterPin::slotTaskCompleted(Vtl15::Vtl15CmgTask task)
{
    // The admiral's signal also reaches this slot for tasks the page did not queue; those are left
    // alone.
    if (!m_pendingTask.take(task))
        return;
    int status = Status_Ok;
    if (!completedStatus(task, "Invalid operation argument.", status))
        return;
    switch (status) {
    case Status_Ok:
        // The PIN is stored before the wizard hears of the success, so a message about a list that
        // could not be written comes up before the page changes.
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
    // A terminated task emits no state, so the wizard is not moved to a state page by it.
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
    // The tick does not carry over from one showing to the next; storing a PIN has to be chosen
    // again.
    m_ui.checkBox->setChecked(false);
    QWidget::showEvent(event);
}

} // namespace Vtl15
