/*
 * Routes analyzer tasks to one of two commanders and merges their completions into a single
 * signal. attachCommanders makes the signal connections and then publishes the commander pointers
 * as atomics, which queueTask reads without a lock. Shutdown builds on the other parts: it drops
 * the queues, waits while events keep turning, lets the transfer side run one last task and then
 * stops both commanders.
 */
#include "Vtl15CagTaskAdmiral.h"

#include "TasksLogging.h"
#include "Vtl15IagTaskCommander.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDeadlineTimer>
#include <QtCore/QDebug>
#include <QtCore/QThread>

#include <atomic>
#include <memory>

namespace Vtl15 {

namespace {

// Serves both as the limit for one round of events and as the sleep after it. Since each turn
// sleeps about 10 ms, a wait of 10000 ms makes at most about 1000 turns.
constexpr int kEventSliceMs = 10;

bool supports(const Vtl15IagTaskCommander* commander, Vtl15Imo::Operation operation)
{
    return commander && commander->supportsOperation(operation);
}

} // namespace

Vtl15CagTaskAdmiral::Vtl15CagTaskAdmiral()
    : Vtl15CagTaskAdmiral(nullptr, nullptr)
{
}

Vtl15CagTaskAdmiral::Vtl15CagTaskAdmiral(Vtl15IagTaskCommander* transferCommander,
                                         Vtl15IagTaskCommander* importCommander)
    : QObject(nullptr)
{
    // Queued delivery between threads needs the type registered under the very name used in the
    // signal signatures.
    qRegisterMetaType<Vtl15::Vtl15CmgTask>("Vtl15::Vtl15CmgTask");
    attachCommanders(transferCommander, importCommander);
}

Vtl15CagTaskAdmiral::~Vtl15CagTaskAdmiral()
{
    // The import commander first, then the transfer commander.
    m_importCommander.store(nullptr);
    m_ownedImport.reset();
    // Nulled before the owner is reset, so that the getter answers null instead of a destroyed
    // commander.
    m_transferCommander.store(nullptr);
    m_ownedTransfer.reset();
}

bool Vtl15CagTaskAdmiral::installCommanders(
    std::unique_ptr<Vtl15IagTaskCommander> transferCommander,
    std::unique_ptr<Vtl15IagTaskCommander> importCommander)
{
    // One commander on either side is enough to refuse. The commanders passed in are then
    // destroyed with the parameters.
    if (m_transferCommander.load() || m_importCommander.load()) {
        qWarning() << "unable to install commanders - already installed";
        return false;
    }
    m_ownedTransfer = std::move(transferCommander);
    m_ownedImport = std::move(importCommander);
    attachCommanders(m_ownedTransfer.get(), m_ownedImport.get());
    return true;
}

void Vtl15CagTaskAdmiral::attachCommanders(Vtl15IagTaskCommander* transferCommander,
                                           Vtl15IagTaskCommander* importCommander)
{
    relay(transferCommander);
    relay(importCommander);
    if (transferCommander && importCommander) {
        // One direction only: the identifiers of discarded import tasks reach the transfer side,
        // not the reverse.
        connect(importCommander, SIGNAL(signalTasksDiscarded(QSet<uint>)), transferCommander,
                SLOT(slotTasksDiscarded(QSet<uint>)));
    }
    // Published after the connections are made, so a task routed through these pointers cannot
    // complete before its completion is relayed.
    m_transferCommander.store(transferCommander);
    m_importCommander.store(importCommander);
}

void Vtl15CagTaskAdmiral::relay(Vtl15IagTaskCommander* commander)
{
    if (commander) {
        connect(commander, SIGNAL(signalTaskCompleted(Vtl15::Vtl15CmgTask)), this,
                SIGNAL(signalTaskCompleted(Vtl15::Vtl15CmgTask)));
    }
}

QSet<Vtl15Imo::Operation> Vtl15CagTaskAdmiral::supportedOperations() const
{
    QSet<Vtl15Imo::Operation> operations;
    if (Vtl15IagTaskCommander* import = importCommander())
        operations.unite(import->supportedOperations());
    if (Vtl15IagTaskCommander* transfer = transferCommander())
        operations.unite(transfer->supportedOperations());
    return operations;
}

bool Vtl15CagTaskAdmiral::queueTask(const Vtl15CmgTask& task)
{
    if (!task.unit().isValid()) {
        qWarning() << "Unit not authorized";
        return false;
    }
    if (!task.operation()) {
        qWarning() << "Task operation is NULL";
        return false;
    }
    const Vtl15Imo::Operation type = task.operationType();
    Vtl15IagTaskCommander* const transfer = transferCommander();
    // The choice is final: if the transfer commander refuses the task, the import commander is not
    // tried, even when it supports the operation.
    if (supports(transfer, type))
        return transfer->queueTask(task);
    Vtl15IagTaskCommander* const import = importCommander();
    if (supports(import, type))
        return import->queueTask(task);
    qWarning() << "Operation not supported: " << Vtl15Imo::operationName(type);
    return false;
}

void Vtl15CagTaskAdmiral::discardTasks()
{
    discardImportTasks();
    discardTransferTasks();
}

void Vtl15CagTaskAdmiral::discardTransferTasks()
{
    if (Vtl15IagTaskCommander* transfer = transferCommander())
        transfer->discardTasks();
}

void Vtl15CagTaskAdmiral::discardImportTasks()
{
    if (Vtl15IagTaskCommander* import = importCommander())
        import->discardTasks();
}

bool Vtl15CagTaskAdmiral::anyBusy() const
{
    const Vtl15IagTaskCommander* transfer = transferCommander();
    const Vtl15IagTaskCommander* import = importCommander();
    // A side without a commander counts as idle.
    return (transfer && transfer->isBusy()) || (import && import->isBusy());
}

void Vtl15CagTaskAdmiral::waitWhileBusy()
{
    // Events keep running because a commander may need this thread to finish. The wait can also
    // end by the deadline, so callers must not take the commanders to be idle afterwards.
    const QDeadlineTimer deadline(kBusyWaitMs);
    while (anyBusy() && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, kEventSliceMs);
        QThread::msleep(kEventSliceMs);
    }
}

void Vtl15CagTaskAdmiral::shutdown()
{
    Vtl15IagTaskCommander* const transfer = transferCommander();
    Vtl15IagTaskCommander* const import = importCommander();
    // Dropping the queues aborts what runs; the last task is queued only when the transfer side
    // is idle, so that it is neither aborted nor left behind by the stop.
    discardTasks();
    if (import && import->isBusy())
        qCDebug(lcAgentsTasks) << "<Threads>"
                               << "Import commander processing...";
    if (transfer && transfer->isBusy())
        qCDebug(lcAgentsTasks) << "<Threads>"
                               << "Transfer commander processing...";
    waitWhileBusy();

    if (transfer) {
        const Vtl15CmgTask last = transfer->shutdownTask();
        // A task without an operation means that the transfer side has nothing to run before it
        // stops.
        if (last.operation()) {
            qCDebug(lcAgentsTasks) << "<Threads>"
                                   << "Disconnecting transfer unit...";
            // Shared with the lambda, so the flag outlives this block if a completion is still
            // being handled; atomic, because the direct connection runs the lambda on the emitting
            // thread.
            const auto done = std::make_shared<std::atomic<bool>>(false);
            const quint32 lastId = last.id();
            // Connected before the task is queued, so that even an immediate completion is seen.
            const QMetaObject::Connection connection = connect(
                transfer, &Vtl15IagTaskCommander::signalTaskCompleted, transfer,
                [done, lastId](const Vtl15CmgTask& task) {
                    if (task.id() == lastId)
                        done->store(true);
                },
                Qt::DirectConnection);
            // A refused task is not waited for. Together with waitWhileBusy, the two waits last
            // about 20 seconds at most before the commanders are stopped.
            if (queueTask(last)) {
                const QDeadlineTimer deadline(kBusyWaitMs);
                while (!done->load() && !deadline.hasExpired()) {
                    QCoreApplication::processEvents(QEventLoop::AllEvents, kEventSliceMs);
                    QThread::msleep(kEventSliceMs);
                }
            }
            disconnect(connection);
        }
    }
    // Each waits boundedly, aborts, and terminates its thread only as the last resort.
    if (import)
        import->shutdown();
    if (transfer)
        transfer->shutdown();
    // Completions the commanders queued to this thread before they stopped.
    QCoreApplication::processEvents();
}

} // namespace Vtl15
