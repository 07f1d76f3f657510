// ctest-links: vtl_testfakes
#include "FakeBatch.h"
#include "FakeOperation.h"
#include "FakeOperationFactory.h"
#include "Vtl15IagTaskCommander.h"
#include "VtlTest.h"

#include <QtCore/QMutex>
#include <QtCore/QSemaphore>
#include <QtCore/QThread>
#include <QtTest/QSignalSpy>

#include <atomic>
#include <functional>
#include <stdexcept>

using namespace Vtl15;
using VtlTest::FakeOperation;

namespace {

// Every ScriptedCommander keeps a pointer to this one factory, so it has static storage and
// outlives them all.
const VtlTest::FakeOperationFactory kOperations;

// An authorized unit: valid descriptor and a code that is not null. Tests that need a refusal
// change one of the two.
Vtl15CmgAnalyzerUnit unit()
{
    return Vtl15CmgAnalyzerUnit(Vtl15Imd(QStringLiteral("R35"), QStringLiteral("7"),
                                         QStringLiteral(""), QStringLiteral(""),
                                         QStringLiteral("R35"), QString(), Vtl15Imd::Medium_Usb),
                                QVariant(1));
}

// The key tells operations of one kind apart; two polls with the same kind and key count as
// duplicates. A priority of -1 keeps the operation's own default, while 0 is a real priority and
// is set. It must be set before the task is built, because the operation is a local that ends with
// this function.
Vtl15CmgTask taskOf(Vtl15Imo::Operation kind, int key = 0, int priority = -1)
{
    FakeOperation operation(kind, key);
    if (priority >= 0)
        operation.setPriority(priority);
    return Vtl15CmgTask(unit(), operation);
}

// A commander whose work is a script: processTask records the task and runs the step the test
// gave (which may wait, abort-aware, or mark batch members). Not started until the test starts
// it, so a queue can be filled first.
class ScriptedCommander final : public Vtl15IagTaskCommander
{
    Q_OBJECT

public:
    using Step = std::function<Status(Vtl15CmgTask&, ScriptedCommander&)>;

    // The flag decides whether Operation_Batch is among the supported operations, and with it
    // whether waiting tasks may be joined.
    explicit ScriptedCommander(bool batches)
        : Vtl15IagTaskCommander(QStringLiteral("Test"), &kOperations)
        , m_batches(batches)
    {
    }
    // The thread has to end here, while the members and the processTask override still exist; in
    // the base destructor they would already be gone. The permits come first so that a step
    // blocked in waitForAbort wakes at once instead of holding up the stop until its time-out.
    ~ScriptedCommander() override
    {
        m_abort.release(1000);
        stopThread();
    }

    // Operation_DiskFormat is left out, which the "unsupported" row of queueTasksIsAllOrNothing
    // relies on.
    QSet<Vtl15Imo::Operation> supportedOperations() const override
    {
        QSet<Vtl15Imo::Operation> kinds{
            Vtl15Imo::Operation_Measurements, Vtl15Imo::Operation_FileRead,
            Vtl15Imo::Operation_SettingsRead, Vtl15Imo::Operation_Disconnect};
        if (m_batches)
            kinds.insert(Vtl15Imo::Operation_Batch);
        return kinds;
    }
    // Each abort leaves one permit. If no step is waiting yet the permit is kept, so an abort that
    // comes early still ends the next waitForAbort. The counter is atomic because the test may
    // read it while another thread aborts.
    void abort() override
    {
        ++aborts;
        m_abort.release();
    }
    // Expects an operation that is not null. Disconnect is the only kind treated as priority, so
    // tests use it to get ahead of other work or to be refused in a list.
    bool isPriorityOperation(const Vtl15Imo* operation) const override
    {
        return operation->type() == Vtl15Imo::Operation_Disconnect;
    }

    // Locked because processTask reads the step on the commander's thread.
    void setStep(Step step)
    {
        QMutexLocker locker(&m_mutex);
        m_step = std::move(step);
    }
    // Waits in processTask until abort, up to the test time-out.
    bool waitForAbort() { return m_abort.tryAcquire(1, VtlTest::kWaitTimeoutMs); }
    // Returns a copy taken under the lock, so the test can go through it while the commander's
    // thread appends more.
    QList<Vtl15CmgTask> processed() const
    {
        QMutexLocker locker(&m_mutex);
        return m_processed;
    }

    std::atomic<int> aborts{0};
    // Gains one permit per processTask call. Acquiring it tells a test that a task has left the
    // queue and is running.
    QSemaphore entered{0};

protected:
    Status processTask(Vtl15CmgTask& task) override
    {
        // The step is copied under the lock but run after its release. A step may block for a long
        // time, and the mutex is not recursive, so a step that called processed() or setStep()
        // under the lock would deadlock.
        Step step;
        {
            QMutexLocker locker(&m_mutex);
            m_processed.append(task);
            step = m_step;
        }
        // Released after the task was recorded, so a test that has acquired the permit finds the
        // task in processed().
        entered.release();
        // Without a step every task succeeds at once.
        return step ? step(task, *this) : Status_Ok;
    }

private:
    const bool m_batches;
    mutable QMutex m_mutex;
    Step m_step;
    QList<Vtl15CmgTask> m_processed;
    QSemaphore m_abort{0};
};

// Keeps the order of emission, so comparing this list also checks the order in which tasks were
// completed.
QList<quint32> idsOf(const QSignalSpy& spy)
{
    QList<quint32> ids;
    for (const QList<QVariant>& arguments : spy)
        ids.append(arguments.first().value<Vtl15CmgTask>().id());
    return ids;
}

// The index must be below the spy's count, which is why tests wait for the expected number of
// completions first.
Vtl15CmgTask completed(const QSignalSpy& spy, int index)
{
    return spy.at(index).first().value<Vtl15CmgTask>();
}

} // namespace

// Most tests fill the queue before start(), so the order depends on the queueing rules and not on
// how fast the thread takes tasks. Results are then read from the completion signal: the ids give
// the order, and the operation inside carries its final status and aged priority.
class TstVtl15IagTaskCommander : public QObject
{
    Q_OBJECT

private slots:
    // Traced: a enters with 50. When b enters with 50, a has aged to 55 and stays ahead. When c
    // enters with 100, a is at 60 and b at 55, so c goes to the front. The priorities come out as
    // 100, 60, 55.
    void ageingOrdersByWaitingTime()
    {
        ScriptedCommander commander(false);
        QSignalSpy done(&commander, &Vtl15IagTaskCommander::signalTaskCompleted);
        const Vtl15CmgTask a = taskOf(Vtl15Imo::Operation_FileRead, 1, 50);
        const Vtl15CmgTask b = taskOf(Vtl15Imo::Operation_FileRead, 2, 50);
        const Vtl15CmgTask c = taskOf(Vtl15Imo::Operation_FileRead, 3, 100);
        QVERIFY(commander.queueTask(a));
        QVERIFY(commander.queueTask(b));
        QVERIFY(commander.queueTask(c));
        commander.start();
        QTRY_COMPARE_WITH_TIMEOUT(done.count(), 3, VtlTest::kWaitTimeoutMs);
        QCOMPARE(idsOf(done), (QList<quint32>{c.id(), a.id(), b.id()}));
        QCOMPARE(completed(done, 0).operation()->priority(), 100);
        QCOMPARE(completed(done, 1).operation()->priority(), 60);
        QCOMPARE(completed(done, 2).operation()->priority(), 55);
        QCOMPARE(int(completed(done, 0).operation()->status()), int(Status_Ok));
    }

    // Every insertion ages the waiting tasks by 5; a newcomer goes before the first waiting task
    // whose aged priority is below its own.
    void insertionOrder_data()
    {
        // The order column holds indexes into priorities, and aged holds the final priorities in
        // order of completion, not of arrival.
        QTest::addColumn<QList<int>>("priorities");
        QTest::addColumn<QList<int>>("order");
        QTest::addColumn<QList<int>>("aged");
        // 50 ages to 55 when the second task arrives, and 56 is just above that, so the newcomer
        // overtakes.
        QTest::newRow("one above the aged")
            << QList<int>{50, 56} << QList<int>{1, 0} << QList<int>{56, 55};
        QTest::newRow("live polls stay in arrival order")
            << QList<int>{0, 0, 0} << QList<int>{0, 1, 2} << QList<int>{10, 5, 0};
        QTest::newRow("a connection task behind an equal one")
            << QList<int>{100, 100} << QList<int>{0, 1} << QList<int>{105, 100};
        // 75 has aged only to 80 when the 100 arrives, so the later task still goes first.
        QTest::newRow("a file read overtaken by a connection task")
            << QList<int>{75, 100} << QList<int>{1, 0} << QList<int>{100, 80};
        // Ten insertions add 50 to the first task, which ends at 100. The first of the polls sees
        // nine later insertions and ends at 45, the last sees none and stays at 0.
        QTest::newRow("ten later polls age a waiting task past them")
            << QList<int>{50, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}
            << QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}
            << QList<int>{100, 45, 40, 35, 30, 25, 20, 15, 10, 5, 0};
    }
    void insertionOrder()
    {
        QFETCH(QList<int>, priorities);
        QFETCH(QList<int>, order);
        QFETCH(QList<int>, aged);
        ScriptedCommander commander(false);
        QSignalSpy done(&commander, &Vtl15IagTaskCommander::signalTaskCompleted);
        QList<quint32> ids;
        for (int i = 0; i < priorities.size(); ++i) {
            // File reads are used even for the rows about polls, because equal polls could be
            // merged while file reads are each queued; the index as key keeps them distinct as
            // well.
            const Vtl15CmgTask task = taskOf(Vtl15Imo::Operation_FileRead, i, priorities.at(i));
            ids << task.id();
            QVERIFY(commander.queueTask(task));
        }
        commander.start();
        QTRY_COMPARE_WITH_TIMEOUT(done.count(), priorities.size(), VtlTest::kWaitTimeoutMs);
        // Ids exist only once the tasks are built, so the row's indexes are turned into ids here.
        QList<quint32> expected;
        for (int index : order)
            expected << ids.at(index);
        QCOMPARE(idsOf(done), expected);
        QList<int> got;
        for (int i = 0; i < done.count(); ++i)
            got << completed(done, i).operation()->priority();
        QCOMPARE(got, aged);
    }

    // A newcomer of the aged priority of a waiting task goes behind it.
    void equalAgedPriorityKeepsArrivalOrder()
    {
        ScriptedCommander commander(false);
        QSignalSpy done(&commander, &Vtl15IagTaskCommander::signalTaskCompleted);
        // a rises from 50 to 55 as b arrives with 55. The aged priority is then equal, not below,
        // so b does not pass it.
        const Vtl15CmgTask a = taskOf(Vtl15Imo::Operation_FileRead, 1, 50);
        const Vtl15CmgTask b = taskOf(Vtl15Imo::Operation_FileRead, 2, 55);
        commander.queueTask(a);
        commander.queueTask(b);
        commander.start();
        QTRY_COMPARE_WITH_TIMEOUT(done.count(), 2, VtlTest::kWaitTimeoutMs);
        QCOMPARE(idsOf(done), (QList<quint32>{a.id(), b.id()}));
    }

    // The duplicate takes no queue place of its own: first and duplicate share one entry, other
    // has a different key, which makes 2. The two equal file reads add 2 more. That gives 4 runs
    // but 5 completions, since every accepted request is answered.
    void duplicatePollIsMergedAndStillCompleted()
    {
        ScriptedCommander commander(false);
        QSignalSpy done(&commander, &Vtl15IagTaskCommander::signalTaskCompleted);
        const Vtl15CmgTask first = taskOf(Vtl15Imo::Operation_Measurements, 7);
        const Vtl15CmgTask duplicate = taskOf(Vtl15Imo::Operation_Measurements, 7);
        const Vtl15CmgTask other = taskOf(Vtl15Imo::Operation_Measurements, 8);
        QVERIFY(commander.queueTask(first));
        QVERIFY(commander.queueTask(duplicate));
        QVERIFY(commander.queueTask(other));
        QCOMPARE(commander.queuedCount(), 2);
        // Two tasks that are not polls are both queued, even when equal.
        QVERIFY(commander.queueTask(taskOf(Vtl15Imo::Operation_FileRead, 1)));
        QVERIFY(commander.queueTask(taskOf(Vtl15Imo::Operation_FileRead, 1)));
        QCOMPARE(commander.queuedCount(), 4);
        commander.start();
        QTRY_COMPARE_WITH_TIMEOUT(done.count(), 5, VtlTest::kWaitTimeoutMs);
        // The merged request is answered with its own id and the one run's result.
        QVERIFY(idsOf(done).contains(duplicate.id()));
        QCOMPARE(commander.processed().size(), 4);
        // The merged request has to be reported directly after the task it was merged into, here
        // one position behind first.
        const int at = idsOf(done).indexOf(duplicate.id());
        QCOMPARE(int(completed(done, at).operation()->status()), int(Status_Ok));
        QCOMPARE(idsOf(done).indexOf(first.id()) + 1, at);
    }

    void aTaskWithoutOperationIsRefused()
    {
        ScriptedCommander commander(false);
        // The message begins with the commander's name, and the blanks after it have to match
        // exactly.
        QTest::ignoreMessage(QtWarningMsg, "Test       Task operation is NULL");
        QVERIFY(!commander.queueTask(Vtl15CmgTask()));
        QCOMPARE(commander.queuedCount(), 0);
    }

    // Each row describes a third task that must be refused for one reason only. Polls count as
    // removable and are not accepted in a list, nor are priority operations.
    void queueTasksIsAllOrNothing_data()
    {
        QTest::addColumn<int>("thirdKind");
        QTest::addColumn<bool>("authorised");
        QTest::addColumn<QString>("warning");
        QTest::newRow("removable")
            << int(Vtl15Imo::Operation_Measurements) << true
            << QStringLiteral("Unable to queue tasks - operation is removable");
        QTest::newRow("priority") << int(Vtl15Imo::Operation_Disconnect) << true
                                  << QStringLiteral(
                                         "Unable to queue tasks - operation is priority");
        QTest::newRow("unsupported")
            << int(Vtl15Imo::Operation_DiskFormat) << true
            << QStringLiteral(
                   "Unable to queue tasks - operation type \"Operation_DiskFormat\" not supported");
        QTest::newRow("unauthorised")
            << int(Vtl15Imo::Operation_FileRead) << false
            << QStringLiteral("Unable to queue tasks - unit is not authorized");
        // A code alone does not authorise: the descriptor must be valid too.
        QTest::newRow("code without a valid descriptor")
            << -1 << true << QStringLiteral("Unable to queue tasks - unit is not authorized");
    }
    void queueTasksIsAllOrNothing()
    {
        QFETCH(int, thirdKind);
        QFETCH(bool, authorised);
        QFETCH(QString, warning);
        ScriptedCommander commander(false);
        // Two acceptable tasks stand before the bad one, so a count of 0 after the refusal shows
        // that they were not queued either.
        QList<Vtl15CmgTask> tasks{taskOf(Vtl15Imo::Operation_FileRead, 1),
                                  taskOf(Vtl15Imo::Operation_SettingsRead, 2)};
        Vtl15CmgAnalyzerUnit third = unit();
        if (!authorised)
            third.setCode(QVariant());
        // The marker is replaced by a supported kind, so that the descriptor is the only thing
        // left to refuse.
        if (thirdKind < 0) {
            third = Vtl15CmgAnalyzerUnit(Vtl15Imd(), QVariant(1));
            thirdKind = int(Vtl15Imo::Operation_FileRead);
        }
        tasks.append(Vtl15CmgTask(third, FakeOperation(Vtl15Imo::Operation(thirdKind))));
        QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
        QVERIFY(!commander.queueTasks(tasks));
        QCOMPARE(commander.queuedCount(), 0);
        // The same two tasks pass once the third is gone, so it alone caused the refusal.
        tasks.removeLast();
        QVERIFY(commander.queueTasks(tasks));
        QCOMPARE(commander.queuedCount(), 2);
        QTest::ignoreMessage(QtWarningMsg, "Unable to queue tasks - list is empty");
        QVERIFY(!commander.queueTasks({}));
    }

    // After the pause every waiting task joins one batch: the processed members are reported,
    // the others go back; a member neither processed nor postponed makes the next pass single.
    void batchReportsProcessedAndRequeuesTheRest_data()
    {
        QTest::addColumn<bool>("postponeRest");
        QTest::addColumn<bool>("singleNext");
        QTest::newRow("rest untouched: next single") << false << true;
        QTest::newRow("rest postponed: next batched") << true << false;
    }
    // In the first pass the batch holds three members; 0 and 1 are marked processed and reported,
    // 2 goes back to the queue. If 2 was left untouched, the second run is the plain file read
    // with its own id. If it was postponed, the second run is again a batch. Either way there are
    // 2 runs and 3 reports.
    void batchReportsProcessedAndRequeuesTheRest()
    {
        QFETCH(bool, postponeRest);
        QFETCH(bool, singleNext);
        ScriptedCommander commander(true);
        QSignalSpy done(&commander, &Vtl15IagTaskCommander::signalTaskCompleted);
        std::atomic<int> passes{0};
        commander.setStep([&](Vtl15CmgTask& task, ScriptedCommander&) {
            auto* batch = dynamic_cast<VtlTest::FakeBatch*>(task.operation());
            // The counter is touched only when the task is a batch, so a single run does not use
            // up the first pass. A single task skips both branches and just returns Status_Ok.
            if (batch && passes++ == 0) {
                const QList<Vtl15Imo*> members = batch->operations();
                for (int i = 0; i < members.size(); ++i) {
                    // The status is set on every member, processed or not, so it is the processed
                    // mark and not the status that decides who is reported.
                    members[i]->setStatus(Status_Ok);
                    batch->setProcessed(members[i], i < 2);
                    batch->setPostponed(members[i], i >= 2 && postponeRest);
                }
            } else if (batch) {
                for (Vtl15Imo* member : batch->operations()) {
                    member->setStatus(Status_Ok);
                    batch->setProcessed(member, true);
                }
            }
            return Status_Ok;
        });
        const QList<Vtl15CmgTask> tasks{taskOf(Vtl15Imo::Operation_FileRead, 1),
                                        taskOf(Vtl15Imo::Operation_FileRead, 2),
                                        taskOf(Vtl15Imo::Operation_FileRead, 3)};
        for (const Vtl15CmgTask& task : tasks)
            commander.queueTask(task);
        commander.start();
        QTRY_COMPARE_WITH_TIMEOUT(done.count(), 3, VtlTest::kWaitTimeoutMs);
        // The requeued member is reported last, after the two that were finished in the first
        // pass.
        QCOMPARE(idsOf(done), (QList<quint32>{tasks[0].id(), tasks[1].id(), tasks[2].id()}));
        const QList<Vtl15CmgTask> runs = commander.processed();
        QCOMPARE(runs.size(), 2);
        QCOMPARE(runs[0].operationType(), Vtl15Imo::Operation_Batch);
        QCOMPARE(runs[1].operationType(),
                 singleNext ? Vtl15Imo::Operation_FileRead : Vtl15Imo::Operation_Batch);
        if (singleNext)
            QCOMPARE(runs[1].id(), tasks[2].id());
        // The batch task itself is never reported.
        QVERIFY(!idsOf(done).contains(runs[0].id()));
    }

    // The file read is queued first, yet the disconnect has to overtake it. With batches enabled,
    // both types are checked as plain operations, which shows that neither run was wrapped in a
    // batch.
    void aWaitingPriorityOperationPreventsTheBatch()
    {
        ScriptedCommander commander(true);
        QSignalSpy done(&commander, &Vtl15IagTaskCommander::signalTaskCompleted);
        commander.queueTask(taskOf(Vtl15Imo::Operation_FileRead, 1));
        commander.queueTask(taskOf(Vtl15Imo::Operation_Disconnect));
        commander.start();
        QTRY_COMPARE_WITH_TIMEOUT(done.count(), 2, VtlTest::kWaitTimeoutMs);
        // The priority operation runs alone and first; only then may the rest be batched.
        const QList<Vtl15CmgTask> runs = commander.processed();
        QCOMPARE(runs.first().operationType(), Vtl15Imo::Operation_Disconnect);
        QCOMPARE(runs.last().operationType(), Vtl15Imo::Operation_FileRead);
    }

    void discardReportsEveryWaitingTask()
    {
        ScriptedCommander commander(false);
        QSignalSpy done(&commander, &Vtl15IagTaskCommander::signalTaskCompleted);
        QSignalSpy discarded(&commander, &Vtl15IagTaskCommander::signalTasksDiscarded);
        const Vtl15CmgTask running = taskOf(Vtl15Imo::Operation_FileRead, 1);
        // Keeps the first task running until the discard aborts it, so that the other three are
        // certain to be waiting.
        commander.setStep([](Vtl15CmgTask&, ScriptedCommander& self) {
            self.waitForAbort();
            return Status_Terminated;
        });
        commander.queueTask(running);
        commander.start();
        // Without this wait the first task might still be in the queue when the discard comes, and
        // would be counted as waiting instead of running.
        QVERIFY(commander.entered.tryAcquire(1, VtlTest::kWaitTimeoutMs));
        const Vtl15CmgTask poll = taskOf(Vtl15Imo::Operation_Measurements, 5);
        const Vtl15CmgTask merged = taskOf(Vtl15Imo::Operation_Measurements, 5);
        const Vtl15CmgTask read = taskOf(Vtl15Imo::Operation_SettingsRead);
        commander.queueTask(poll);
        commander.queueTask(merged);
        commander.queueTask(read);

        // The signal with the discarded ids is out by the time the call returns, so its count is
        // checked without waiting. It names the running task and the merged poll as well as the
        // two queue entries.
        commander.discardTasks();
        QCOMPARE(discarded.count(), 1);
        const QSet<uint> ids = discarded.first().first().value<QSet<uint>>();
        QCOMPARE(ids, (QSet<uint>{running.id(), poll.id(), merged.id(), read.id()}));
        // The running task ends on the commander's own thread, so its completion has to be waited
        // for. The three waiting ones come before it as Status_Dequeued, the merged poll among
        // them with its own completion.
        QTRY_COMPARE_WITH_TIMEOUT(done.count(), 4, VtlTest::kWaitTimeoutMs);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(int(completed(done, i).operation()->status()), int(Status_Dequeued));
        QCOMPARE(commander.aborts.load(), 1);
        QCOMPARE(commander.queuedCount(), 0);
    }

    // The signal is sent even when there was nothing to discard, so a receiver that waits for the
    // answer gets one.
    void discardWhileIdleReportsAnEmptySet()
    {
        ScriptedCommander commander(false);
        QSignalSpy discarded(&commander, &Vtl15IagTaskCommander::signalTasksDiscarded);
        commander.discardTasks();
        QCOMPARE(discarded.count(), 1);
        QVERIFY(discarded.first().first().value<QSet<uint>>().isEmpty());
    }

    // A receiver connected directly may queue a new task from its slot: the discard emits its
    // completions after it has released the queue.
    void aSlotMayQueueFromADiscard()
    {
        // The commander is not started, so the task queued from the slot stays in the queue and
        // can be counted at the end.
        ScriptedCommander commander(false);
        commander.queueTask(taskOf(Vtl15Imo::Operation_FileRead, 1));
        std::atomic<int> requeued{0};
        // Qt::DirectConnection makes the slot run inside the emit, on the discarding thread. If
        // the queue's lock were still held there, queueTask would block on it. The counter limits
        // the slot to one new task.
        connect(
            &commander, &Vtl15IagTaskCommander::signalTaskCompleted, &commander,
            [&](const Vtl15CmgTask& task) {
                if (task.operation()->status() == Status_Dequeued && requeued++ == 0)
                    commander.queueTask(taskOf(Vtl15Imo::Operation_SettingsRead));
            },
            Qt::DirectConnection);
        // The discard runs on its own thread so that a deadlock shows up as a failed wait instead
        // of hanging the test program.
        std::unique_ptr<QThread> discarding(QThread::create([&] { commander.discardTasks(); }));
        discarding->start();
        QVERIFY2(discarding->wait(VtlTest::kWaitTimeoutMs), "the discard deadlocked");
        QCOMPARE(requeued.load(), 1);
        QCOMPARE(commander.queuedCount(), 1);
    }

    // Two of the three tasks carry group id 77, so a discard of that group gives two aborts. The
    // queue itself is left as it was: all 3 tasks are still counted.
    void discardedGroupAbortsItsMembers()
    {
        ScriptedCommander commander(false);
        Vtl15CmgTask first = taskOf(Vtl15Imo::Operation_FileRead, 1);
        Vtl15CmgTask second = taskOf(Vtl15Imo::Operation_FileRead, 2);
        first.setGroupId(77);
        second.setGroupId(77);
        commander.queueTask(first);
        commander.queueTask(second);
        commander.queueTask(taskOf(Vtl15Imo::Operation_FileRead, 3));
        commander.slotTasksDiscarded({77});
        QCOMPARE(commander.aborts.load(), 2);
        QCOMPARE(commander.queuedCount(), 3);
    }

    void anExceptionInATaskEndsItAsAFailure()
    {
        ScriptedCommander commander(false);
        QSignalSpy done(&commander, &Vtl15IagTaskCommander::signalTaskCompleted);
        // The return type is spelled out because the body only throws; it would otherwise be
        // deduced as void and not fit Step.
        commander.setStep([](Vtl15CmgTask&, ScriptedCommander&) -> Status {
            throw std::runtime_error("driver broken");
        });
        QTest::ignoreMessage(QtWarningMsg, "Test       unable to process task - exception");
        commander.queueTask(taskOf(Vtl15Imo::Operation_FileRead, 1));
        commander.start();
        QTRY_COMPARE_WITH_TIMEOUT(done.count(), 1, VtlTest::kWaitTimeoutMs);
        // The exception is turned into a status and reported like any other result. The thread
        // must survive it, since later tasks depend on the same loop.
        QCOMPARE(int(completed(done, 0).operation()->status()), int(Status_OperationError));
        QVERIFY(commander.isRunning());
    }

    // An idle thread is waiting for work, so the shutdown has to wake it. The limit of 2000 ms
    // leaves room for a slow machine but not for a long stop wait.
    void shutdownOfAnIdleCommanderIsImmediate()
    {
        ScriptedCommander commander(false);
        commander.start();
        QElapsedTimer timer;
        timer.start();
        commander.shutdown();
        QVERIFY(commander.isFinished());
        QVERIFY(timer.elapsed() < 2000);
    }

    // A task that outlasts the first wait is asked to stop; it ends by itself and the thread is
    // never terminated.
    void shutdownAbortsBeforeAnythingHarsher()
    {
        // Two debug messages are expected further down, and QTest fails a test whose expected
        // message never arrives, so debug output must be on.
        VtlTest::DebugOutputOn debug("vtl.agents.tasks");
        ScriptedCommander commander(false);
        std::atomic<bool> endedNormally{false};
        // The flag is set only when the step returns from its wait because of an abort. A thread
        // that was terminated would never get to that line.
        commander.setStep([&](Vtl15CmgTask&, ScriptedCommander& self) {
            if (self.waitForAbort())
                endedNormally.store(true);
            return Status_Terminated;
        });
        // The first wait of 100 ms is bound to run out, because the step does not end by itself
        // before it is aborted. The second wait is long, so the aborted task has time to finish.
        commander.setStopWaits(100, VtlTest::kWaitTimeoutMs);
        commander.queueTask(taskOf(Vtl15Imo::Operation_FileRead, 1));
        commander.start();
        // Makes sure the task is really running; a shutdown before that point might find nothing
        // to abort.
        QVERIFY(commander.entered.tryAcquire(1, VtlTest::kWaitTimeoutMs));
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("Aborting Commander"));
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("Finished"));
        commander.shutdown();
        QVERIFY(commander.isFinished());
        QVERIFY(endedNormally.load());
        // One abort is enough: its permit wakes the step, and the shutdown does not repeat it.
        QCOMPARE(commander.aborts.load(), 1);
    }
};

// ScriptedCommander and the test class both use Q_OBJECT in this source file, so their moc output
// has to be included below.
VTL_TEST_MAIN_CORE(TstVtl15IagTaskCommander)
#include "tst_vtl15iagtaskcommander.moc"
