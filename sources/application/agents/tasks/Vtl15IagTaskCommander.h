#pragma once

#include "Vtl15IagTaskRecipient.h"

#include "Vtl15CmgTask.h"

#include <QtCore/QList>
#include <QtCore/QThread>

namespace Vtl15 {

// A worker thread that runs the tasks queued with it one at a time and reports each finished or
// dropped task with signalTaskCompleted, emitted on its own thread. The transfer and import
// commanders derive from it.
class Vtl15IagTaskCommander : public QThread, public Vtl15IagTaskRecipient
{
    Q_OBJECT

public:
    explicit Vtl15IagTaskCommander(const QString& name);
    ~Vtl15IagTaskCommander() override = default;

    // Queues the whole list or nothing: false for an empty list or when any task cannot be
    // queued. Callable from any thread.
    virtual bool queueTasks(const QList<Vtl15CmgTask>& tasks) = 0;

    // Stops the operation being processed as soon as possible; called from other threads.
    virtual void abort() = 0;

    // "Transfer" or "Import", for the log lines.
    QString commanderName() const { return m_commanderName; }

signals:
    void signalTaskCompleted(Vtl15::Vtl15CmgTask task);

private:
    const QString m_commanderName;
};

} // namespace Vtl15
