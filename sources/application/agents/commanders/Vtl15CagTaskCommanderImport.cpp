/*
 * Runs import operations on the document controller of whichever module accepts the present unit's
 * descriptor. processTask looks the controller up afresh for each task, relays its progress while
 * it executes, and on failure may queue a disconnect with the recipient instead of touching the
 * link itself. The present unit lives in Vtl15CagUnitsTransfer and is shared with the transfer
 * commander, so it can change while an import runs.
 */
#include "Vtl15CagTaskCommanderImport.h"

#include "CommandersLogging.h"
#include "Vtl15CagModuleFactory.h"
#include "Vtl15CagTaskAdmiral.h"
#include "Vtl15CagUnitsTransfer.h"
#include "Vtl15Icd.h"
#include "Vtl15IcgCommunicator.h"
#include "Vtl15IcgMainModule.h"

#include <QtCore/QDebug>

namespace Vtl15 {

namespace {

const char kImportName[] = "Import";

// A module without a communicator yields null just like a null module, so abort needs only one
// check per module.
Vtl15Icd* controllerOf(Vtl15IcgMainModule* module)
{
    Vtl15IcgCommunicator* communicator = module ? module->communicator() : nullptr;
    return communicator ? communicator->documentController() : nullptr;
}

} // namespace

Vtl15CagTaskCommanderImport::Vtl15CagTaskCommanderImport(const Vtl15ImoFactory* operations)
    : Vtl15IagTaskCommander(QLatin1String(kImportName), operations)
{
    // The operation type travels as a signal argument; a queued delivery to another thread needs
    // it registered by this name. That is done before the thread starts and can emit.
    qRegisterMetaType<Vtl15::Vtl15Imo::Operation>("Vtl15::Vtl15Imo::Operation");
    start(QThread::HighPriority);
}

Vtl15CagTaskCommanderImport::~Vtl15CagTaskCommanderImport()
{
    // Stopped here and not left to the base class: once this destructor has finished, a virtual
    // call from the loop no longer reaches this class's processTask.
    stopThread();
}

Vtl15Icd* Vtl15CagTaskCommanderImport::downloader(const Vtl15Imd& descriptor)
{
    Vtl15IcgMainModule* module =
        Vtl15CagModuleFactory::instance()->moduleAcceptingAnalyzer(descriptor);
    if (!module) {
        qWarning() << "unable to find module";
        return nullptr;
    }
    Vtl15IcgCommunicator* communicator = module->communicator();
    if (!communicator) {
        qWarning() << "unable to find communicator";
        return nullptr;
    }
    return communicator->documentController();
}

QSet<Vtl15Imo::Operation> Vtl15CagTaskCommanderImport::supportedOperations() const
{
    const Vtl15Imd present = Vtl15CagUnitsTransfer::instance()->presentUnit().medium();
    // Without a connected analyzer there is no model to ask (and nothing to warn about).
    if (!present.Vtl15Imd::isValid())
        return {};
    const Vtl15Icd* controller = downloader(present);
    return controller ? controller->supportedOperations() : QSet<Vtl15Imo::Operation>();
}

bool Vtl15CagTaskCommanderImport::isPriorityOperation(const Vtl15Imo* operation) const
{
    Q_UNUSED(operation)
    return false;
}

Vtl15IagTaskRecipient* Vtl15CagTaskCommanderImport::recipient() const
{
    return m_recipient ? m_recipient : Vtl15CagTaskAdmiral::instance();
}

Status Vtl15CagTaskCommanderImport::processTask(Vtl15CmgTask& task)
{
    Vtl15Imo* const operation = task.operation();
    if (!operation) {
        qWarning() << "Task has no operation object";
        return Status_NoResources;
    }
    const Vtl15CmgAnalyzerUnit present = Vtl15CagUnitsTransfer::instance()->presentUnit();
    Vtl15Icd* controller = downloader(present.medium());
    if (!controller) {
        qWarning() << "Failure to obtain downloader";
        operation->setStatus(Status_NotFound);
        return Status_NotFound;
    }
    // The direct connection forwards progress in the emitting thread, without waiting for this
    // object's event loop. It exists only around execute, so repeated imports do not stack up
    // relays and report each step several times.
    const QMetaObject::Connection relay =
        connect(controller, &Vtl15Icd::signalOperationProgress, this,
                &Vtl15CagTaskCommanderImport::signalOperationProgress, Qt::DirectConnection);
    // The id must be set before execute starts any sub-task and cleared after it; keep early
    // returns out of this stretch, or the id and the relay would outlive the import.
    controller->taskProcessor().setGroupId(task.id());
    const Status status = controller->execute(*operation);
    controller->taskProcessor().clearGroupId();
    disconnect(relay);
    operation->setStatus(status);

    if (status != Status_Ok) {
        qWarning() << "Failure to process operation:" << Vtl15Imo::operationName(operation->type())
                   << "Status:" << statusToString(status);
        // Read again because the unit may have changed or gone during execute; the copy taken at
        // the start could name a unit that is no longer present.
        const Vtl15CmgAnalyzerUnit current = Vtl15CagUnitsTransfer::instance()->presentUnit();
        if (operation->requiresDisconnect() && current.isValid() && operationFactory()) {
            const std::unique_ptr<Vtl15Imo> disconnect =
                operationFactory()->createUnitDisconnect(true);
            if (disconnect) {
                qCDebug(lcAgentsCommanders) << "Disconnecting...";
                recipient()->queueTask(Vtl15CmgTask(current, *disconnect));
            }
        }
    }
    return status;
}

void Vtl15CagTaskCommanderImport::abort()
{
    const Vtl15Imd present = Vtl15CagUnitsTransfer::instance()->presentUnit().medium();
    if (present.isValid()) {
        if (Vtl15Icd* controller = downloader(present))
            controller->setDiscarded(true);
        // With a valid unit the other modules are left alone, even when no controller was found
        // for it.
        return;
    }
    for (Vtl15IcgMainModule* module : Vtl15CagModuleFactory::instance()->modules()) {
        if (Vtl15Icd* controller = controllerOf(module))
            controller->setDiscarded(true);
    }
}

} // namespace Vtl15
