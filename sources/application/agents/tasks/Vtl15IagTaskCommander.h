#pragma once

#include "Vtl15IagTaskRecipient.h"

#include "Vtl15CmgTask.h"
#include "Vtl15ImoFactory.h"

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QMutex>
#include <QtCore/QSet>
#include <QtCore/QThread>
#include <QtCore/QWaitCondition>

#include <atomic>
#include <functional>
#include <map>

namespace Vtl15 {

// A worker thread with a priority queue of tasks: it runs them one at a time, or all waiting ones
// at once as one batch operation, and reports every finished or dropped task with
// signalTaskCompleted. The transfer and import commanders derive from it and say what a task does
// (processTask); the base decides the order, the merging of polls, the batches, discarding and the
// bounded stop.
//
// Order: a higher priority is served first; every insertion raises each waiting task by
// kAgeingStep, so a waiting task overtakes newer ones in time; equal priorities keep their order
// of arrival. The ageing is kept as an offset, so an insertion costs O(log n) however long the
// queue is; a task's operation carries its aged priority when it leaves the queue.
//
// Threads: queueTask, queueTasks, discardTasks, shutdown and isBusy may be called from any thread.
// Signals are never emitted while the queue mutex is held, so a slot connected directly may queue
// tasks again. Completions of the loop are emitted on the commander's thread; completions of a
// discard on the caller's thread. A duplicate of a waiting poll is not queued but gets the
// completion of the task it duplicates, with its own id.
class Vtl15IagTaskCommander : public QThread, public Vtl15IagTaskRecipient
{
    Q_OBJECT

public:
    static constexpr int kAgeingStep = 5;
    // Tasks arriving within this pause join the batch that is being built.
    static constexpr int kBatchPauseMs = 50;
    // shutdown waits this long for the loop to end by itself, then aborts the running operation
    // and waits kAbortWaitMs more; only then is the thread terminated.
    static constexpr int kStopWaitMs = 10000;
    static constexpr int kAbortWaitMs = 5000;
    static constexpr int kTerminateWaitMs = 1000;

    // name: "Transfer" or "Import", for the log lines. operations: builds the batches; null takes
    // the standard factory, and without any factory the commander never batches. The derived
    // constructors start the thread.
    explicit Vtl15IagTaskCommander(const QString& name,
                                   const Vtl15ImoFactory* operations = nullptr);
    // Stops the thread when a derived class has not (derived classes stop it in their own
    // destructors, while their processTask still exists).
    ~Vtl15IagTaskCommander() override;

    // False for a task without operation; true when queued, or when an equal task already waits.
    bool queueTask(const Vtl15CmgTask& task) override;
    // Queues the whole list or nothing: false for an empty list or when any task cannot be
    // queued (unit not authorised, no operation, removable, priority or unsupported operation).
    virtual bool queueTasks(const QList<Vtl15CmgTask>& tasks);
    // Reports every waiting task with Status_Dequeued, then aborts the running one.
    void discardTasks() override;
    // Stops the loop after the task in progress, waiting at most kStopWaitMs, then aborting and
    // waiting kAbortWaitMs; terminates the thread only when it still runs after both.
    void shutdown() override;
    bool isBusy() const;

    // Stops the operation being processed as soon as possible; called from other threads.
    virtual void abort() = 0;
    // The operation must run alone and first (no batching while one waits).
    virtual bool isPriorityOperation(const Vtl15Imo* operation) const = 0;
    // Whether supportedOperations() holds kind; asked for every queued and every taken task, so
    // a commander may answer it without building the whole set.
    virtual bool supportsOperation(Vtl15Imo::Operation kind) const
    {
        return supportedOperations().contains(kind);
    }
    // The task to run before the commander stops at exit (the transfer side disconnects the
    // present analyzer); a task without operation when there is none.
    virtual Vtl15CmgTask shutdownTask() const { return Vtl15CmgTask(); }

    // "Transfer" or "Import", for the log lines.
    QString commanderName() const { return m_commanderName; }
    // The number of waiting tasks.
    int queuedCount() const;
    // Shorter bounds for tests; the defaults are kStopWaitMs and kAbortWaitMs.
    void setStopWaits(int stopWaitMs, int abortWaitMs);

signals:
    void signalTaskCompleted(Vtl15::Vtl15CmgTask task);
    // The ids of the discarded tasks (with the running one's), also when none was waiting.
    void signalTasksDiscarded(QSet<uint> tasksIds);

public slots:
    // Aborts the running operation once for each waiting task whose group id is in the set.
    void slotTasksDiscarded(QSet<uint> tasksIds);

protected:
    void run() override;
    // Carries out one task (on the commander's thread) and returns its status.
    virtual Status processTask(Vtl15CmgTask& task) = 0;

    // Reports every waiting task with Status_Dequeued and signalTasksDiscarded, and empties the
    // queue; the running task's id is in the set too.
    void discardQueuedTasks();
    void setBusy(bool busy, quint32 id);
    // The tests of queueTasks, each failure a warning.
    bool canQueueTask(const Vtl15CmgTask& task) const;
    // Derived destructors call it: the loop must not outlive their processTask.
    void stopThread();

    const Vtl15ImoFactory* operationFactory() const { return m_operations; }

private:
    // One waiting task with the duplicates that were dropped in its favour.
    struct Entry
    {
        Vtl15CmgTask task;
        QList<Vtl15CmgTask> duplicates;
        bool priorityOperation = false;
    };
    // Sorted by the aged priority minus the ageing offset; equal keys in order of arrival.
    using Queue = std::multimap<qint64, Entry, std::greater<qint64>>;

    void requestStop();
    // All with m_mutex held.
    void insertTask(Entry entry);
    Queue::iterator containsTask(const Vtl15CmgTask& task);
    Entry takeEntry(Queue::iterator position);
    void forget(Queue::iterator position);

    // Copies of the task and of its duplicates, each with the task's finished operation.
    static QList<Vtl15CmgTask> completionsOf(const Entry& entry);
    void emitCompletions(const QList<Vtl15CmgTask>& tasks);
    bool waitForFinish(int waitMs);

    const QString m_commanderName;
    const Vtl15ImoFactory* const m_operations;

    mutable QMutex m_mutex;
    QWaitCondition m_condition;
    Queue m_queue;
    // Insertions so far: every task waiting has gained kAgeingStep for each one after it.
    qint64 m_insertions = 0;
    QMultiHash<quint32, Queue::iterator> m_byId;
    QMultiHash<qint32, Queue::iterator> m_removableByType;
    int m_priorityOperations = 0;
    bool m_busy = false;
    quint32 m_currentTaskId = 0;

    std::atomic<bool> m_stopRequested{false};
    std::atomic<int> m_stopWaitMs{kStopWaitMs};
    std::atomic<int> m_abortWaitMs{kAbortWaitMs};
};

} // namespace Vtl15
