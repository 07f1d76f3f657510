#include "Vtl15CetTaskProcessor.h"

#include "Vtl15CagTaskAdmiral.h"
#include "Vtl15IagTaskCommander.h"

#include <QtCore/QDebug>
#include <QtCore/QMutexLocker>
#include <QtCore/QThread>

#include <exception>

namespace Vtl15 {

namespace {

// Disconnects a completion connection when the call that made it ends, however it ends.
class ConnectionGuard final
{
public:
    explicit ConnectionGuard(const QMetaObject::Connection& connection)
        : m_connection(connection)
    {
    }
    ~ConnectionGuard() { QObject::disconnect(m_connection); }
    ConnectionGuard(const ConnectionGuard&) = delete;
    ConnectionGuard& operator=(const ConnectionGuard&) = delete;

private:
    QMetaObject::Connection m_connection;
};

void drain(QSemaphore& semaphore)
{
    semaphore.tryAcquire(semaphore.available());
}

Status statusOfCompleted(const Vtl15CmgTask& task)
{
    const Status status = task.operation()->status();
    if (status != Status_Ok)
        qWarning() << "unable to process task. status:" << statusToString(status);
    return status;
}

} // namespace

Vtl15CetTaskProcessor::Vtl15CetTaskProcessor(Vtl15CagTaskAdmiral* admiral, QObject* parent)
    : QObject(parent)
    , m_admiral(admiral)
{
    // The completions arrive through queued connections.
    qRegisterMetaType<Vtl15::Vtl15CmgTask>("Vtl15::Vtl15CmgTask");
}

Vtl15CetTaskProcessor::~Vtl15CetTaskProcessor() = default;

void Vtl15CetTaskProcessor::setGroupId(quint32 groupId)
{
    m_groupId.store(groupId);
    m_hasGroupId.store(true);
}

void Vtl15CetTaskProcessor::clearGroupId()
{
    m_hasGroupId.store(false);
    m_groupId.store(0);
}

Vtl15CagTaskAdmiral* Vtl15CetTaskProcessor::admiral() const
{
    return m_admiral ? m_admiral : Vtl15IagSingleton<Vtl15CagTaskAdmiral>::instance();
}

bool Vtl15CetTaskProcessor::isCalledFromOwnThread() const
{
    // The completions are delivered on this object's thread: waiting there would wait forever.
    if (QThread::currentThread() != thread())
        return false;
    qWarning() << "unable to process task - called from the processor's own thread";
    return true;
}

void Vtl15CetTaskProcessor::abandonWaiting()
{
    QMutexLocker locker(&m_mutex);
    m_waitingForTask = false;
    m_pendingIds.clear();
    drain(m_taskSemaphore);
    drain(m_listSemaphore);
}

Status Vtl15CetTaskProcessor::processTask(Vtl15CmgTask& task)
{
    if (!task.operation()) {
        qWarning() << "invalid task - no operation set";
        return Status_ArgumentInvalid;
    }
    if (isCalledFromOwnThread())
        return Status_OperationInvalid;
    try {
        return runTask(task);
    } catch (const std::exception& error) {
        qWarning() << "unable to process task - exception:" << error.what();
    } catch (...) {
        qWarning() << "unable to process task - exception";
    }
    abandonWaiting();
    return Status_OperationError;
}

Status Vtl15CetTaskProcessor::runTask(Vtl15CmgTask& task)
{
    Vtl15CmgTask sent(task);
    if (m_hasGroupId.load())
        sent.setGroupId(m_groupId.load());
    {
        QMutexLocker locker(&m_mutex);
        m_currentTask = sent;
        m_waitingForTask = true;
        drain(m_taskSemaphore);
    }

    Vtl15CagTaskAdmiral* const target = admiral();
    const ConnectionGuard connection(connect(target,
                                             SIGNAL(signalTaskCompleted(Vtl15::Vtl15CmgTask)), this,
                                             SLOT(slotTaskCompleted(Vtl15::Vtl15CmgTask))));
    if (!target->queueTask(sent)) {
        qWarning() << "unable to queue task";
        abandonWaiting();
        return Status_NotSupported;
    }

    if (!m_taskSemaphore.tryAcquire(1, timeoutMs())) {
        QMutexLocker locker(&m_mutex);
        // The completion may have come between the time-out and the lock.
        if (!m_taskSemaphore.tryAcquire(1)) {
            m_waitingForTask = false;
            qWarning() << "unable to process task - no completion within" << timeoutMs() << "ms";
            return Status_TimedOut;
        }
    }

    Vtl15CmgTask completed;
    {
        QMutexLocker locker(&m_mutex);
        completed = m_currentTask;
    }
    if (!completed.operation()) {
        qWarning() << "invalid task - no operation set";
        return Status_ArgumentInvalid;
    }
    const Status status = statusOfCompleted(completed);
    if (status == Status_Ok)
        task = completed;
    return status;
}

void Vtl15CetTaskProcessor::slotTaskCompleted(Vtl15::Vtl15CmgTask task)
{
    QMutexLocker locker(&m_mutex);
    // Only the completion of the task this call sent counts, never that of an equal one.
    if (!m_waitingForTask || task.id() != m_currentTask.id())
        return;
    try {
        m_currentTask = task;
    } catch (...) {
        qWarning() << "unable to take over the completed task";
        m_currentTask.clear();
    }
    m_waitingForTask = false;
    m_taskSemaphore.release();
}

Status Vtl15CetTaskProcessor::processTasks(QList<Vtl15CmgTask>& tasks)
{
    if (isCalledFromOwnThread())
        return Status_OperationInvalid;
    try {
        return runTasks(tasks);
    } catch (const std::exception& error) {
        qWarning() << "unable to process tasks - exception:" << error.what();
    } catch (...) {
        qWarning() << "unable to process tasks - exception";
    }
    abandonWaiting();
    return Status_OperationError;
}

Status Vtl15CetTaskProcessor::runTasks(QList<Vtl15CmgTask>& tasks)
{
    QList<Vtl15CmgTask> sent;
    sent.reserve(tasks.size());
    {
        QMutexLocker locker(&m_mutex);
        m_pendingIds.clear();
        m_pendingIds.reserve(tasks.size());
        for (const Vtl15CmgTask& task : tasks) {
            if (m_pendingIds.contains(task.id())) {
                qWarning() << "unable to queue task with same id:" << task.id();
                m_pendingIds.clear();
                return Status_ArgumentInvalid;
            }
            m_pendingIds.insert(task.id());
            sent.append(task);
            if (m_hasGroupId.load())
                sent.last().setGroupId(m_groupId.load());
        }
        m_taskList = sent;
        drain(m_listSemaphore);
    }

    Vtl15IagTaskCommander* const commander = admiral()->transferCommander();
    bool accepted = false;
    bool timedOut = false;
    if (commander) {
        // Taken on the commander's thread: the slot only stores the task and counts it under the
        // mutex, and a detour through this object's thread would cost every read of a download
        // two more thread switches.
        const ConnectionGuard connection(
            connect(commander, SIGNAL(signalTaskCompleted(Vtl15::Vtl15CmgTask)), this,
                    SLOT(slotSingleTaskCompleted(Vtl15::Vtl15CmgTask)), Qt::DirectConnection));
        accepted = commander->queueTasks(sent);
        if (accepted && !m_listSemaphore.tryAcquire(sent.size(), timeoutMs())) {
            QMutexLocker locker(&m_mutex);
            timedOut = !m_listSemaphore.tryAcquire(sent.size());
        }
    }
    if (!accepted) {
        qWarning() << "unable to queue tasks";
        abandonWaiting();
        return Status_ArgumentInvalid;
    }
    if (timedOut) {
        qWarning() << "unable to process tasks - no completion within" << timeoutMs() << "ms";
        abandonWaiting();
        return Status_TimedOut;
    }

    QList<Vtl15CmgTask> completed;
    {
        QMutexLocker locker(&m_mutex);
        completed = m_taskList;
        m_taskList.clear();
    }
    for (const Vtl15CmgTask& task : qAsConst(completed)) {
        if (!task.operation()) {
            qWarning() << "Unable to process tasks - operation is NULL";
            return Status_NoResources;
        }
        const Status status = statusOfCompleted(task);
        if (status != Status_Ok)
            return status;
    }
    tasks = completed;
    return Status_Ok;
}

void Vtl15CetTaskProcessor::slotSingleTaskCompleted(Vtl15::Vtl15CmgTask task)
{
    QMutexLocker locker(&m_mutex);
    if (!m_pendingIds.contains(task.id()))
        return;
    for (Vtl15CmgTask& listed : m_taskList) {
        if (listed.id() != task.id())
            continue;
        try {
            listed = task;
        } catch (...) {
            qWarning() << "unable to take over the completed task";
            listed.clear();
        }
        break;
    }
    m_pendingIds.remove(task.id());
    m_listSemaphore.release();
}

} // namespace Vtl15
