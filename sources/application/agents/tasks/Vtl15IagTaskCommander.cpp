#include "Vtl15IagTaskCommander.h"

#include "TasksLogging.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDeadlineTimer>
#include <QtCore/QDebug>
#include <QtCore/QMutexLocker>

#include <limits>
#include <vector>

namespace Vtl15 {

namespace {

constexpr int kNameWidthChars = 10;
// How long one wait of shutdown lasts before the caller's events are processed again.
constexpr int kEventSliceMs = 10;

int clampedPriority(qint64 priority)
{
    if (priority > std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    if (priority < std::numeric_limits<int>::min())
        return std::numeric_limits<int>::min();
    return int(priority);
}

} // namespace

Vtl15IagTaskCommander::Vtl15IagTaskCommander(const QString& name, const Vtl15ImoFactory* operations)
    : QThread(nullptr)
    , m_commanderName(name)
    , m_operations(operations ? operations : Vtl15ImoFactory::standard())
{
    // The signals carry these across threads.
    qRegisterMetaType<Vtl15::Vtl15CmgTask>("Vtl15::Vtl15CmgTask");
    qRegisterMetaType<QSet<uint>>("QSet<uint>");
}

Vtl15IagTaskCommander::~Vtl15IagTaskCommander()
{
    if (isRunning()) {
        qWarning() << "<Threads>"
                   << "commander destroyed while running:" << m_commanderName;
        requestStop();
        wait(QDeadlineTimer(m_stopWaitMs.load()));
    }
}

void Vtl15IagTaskCommander::stopThread()
{
    if (!isRunning())
        return;
    requestStop();
    if (!wait(QDeadlineTimer(m_stopWaitMs.load()))) {
        abort();
        wait(QDeadlineTimer(m_abortWaitMs.load()));
    }
}

void Vtl15IagTaskCommander::requestStop()
{
    // Set under the mutex, so the loop cannot test the flag and then miss the wake-up.
    QMutexLocker locker(&m_mutex);
    m_stopRequested.store(true);
    m_condition.wakeAll();
}

bool Vtl15IagTaskCommander::queueTask(const Vtl15CmgTask& task)
{
    if (!task.operation()) {
        qWarning().noquote() << m_commanderName.leftJustified(kNameWidthChars)
                             << "Task operation is NULL";
        return false;
    }
    QMutexLocker locker(&m_mutex);
    const Queue::iterator same = containsTask(task);
    if (same != m_queue.end()) {
        // A copy of the same task (same id) is answered by that task's own completion.
        if (same->second.task.id() != task.id())
            same->second.duplicates.append(task);
        return true;
    }
    Entry entry;
    entry.task = task;
    insertTask(std::move(entry));
    m_condition.wakeOne();
    return true;
}

bool Vtl15IagTaskCommander::queueTasks(const QList<Vtl15CmgTask>& tasks)
{
    if (tasks.isEmpty()) {
        qWarning() << "Unable to queue tasks - list is empty";
        return false;
    }
    for (const Vtl15CmgTask& task : tasks) {
        if (!canQueueTask(task))
            return false;
    }
    QMutexLocker locker(&m_mutex);
    for (const Vtl15CmgTask& task : tasks) {
        Entry entry;
        entry.task = task;
        insertTask(std::move(entry));
    }
    m_condition.wakeOne();
    return true;
}

bool Vtl15IagTaskCommander::canQueueTask(const Vtl15CmgTask& task) const
{
    if (!task.unit().isValid()) {
        qWarning() << "Unable to queue tasks - unit is not authorized";
        return false;
    }
    const Vtl15Imo* operation = task.operation();
    if (!operation) {
        qWarning() << "Unable to queue tasks - operation is NULL";
        return false;
    }
    if (operation->isRemovable()) {
        qWarning() << "Unable to queue tasks - operation is removable";
        return false;
    }
    if (isPriorityOperation(operation)) {
        qWarning() << "Unable to queue tasks - operation is priority";
        return false;
    }
    if (!supportsOperation(operation->type())) {
        qWarning() << "Unable to queue tasks - operation type"
                   << Vtl15Imo::operationName(operation->type()) << "not supported";
        return false;
    }
    return true;
}

void Vtl15IagTaskCommander::insertTask(Entry entry)
{
    // Raising every waiting task by kAgeingStep is the same as lowering the newcomer's key by it:
    // the queue is kept sorted by (priority - kAgeingStep * insertions at its arrival).
    ++m_insertions;
    const Vtl15Imo* operation = entry.task.operation();
    const qint64 key = qint64(operation->priority()) - qint64(kAgeingStep) * m_insertions;
    entry.priorityOperation = isPriorityOperation(operation);
    const bool removable = operation->isRemovable();
    const quint32 id = entry.task.id();
    const qint32 type = operation->type();
    if (entry.priorityOperation)
        ++m_priorityOperations;
    const Queue::iterator position = m_queue.emplace(key, std::move(entry));
    m_byId.insert(id, position);
    if (removable)
        m_removableByType.insert(type, position);
}

Vtl15IagTaskCommander::Queue::iterator Vtl15IagTaskCommander::containsTask(const Vtl15CmgTask& task)
{
    // The queued task's isSameTask decides: a waiting poll by equality of the operations (only
    // polls of the same kind can be equal), any other task by its id.
    Queue::iterator found = m_queue.end();
    const auto consider = [&](Queue::iterator candidate) {
        if (!candidate->second.task.isSameTask(task))
            return;
        // The one nearest the front answers for the request.
        if (found == m_queue.end() || m_queue.key_comp()(candidate->first, found->first))
            found = candidate;
    };
    for (auto it = m_byId.constFind(task.id()); it != m_byId.constEnd() && it.key() == task.id();
         ++it)
        consider(it.value());
    const qint32 type = task.operationType();
    for (auto it = m_removableByType.constFind(type);
         it != m_removableByType.constEnd() && it.key() == type; ++it)
        consider(it.value());
    return found;
}

void Vtl15IagTaskCommander::forget(Queue::iterator position)
{
    const Entry& entry = position->second;
    m_byId.remove(entry.task.id(), position);
    m_removableByType.remove(entry.task.operationType(), position);
    if (entry.priorityOperation)
        --m_priorityOperations;
}

Vtl15IagTaskCommander::Entry Vtl15IagTaskCommander::takeEntry(Queue::iterator position)
{
    forget(position);
    Entry entry = std::move(position->second);
    const qint64 aged = position->first + qint64(kAgeingStep) * m_insertions;
    m_queue.erase(position);
    entry.task.operation()->setPriority(clampedPriority(aged));
    return entry;
}

QList<Vtl15CmgTask> Vtl15IagTaskCommander::completionsOf(const Entry& entry)
{
    QList<Vtl15CmgTask> completions;
    completions.reserve(1 + entry.duplicates.size());
    completions.append(entry.task);
    for (Vtl15CmgTask duplicate : entry.duplicates) {
        if (entry.task.operation())
            duplicate.setOperation(*entry.task.operation());
        completions.append(duplicate);
    }
    return completions;
}

void Vtl15IagTaskCommander::emitCompletions(const QList<Vtl15CmgTask>& tasks)
{
    for (const Vtl15CmgTask& task : tasks)
        emit signalTaskCompleted(task);
}

void Vtl15IagTaskCommander::discardQueuedTasks()
{
    QSet<uint> ids;
    QList<Vtl15CmgTask> dropped;
    {
        QMutexLocker locker(&m_mutex);
        if (m_busy)
            ids.insert(m_currentTaskId);
        while (!m_queue.empty()) {
            Entry entry = takeEntry(m_queue.begin());
            entry.task.operation()->setStatus(Status_Dequeued);
            for (const Vtl15CmgTask& task : completionsOf(entry)) {
                ids.insert(task.id());
                dropped.append(task);
            }
        }
    }
    // Emitted after the lock is released: a receiver may queue work again.
    emitCompletions(dropped);
    emit signalTasksDiscarded(ids);
}

void Vtl15IagTaskCommander::discardTasks()
{
    discardQueuedTasks();
    abort();
}

void Vtl15IagTaskCommander::slotTasksDiscarded(QSet<uint> tasksIds)
{
    int matches = 0;
    {
        QMutexLocker locker(&m_mutex);
        for (const auto& queued : m_queue) {
            if (tasksIds.contains(queued.second.task.groupId()))
                ++matches;
        }
    }
    for (int i = 0; i < matches; ++i)
        abort();
}

bool Vtl15IagTaskCommander::isBusy() const
{
    QMutexLocker locker(&m_mutex);
    return m_busy;
}

void Vtl15IagTaskCommander::setBusy(bool busy, quint32 id)
{
    QMutexLocker locker(&m_mutex);
    m_busy = busy;
    if (busy)
        m_currentTaskId = id;
}

int Vtl15IagTaskCommander::queuedCount() const
{
    QMutexLocker locker(&m_mutex);
    return int(m_queue.size());
}

void Vtl15IagTaskCommander::setStopWaits(int stopWaitMs, int abortWaitMs)
{
    m_stopWaitMs.store(stopWaitMs);
    m_abortWaitMs.store(abortWaitMs);
}

bool Vtl15IagTaskCommander::waitForFinish(int waitMs)
{
    // The caller's events keep flowing meanwhile, so that the completions of the last tasks,
    // queued to the caller's thread, are delivered.
    QDeadlineTimer deadline(waitMs);
    while (isRunning() && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, kEventSliceMs);
        wait(QDeadlineTimer(qMin<qint64>(kEventSliceMs, deadline.remainingTime())));
    }
    return !isRunning();
}

void Vtl15IagTaskCommander::shutdown()
{
    requestStop();
    if (waitForFinish(m_stopWaitMs.load()))
        return;
    // The running operation did not end in time: ask it to stop before anything harsher.
    qCDebug(lcAgentsTasks) << "<Threads>"
                           << "Aborting Commander:"
                           << m_commanderName.leftJustified(kNameWidthChars);
    abort();
    if (waitForFinish(m_abortWaitMs.load()))
        return;
    // Last resort: the thread may hold a link or a lock, but the program must be able to end.
    qCDebug(lcAgentsTasks) << "<Threads>"
                           << "Force-terminating Commander:"
                           << m_commanderName.leftJustified(kNameWidthChars);
    terminate();
    wait(QDeadlineTimer(kTerminateWaitMs));
}

void Vtl15IagTaskCommander::run()
{
    qCDebug(lcAgentsTasks) << "<Threads>"
                           << "Started " << this;
    bool noBatchNext = false;
    while (!m_stopRequested.load()) {
        {
            QMutexLocker locker(&m_mutex);
            if (m_queue.empty() && !m_stopRequested.load())
                m_condition.wait(&m_mutex);
            if (m_queue.empty())
                continue;
        }

        // Asked without the queue mutex: the transfer side asks the present link's spooler.
        std::unique_ptr<Vtl15ImotBatch> batch;
        if (!noBatchNext && m_operations && supportsOperation(Vtl15Imo::Operation_Batch))
            batch = m_operations->createBatch();
        Entry single;
        bool batching = false;
        {
            QMutexLocker locker(&m_mutex);
            if (m_queue.empty())
                continue;
            batching = batch && m_priorityOperations == 0;
            if (!batching)
                single = takeEntry(m_queue.begin());
        }

        Vtl15CmgTask current;
        // The batch points at the operations of these entries: they are neither copied nor
        // moved while it runs.
        std::vector<Entry> pending;
        if (batching) {
            QThread::msleep(kBatchPauseMs);
            QMutexLocker locker(&m_mutex);
            pending.reserve(m_queue.size());
            while (!m_queue.empty()) {
                pending.push_back(takeEntry(m_queue.begin()));
                batch->addOperation(pending.back().task.operation());
            }
            if (!pending.empty())
                current = Vtl15CmgTask(pending.front().task.unit(), *batch);
        } else {
            current = single.task;
        }
        if (!current.operation())
            continue;

        setBusy(true, current.id());
        Status status = Status_OperationError;
        try {
            status = processTask(current);
        } catch (...) {
            // Nothing may leave the commander's thread: the task ends with a failure instead.
            qWarning().noquote() << m_commanderName.leftJustified(kNameWidthChars)
                                 << "unable to process task - exception";
        }
        setBusy(false, 0);

        if (!batching) {
            current.operation()->setStatus(status);
            single.task = current;
            emitCompletions(completionsOf(single));
            noBatchNext = false;
            continue;
        }

        // The clone that processTask worked on holds the flags the driver set.
        const auto* done = dynamic_cast<const Vtl15ImotBatch*>(current.operation());
        QList<Vtl15CmgTask> completed;
        {
            QMutexLocker locker(&m_mutex);
            for (Entry& entry : pending) {
                if (done && done->isProcessed(entry.task.operation()))
                    completed.append(completionsOf(entry));
                else
                    insertTask(std::move(entry));
            }
            // Without the flags nothing was processed: run the next task alone.
            noBatchNext = !done;
            if (done) {
                for (const Vtl15Imo* member : done->operations()) {
                    if (!done->isProcessed(member)) {
                        noBatchNext = !done->isPostponed(member);
                        break;
                    }
                }
            }
        }
        emitCompletions(completed);
    }
    qCDebug(lcAgentsTasks) << "<Threads>"
                           << "Finished" << this;
}

} // namespace Vtl15
