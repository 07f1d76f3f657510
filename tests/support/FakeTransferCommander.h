#pragma once

#include "Vtl15IagTaskCommander.h"

#include <QtCore/QList>

// A transfer commander for the tests of the windows and pages: it takes every operation, keeps
// the queued tasks without running them, and completes or discards them when the test says so.
// It has the real commander's connection signal, so the pages' connections by signature hold.
class FakeTransferCommander final : public Vtl15::Vtl15IagTaskCommander
{
    Q_OBJECT

public:
    FakeTransferCommander();
    ~FakeTransferCommander() override = default;

    QSet<Vtl15::Vtl15Imo::Operation> supportedOperations() const override;
    bool queueTask(const Vtl15::Vtl15CmgTask& task) override;
    void abort() override { }
    bool isPriorityOperation(const Vtl15::Vtl15Imo*) const override { return false; }

    // The queued tasks whose operation has the type, in queueing order.
    QList<Vtl15::Vtl15CmgTask> queuedOf(Vtl15::Vtl15Imo::Operation type) const;
    // Completes the task with the status (its operation as queued).
    void complete(const Vtl15::Vtl15CmgTask& task, Vtl15::Status status);
    // Completes the task with the given result in place of its operation.
    void completeWith(const Vtl15::Vtl15CmgTask& task, const Vtl15::Vtl15Imo& result,
                      Vtl15::Status status);

    QList<Vtl15::Vtl15CmgTask> queued;
    // While true every task is refused (not kept), as a commander that cannot take it.
    bool refuseTasks = false;

signals:
    void signalConnectionChanged(bool bConnected);

protected:
    Vtl15::Status processTask(Vtl15::Vtl15CmgTask&) override { return Vtl15::Status_Ok; }
};
