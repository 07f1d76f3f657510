#pragma once

#include "Vtl15CmgTask.h"
#include "Vtl15Status.h"

#include <QtCore/QList>
#include <QtCore/QMutex>
#include <QtCore/QObject>
#include <QtCore/QSemaphore>
#include <QtCore/QSet>

#include <atomic>

namespace Vtl15 {

class Vtl15CagTaskAdmiral;

// Runs sub-tasks synchronously from inside a running task: queues them with the task admiral and
// blocks the calling thread until their completions arrive, stamping them with the group id of
// the parent task when one is set.
//
// Threads: the object must live in a thread whose event loop keeps running while the caller
// waits, because the completions are delivered to it there. A call from that thread itself fails
// at once with Status_OperationInvalid; a completion that does not come within timeoutMs() gives
// Status_TimedOut. One call at a time. The caller's task or list is written only on success.
class Vtl15CetTaskProcessor : public QObject
{
    Q_OBJECT

public:
    // A sub-task waits in the commander's queue behind other work and may move whole files over
    // a slow link, so the bound is generous.
    static constexpr int kCompletionTimeoutMs = 10 * 60 * 1000;

    // admiral: where the tasks go (not owned); null means the process-wide admiral.
    explicit Vtl15CetTaskProcessor(Vtl15CagTaskAdmiral* admiral = nullptr,
                                   QObject* parent = nullptr);
    ~Vtl15CetTaskProcessor() override;

    void setGroupId(quint32 groupId);
    void clearGroupId();
    bool hasGroupId() const { return m_hasGroupId.load(); }
    quint32 groupId() const { return m_groupId.load(); }

    // How long one call waits for its completions; kCompletionTimeoutMs unless changed.
    int timeoutMs() const { return m_timeoutMs.load(); }
    void setTimeoutMs(int timeoutMs) { m_timeoutMs.store(timeoutMs); }

    // Queues the task through the admiral and waits for it. Status_Ok copies the completed task
    // (operation with its results) into task; otherwise the failure status.
    Status processTask(Vtl15CmgTask& task);
    // Queues the whole list with the transfer commander and waits for every task. Status_Ok
    // copies the completed tasks into tasks; otherwise the first failure in list order.
    Status processTasks(QList<Vtl15CmgTask>& tasks);

public slots:
    void slotTaskCompleted(Vtl15::Vtl15CmgTask task);
    void slotSingleTaskCompleted(Vtl15::Vtl15CmgTask task);

private:
    Vtl15CagTaskAdmiral* admiral() const;
    bool isCalledFromOwnThread() const;
    Status runTask(Vtl15CmgTask& task);
    Status runTasks(QList<Vtl15CmgTask>& tasks);
    // Forgets what the present call waits for, so late completions are ignored.
    void abandonWaiting();

    Vtl15CagTaskAdmiral* const m_admiral = nullptr;

    // Guards the current task, the task list, the pending ids and the waiting flag: the slots
    // run on the processor's thread while the caller's thread reads and resets them.
    mutable QMutex m_mutex;
    Vtl15CmgTask m_currentTask;
    bool m_waitingForTask = false;
    QSemaphore m_taskSemaphore{0};
    QList<Vtl15CmgTask> m_taskList;
    QSet<quint32> m_pendingIds;
    QSemaphore m_listSemaphore{0};

    std::atomic<bool> m_hasGroupId{false};
    std::atomic<quint32> m_groupId{0};
    std::atomic<int> m_timeoutMs{kCompletionTimeoutMs};
};

} // namespace Vtl15
