/*
 * Tests the blocking calls of Vtl15CetTaskProcessor: the status they return, what they write into
 * the caller's tasks and what they log. A task goes from the processor by way of TestAdmiral to
 * FakeCommander, which records it and reports its completion from a thread of its own.
 * callFromWorker() makes the blocking call on another thread while the test's thread keeps
 * handling events. init() builds the three objects anew for each test, and a test picks the
 * commander's mode before it makes the call.
 */
#include "Vtl15CagTaskAdmiral.h"
#include "Vtl15CetTaskProcessor.h"
#include "Vtl15IagTaskCommander.h"
#include "VtlTest.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QMutex>
#include <QtCore/QMutexLocker>
#include <QtCore/QThread>

#include <functional>
#include <memory>
#include <stdexcept>

using namespace Vtl15;

namespace {

// A sub-task's operation: the status the fake commander gives it, and a result it fills in.
// Removable, and equal to any other with the same key, like the periodic polls.
class FakeOperation final : public Vtl15Imo
{
public:
    FakeOperation(Operation type, Status outcome, int key = 0)
        : m_type(type)
        , m_outcome(outcome)
        , m_key(key)
    {
    }
    // The copy constructor takes over status, outcome, key and result alike, so a clone is equal
    // to its source and carries the same result.
    Vtl15Imo* clone() const override { return new FakeOperation(*this); }
    Operation type() const override { return m_type; }
    bool isRemovable() const override { return true; }
    // Compares type and key, leaving out outcome and result. The pointer cast gives null for an
    // operation of another class, which then simply counts as different.
    bool isEqual(const Vtl15Imo& other) const override
    {
        const auto* fake = dynamic_cast<const FakeOperation*>(&other);
        return fake && isSameType(other) && fake->m_key == m_key;
    }

    Status outcome() const { return m_outcome; }
    int result() const { return m_result; }
    void setResult(int result) { m_result = result; }

private:
    Operation m_type;
    Status m_outcome;
    int m_key;
    int m_result = 0;
};

// Null when the task has no operation or one of another class. The tests dereference the result
// directly, so they use it on tasks built by task().
const FakeOperation* fakeOf(const Vtl15CmgTask& task)
{
    return dynamic_cast<const FakeOperation*>(task.operation());
}

// The transfer commander's part in a call: runs every task on a thread of its own, giving it the
// status its operation asks for, and reports it from there as the real commander does.
class FakeCommander final : public Vtl15IagTaskCommander
{
    Q_OBJECT

public:
    enum Mode {
        Mode_Complete,   // completes every task
        Mode_Hold,       // keeps the tasks until releaseHeld()
        Mode_DecoyFirst, // first reports an equal task with another id, then the real one
        Mode_Throw,      // queueing throws
        Mode_Reversed,   // completes a list from its last task to its first
        Mode_Stripped    // reports every task back without its operation
    };

    FakeCommander()
        : Vtl15IagTaskCommander(QStringLiteral("Transfer"))
    {
        // m_worker has no parent, which moveToThread() requires. Work posted to it then runs in
        // the event loop of m_workerThread.
        m_workerThread.start();
        m_worker.moveToThread(&m_workerThread);
    }
    ~FakeCommander() override
    {
        // The thread has to be finished before the members go: the posted reports use m_mutex and
        // m_completed, and destroying a running QThread aborts the program.
        m_workerThread.quit();
        m_workerThread.wait();
    }

    // Read without the mutex while tasks are being queued, so it is to be changed only when no
    // processor call is running.
    Mode mode = Mode_Complete;

    QSet<Vtl15Imo::Operation> supportedOperations() const override
    {
        // Any operation outside this set is unsupported;
        // processTaskOfARefusedTaskLeavesNoConnection() relies on Operation_DiskFormat being
        // absent.
        return {Vtl15Imo::Operation_FileRead, Vtl15Imo::Operation_DirectoryList};
    }
    bool queueTask(const Vtl15CmgTask& task) override
    {
        // Throws before record(), so such a task does not appear in received().
        if (mode == Mode_Throw)
            throw std::runtime_error("queue broken");
        record(task);
        if (mode == Mode_DecoyFirst) {
            // Built from the same unit and operation, the decoy has equal type and key but an id
            // of its own. It bypasses finished(), so its status is set here, and its result of -1
            // can't be mistaken for an id times ten.
            Vtl15CmgTask decoy(task.unit(), *task.operation());
            decoy.operation()->setStatus(Status_Ok);
            static_cast<FakeOperation*>(decoy.operation())->setResult(-1);
            report(decoy);
        }
        run(task);
        return true;
    }
    bool queueTasks(const QList<Vtl15CmgTask>& tasks) override
    {
        if (tasks.isEmpty())
            return false;
        // The whole list is recorded before the first task runs, so received() keeps the list's
        // order even when Mode_Reversed turns the completions round.
        for (const Vtl15CmgTask& task : tasks)
            record(task);
        if (mode == Mode_Reversed) {
            for (int i = tasks.size() - 1; i >= 0; --i)
                run(tasks.at(i));
        } else {
            for (const Vtl15CmgTask& task : tasks)
                run(task);
        }
        return true;
    }
    void discardTasks() override { }
    void shutdown() override { }
    void abort() override { }
    bool isPriorityOperation(const Vtl15Imo*) const override { return false; }

protected:
    Status processTask(Vtl15CmgTask&) override { return Status_Ok; }

public:
    QList<Vtl15CmgTask> received() const
    {
        // Queueing happens on the calling thread while the test reads from its own, so the list is
        // copied under the lock and handed out by value.
        QMutexLocker locker(&m_mutex);
        return m_received;
    }
    int completedCount() const
    {
        QMutexLocker locker(&m_mutex);
        return m_completed;
    }
    void releaseHeld()
    {
        QList<Vtl15CmgTask> held;
        {
            // The lock covers just the swap. Emptying m_held this way means a second call does not
            // report the same tasks again.
            QMutexLocker locker(&m_mutex);
            held.swap(m_held);
        }
        for (const Vtl15CmgTask& task : held)
            report(finished(task));
    }

private:
    static Vtl15CmgTask finished(const Vtl15CmgTask& task)
    {
        Vtl15CmgTask done(task);
        auto* operation = static_cast<FakeOperation*>(done.operation());
        operation->setStatus(operation->outcome());
        // Ties the result to the task's id: a task with id 12 gets 120. A test can thus tell from
        // the result alone whose completion was written into a task.
        operation->setResult(int(done.id()) * 10);
        return done;
    }
    void record(const Vtl15CmgTask& task)
    {
        QMutexLocker locker(&m_mutex);
        m_received.append(task);
    }
    void run(const Vtl15CmgTask& task)
    {
        if (mode == Mode_Hold) {
            // The task waits here without any completion until releaseHeld() is called, which is
            // what lets the processor run into its time-out.
            QMutexLocker locker(&m_mutex);
            m_held.append(task);
            return;
        }
        if (mode == Mode_Stripped) {
            // A moved-from task keeps its id and has no operation.
            Vtl15CmgTask done = finished(task);
            // Exists just to take the operation away; what gets reported is done, which now has an
            // id but no operation.
            const Vtl15CmgTask taken(std::move(done));
            report(done);
            return;
        }
        report(finished(task));
    }
    void report(const Vtl15CmgTask& task)
    {
        // The lambda holds a copy of the task because it runs later, when the caller's reference
        // may be gone. Reports posted from one thread run in the order of posting, which keeps the
        // decoy ahead of the real task.
        QMetaObject::invokeMethod(
            &m_worker,
            [this, task]() {
                // Gives the queueing call time to return, so the processor really has to wait for
                // the completion.
                QThread::msleep(5);
                {
                    QMutexLocker locker(&m_mutex);
                    // Counted before the signal goes out, so whoever reacts to a completion
                    // already finds it in completedCount(). processTasksWaitsForEveryTask()
                    // depends on this order.
                    ++m_completed;
                }
                emit signalTaskCompleted(task);
            },
            Qt::QueuedConnection);
    }

    QThread m_workerThread;
    QObject m_worker;
    // Guards m_received, m_held and m_completed, which the calling thread, the worker thread and
    // the test's thread use between them.
    mutable QMutex m_mutex;
    QList<Vtl15CmgTask> m_received;
    QList<Vtl15CmgTask> m_held;
    int m_completed = 0;
};

// The admiral with the fake transfer commander and no import side.
class TestAdmiral final : public Vtl15CagTaskAdmiral
{
public:
    explicit TestAdmiral(Vtl15IagTaskCommander* transfer)
        : Vtl15CagTaskAdmiral(transfer, nullptr)
    {
    }
    // receivers() is protected in QObject, hence this wrapper. A count of 0 after a call shows
    // that the processor took its connection down again.
    int completionReceivers() const
    {
        return receivers(SIGNAL(signalTaskCompleted(Vtl15::Vtl15CmgTask)));
    }
};

Vtl15CmgAnalyzerUnit authorisedUnit()
{
    return Vtl15CmgAnalyzerUnit(Vtl15Imd(QStringLiteral("R35"), QStringLiteral("123456"),
                                         QStringLiteral("B"), QStringLiteral("1.20"),
                                         QStringLiteral("R35"), QStringLiteral("/dev/ttyUSB0"),
                                         Vtl15Imd::Medium_Usb),
                                QVariant(QStringLiteral("0000")));
}

// With the default key, all tasks of one type are equal by isEqual() and share the same unit, so
// only the id tells them apart.
Vtl15CmgTask task(Status outcome, int key = 0,
                  Vtl15Imo::Operation type = Vtl15Imo::Operation_FileRead)
{
    return Vtl15CmgTask(authorisedUnit(), FakeOperation(type, outcome, key));
}

// Runs call on a worker thread, as a download controller calls from its commander thread, while
// this (the processor's) thread keeps its event loop turning; the call's result.
Status callFromWorker(const std::function<Status()>& call)
{
    // Written on the worker thread through a reference and read here after wait(), which makes the
    // access ordered without a lock.
    Status status = Status_Undefined;
    std::unique_ptr<QThread> caller(QThread::create([&status, call]() { status = call(); }));
    caller->start();
    QElapsedTimer timer;
    timer.start();
    // Events are handled in slices of at most about 10 ms, so the loop soon notices that the call
    // has returned.
    while (!caller->isFinished() && timer.elapsed() < VtlTest::kWaitTimeoutMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    // Returning while the thread still runs would leave it writing to a dead local variable, so a
    // call that hangs ends the whole test program.
    if (!caller->wait(VtlTest::kWaitTimeoutMs))
        qFatal("the processor call did not return");
    return status;
}

} // namespace

class TstVtl15CetTaskProcessor : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // Built from the bottom up, as the admiral takes a pointer to the commander and the
        // processor one to the admiral.
        m_commander.reset(new FakeCommander);
        m_admiral.reset(new TestAdmiral(m_commander.get()));
        m_processor.reset(new Vtl15CetTaskProcessor(m_admiral.get()));
    }
    void cleanup()
    {
        // Taken down in the opposite order, so that no object outlives the one it was given a
        // pointer to.
        m_processor.reset();
        m_admiral.reset();
        m_commander.reset();
    }

    void processTaskGivesTheOperationsStatus_data()
    {
        QTest::addColumn<int>("outcome");
        QTest::addColumn<QString>("warning");
        // An empty warning means that none is expected for this row.
        QTest::newRow("ok") << int(Status_Ok) << QString();
        QTest::newRow("timed out")
            << int(Status_TimedOut)
            << QStringLiteral("unable to process task. status: \"Status_TimedOut\"");
        QTest::newRow("card missing")
            << int(Status_Analyzer_Card_NotPresent)
            << QStringLiteral(
                   "unable to process task. status: \"Status_Analyzer_Card_NotPresent\"");
    }
    void processTaskGivesTheOperationsStatus()
    {
        QFETCH(int, outcome);
        QFETCH(QString, warning);
        Vtl15CmgTask sent = task(Status(outcome));
        const quint32 id = sent.id();
        // Has to be registered before the call. It is a check as well: QTest fails the test if an
        // expected message never arrives.
        if (!warning.isEmpty())
            QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));

        const Status status = callFromWorker([&]() { return m_processor->processTask(sent); });

        QCOMPARE(int(status), outcome);
        QCOMPARE(m_commander->received().size(), 1);
        // The completed task is written back into the caller's variable, and it must still be the
        // same task by id.
        QCOMPARE(sent.id(), id);
        if (outcome == Status_Ok) {
            QCOMPARE(int(sent.operation()->status()), int(Status_Ok));
            QCOMPARE(fakeOf(sent)->result(), int(id) * 10);
        } else {
            // The caller's task is written only on success.
            QCOMPARE(int(sent.operation()->status()), int(Status_Undefined));
            QCOMPARE(fakeOf(sent)->result(), 0);
        }
        QCOMPARE(m_admiral->completionReceivers(), 0);
    }

    void processTaskRefusesATaskWithoutOperation()
    {
        Vtl15CmgTask empty;
        QTest::ignoreMessage(QtWarningMsg, "invalid task - no operation set");
        // Called directly on the processor's own thread and still answered with
        // Status_ArgumentInvalid, so the check for an operation comes before the check of the
        // thread.
        QCOMPARE(int(m_processor->processTask(empty)), int(Status_ArgumentInvalid));
        QVERIFY(m_commander->received().isEmpty());
    }

    void processTaskOfARefusedTaskLeavesNoConnection()
    {
        // No commander supports this operation, so the admiral refuses the task.
        Vtl15CmgTask sent = task(Status_Ok, 0, Vtl15Imo::Operation_DiskFormat);
        // The expected text has to match in full, including the two blanks after the colon.
        QTest::ignoreMessage(QtWarningMsg, "Operation not supported:  \"Operation_DiskFormat\"");
        QTest::ignoreMessage(QtWarningMsg, "unable to queue task");
        const Status status = callFromWorker([&]() { return m_processor->processTask(sent); });
        QCOMPARE(int(status), int(Status_NotSupported));
        QCOMPARE(m_admiral->completionReceivers(), 0);
    }

    void processTaskTakesOnlyTheCompletionOfTheTaskItSent()
    {
        // An equal poll of someone else completes first, with another result.
        m_commander->mode = FakeCommander::Mode_DecoyFirst;
        Vtl15CmgTask sent = task(Status_Ok, 42);
        const Status status = callFromWorker([&]() { return m_processor->processTask(sent); });
        QCOMPARE(int(status), int(Status_Ok));
        // Both reports were made before the call returned, so it did not stop at the decoy, whose
        // result would have left -1 in the task.
        QCOMPARE(m_commander->completedCount(), 2);
        QCOMPARE(fakeOf(sent)->result(), int(sent.id()) * 10);
    }

    void processTaskTimesOutAndIgnoresTheLateCompletion()
    {
        m_commander->mode = FakeCommander::Mode_Hold;
        // Short enough for a quick test; the bound of 5000 ms below leaves a slow machine ample
        // room.
        m_processor->setTimeoutMs(200);
        Vtl15CmgTask lost = task(Status_Ok);
        QTest::ignoreMessage(QtWarningMsg, "unable to process task - no completion within 200 ms");
        QElapsedTimer timer;
        timer.start();
        const Status status = callFromWorker([&]() { return m_processor->processTask(lost); });
        QCOMPARE(int(status), int(Status_TimedOut));
        QVERIFY(timer.elapsed() < 5000);
        // A call that times out leaves the caller's task as it was, with its initial status.
        QCOMPARE(int(lost.operation()->status()), int(Status_Undefined));

        // The completion that comes after the time-out must not answer the next call.
        m_commander->releaseHeld();
        m_commander->mode = FakeCommander::Mode_Complete;
        // Waits until the worker has made the late report, and the event round after it delivers
        // what that report may have posted to this thread, all before the next call begins.
        QTRY_COMPARE_WITH_TIMEOUT(m_commander->completedCount(), 1, VtlTest::kWaitTimeoutMs);
        QCoreApplication::processEvents();
        Vtl15CmgTask next = task(Status_Ok);
        QCOMPARE(int(callFromWorker([&]() { return m_processor->processTask(next); })),
                 int(Status_Ok));
        // The late completion would have brought ten times the id of lost, so this value shows
        // that next got its own.
        QCOMPARE(fakeOf(next)->result(), int(next.id()) * 10);
    }

    void callsFromTheProcessorsOwnThreadFailAtOnce()
    {
        Vtl15CmgTask sent = task(Status_Ok);
        QList<Vtl15CmgTask> list{task(Status_Ok)};
        // Each registration covers one message, so the two calls below need two.
        QTest::ignoreMessage(QtWarningMsg,
                             "unable to process task - called from the processor's own thread");
        QTest::ignoreMessage(QtWarningMsg,
                             "unable to process task - called from the processor's own thread");
        QElapsedTimer timer;
        timer.start();
        // Waiting here would block the very thread whose event loop has to turn during a call, so
        // both calls are refused before anything is queued.
        QCOMPARE(int(m_processor->processTask(sent)), int(Status_OperationInvalid));
        QCOMPARE(int(m_processor->processTasks(list)), int(Status_OperationInvalid));
        QVERIFY(timer.elapsed() < 1000);
        QVERIFY(m_commander->received().isEmpty());
    }

    void anExceptionInQueueingBecomesAStatus()
    {
        m_commander->mode = FakeCommander::Mode_Throw;
        Vtl15CmgTask sent = task(Status_Ok);
        // The end of the text is the what() of the exception that FakeCommander throws in
        // Mode_Throw.
        QTest::ignoreMessage(QtWarningMsg, "unable to process task - exception: queue broken");
        const Status status = callFromWorker([&]() { return m_processor->processTask(sent); });
        QCOMPARE(int(status), int(Status_OperationError));
        // The connection has to go on the path of an exception too, not just after a normal
        // completion.
        QCOMPARE(m_admiral->completionReceivers(), 0);
    }

    void groupIdIsStampedOnEverySubTask()
    {
        m_processor->setGroupId(7);
        QVERIFY(m_processor->hasGroupId());
        Vtl15CmgTask single = task(Status_Ok);
        QList<Vtl15CmgTask> list{task(Status_Ok), task(Status_Ok)};
        QCOMPARE(int(callFromWorker([&]() { return m_processor->processTask(single); })), 0);
        QCOMPARE(int(callFromWorker([&]() { return m_processor->processTasks(list); })), 0);
        m_processor->clearGroupId();
        QVERIFY(!m_processor->hasGroupId());
        QCOMPARE(m_processor->groupId(), 0u);
        Vtl15CmgTask later = task(Status_Ok);
        QCOMPARE(int(callFromWorker([&]() { return m_processor->processTask(later); })), 0);

        const QList<Vtl15CmgTask> received = m_commander->received();
        QCOMPARE(received.size(), 4);
        // Entries 0 to 2 are the single task and the two of the list, sent while the group id was
        // 7. Entry 3 is the one sent after clearGroupId() and carries 0.
        for (int i = 0; i < 3; ++i)
            QCOMPARE(received.at(i).groupId(), 7u);
        QCOMPARE(received.at(3).groupId(), 0u);
        // The stamp is visible in the caller's own task as well, not just in what the commander
        // received.
        QCOMPARE(single.groupId(), 7u);
    }

    void processTasksWaitsForEveryTask_data()
    {
        QTest::addColumn<QList<int>>("outcomes");
        QTest::addColumn<int>("expected");
        QTest::newRow("all ok") << QList<int>{0, 0, 0} << 0;
        // Two tasks fail with different statuses, and the call has to return that of the second
        // task, the earlier of the two in the list.
        QTest::newRow("second and third fail")
            << QList<int>{0, int(Status_Analyzer_Card_NotPresent), int(Status_TimedOut)}
            << int(Status_Analyzer_Card_NotPresent);
    }
    void processTasksWaitsForEveryTask()
    {
        QFETCH(QList<int>, outcomes);
        QFETCH(int, expected);
        QList<Vtl15CmgTask> list;
        for (int outcome : outcomes)
            list.append(task(Status(outcome)));
        // Kept for the comparison of ids, as processTasks() may write into list.
        const QList<Vtl15CmgTask> before = list;
        if (expected != 0) {
            // Just one warning is expected although two tasks fail, and it names the status that
            // is returned.
            QTest::ignoreMessage(QtWarningMsg,
                                 "unable to process task. status: "
                                 "\"Status_Analyzer_Card_NotPresent\"");
        }

        const Status status = callFromWorker([&]() {
            const Status result = m_processor->processTasks(list);
            // Every completion is in before the call returns.
            return m_commander->completedCount() == 3 ? result : Status_Undefined;
        });

        QCOMPARE(int(status), expected);
        QCOMPARE(list.size(), 3);
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(list.at(i).id(), before.at(i).id());
            // After a failure none of the tasks is written, not even the first one, which
            // succeeded: its result stays 0 instead of ten times its id.
            QCOMPARE(fakeOf(list.at(i))->result(), expected == 0 ? int(list.at(i).id()) * 10 : 0);
        }
    }

    // Completions come back in any order; each is matched to its own task by id.
    void processTasksMatchesCompletionsById()
    {
        m_commander->mode = FakeCommander::Mode_Reversed;
        QList<Vtl15CmgTask> list{task(Status_Ok), task(Status_Ok), task(Status_Ok)};
        const QList<Vtl15CmgTask> before = list;
        const Status status = callFromWorker([&]() { return m_processor->processTasks(list); });
        QCOMPARE(int(status), int(Status_Ok));
        QCOMPARE(list.size(), 3);
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(list.at(i).id(), before.at(i).id());
            // Matching by position would give the first task the result of the third, since the
            // last task completes first here.
            QCOMPARE(fakeOf(list.at(i))->result(), int(before.at(i).id()) * 10);
        }
    }

    // A completion without its operation fails the call: -5 for one task, -12 for a list, the
    // caller's tasks untouched.
    void completionWithoutOperationFails()
    {
        m_commander->mode = FakeCommander::Mode_Stripped;
        Vtl15CmgTask single = task(Status_Ok);
        QTest::ignoreMessage(QtWarningMsg, "invalid task - no operation set");
        QCOMPARE(int(callFromWorker([&]() { return m_processor->processTask(single); })),
                 int(Status_ArgumentInvalid));
        // The stripped completion must not replace the caller's task, which would lose its
        // operation with it.
        QVERIFY(single.operation());

        QList<Vtl15CmgTask> list{task(Status_Ok), task(Status_Ok)};
        QTest::ignoreMessage(QtWarningMsg, "Unable to process tasks - operation is NULL");
        QCOMPARE(int(callFromWorker([&]() { return m_processor->processTasks(list); })),
                 int(Status_NoResources));
        QCOMPARE(list.size(), 2);
        QVERIFY(list.at(0).operation() && list.at(1).operation());
        QCOMPARE(fakeOf(list.at(0))->result(), 0);
    }

    void processTasksRefusesBadLists_data()
    {
        QTest::addColumn<bool>("duplicate");
        QTest::addColumn<QString>("warning");
        QTest::newRow("same id twice")
            << true << QStringLiteral("unable to queue task with same id:");
        QTest::newRow("empty") << false << QStringLiteral("unable to queue tasks");
    }
    void processTasksRefusesBadLists()
    {
        QFETCH(bool, duplicate);
        QFETCH(QString, warning);
        QList<Vtl15CmgTask> list;
        if (duplicate) {
            const Vtl15CmgTask one = task(Status_Ok);
            // The copies of one share its id, and the other task between them shows that the
            // duplicate is found even when it is not adjacent.
            list << one << task(Status_Ok) << one;
            // Matched as a pattern because the message may go on after the colon; escape() makes
            // the known part count literally.
            QTest::ignoreMessage(QtWarningMsg,
                                 QRegularExpression(QRegularExpression::escape(warning)));
        } else {
            QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
        }
        const Status status = callFromWorker([&]() { return m_processor->processTasks(list); });
        QCOMPARE(int(status), int(Status_ArgumentInvalid));
        // One bad entry rejects the whole list: the tasks with a valid id were not sent either.
        QVERIFY(m_commander->received().isEmpty());
    }

    void processTasksTimesOut()
    {
        m_commander->mode = FakeCommander::Mode_Hold;
        m_processor->setTimeoutMs(200);
        QList<Vtl15CmgTask> list{task(Status_Ok), task(Status_Ok)};
        QTest::ignoreMessage(QtWarningMsg, "unable to process tasks - no completion within 200 ms");
        const Status status = callFromWorker([&]() { return m_processor->processTasks(list); });
        QCOMPARE(int(status), int(Status_TimedOut));
        QCOMPARE(int(list.first().operation()->status()), int(Status_Undefined));
    }

private:
    // Declared from the bottom of the chain up, so that implicit destruction would also run from
    // the processor down to the commander.
    std::unique_ptr<FakeCommander> m_commander;
    std::unique_ptr<TestAdmiral> m_admiral;
    std::unique_ptr<Vtl15CetTaskProcessor> m_processor;
};

VTL_TEST_MAIN_CORE(TstVtl15CetTaskProcessor)
#include "tst_vtl15cettaskprocessor.moc"
