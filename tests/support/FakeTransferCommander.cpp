/*
 * Records tasks instead of running them and lets the test finish them by emitting the completion
 * signal. Finishing does not touch the queued list, so queuedOf() still returns a task after it
 * was completed.
 */
#include "FakeTransferCommander.h"

using namespace Vtl15;

FakeTransferCommander::FakeTransferCommander()
    : Vtl15IagTaskCommander(QStringLiteral("Transfer"))
{
}

QSet<Vtl15Imo::Operation> FakeTransferCommander::supportedOperations() const
{
    QSet<Vtl15Imo::Operation> all;
    // Both ends are included, so the set covers each value from Operation_Connect up to
    // Operation_GsmStatusRead.
    for (int type = Vtl15Imo::Operation_Connect; type <= Vtl15Imo::Operation_GsmStatusRead; ++type)
        all.insert(Vtl15Imo::Operation(type));
    return all;
}

bool FakeTransferCommander::queueTask(const Vtl15CmgTask& task)
{
    if (refuseTasks)
        return false;
    queued.append(task);
    return true;
}

QList<Vtl15CmgTask> FakeTransferCommander::queuedOf(Vtl15Imo::Operation type) const
{
    QList<Vtl15CmgTask> found;
    for (const Vtl15CmgTask& task : queued) {
        if (task.operationType() == type)
            found.append(task);
    }
    return found;
}

void FakeTransferCommander::complete(const Vtl15CmgTask& task, Status status)
{
    Vtl15CmgTask done(task);
    done.operation()->setStatus(status);
    emit signalTaskCompleted(done);
}

void FakeTransferCommander::completeWith(const Vtl15CmgTask& task, const Vtl15Imo& result,
                                         Status status)
{
    Vtl15CmgTask done(task);
    done.setOperation(result);
    // Set after setOperation(), so that the status lands on the result the signal carries and not
    // on the operation it replaced.
    done.operation()->setStatus(status);
    emit signalTaskCompleted(done);
}
