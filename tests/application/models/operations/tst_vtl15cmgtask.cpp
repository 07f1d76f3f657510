/*
 * Checks the task, which ties an analyzer unit and an operation to an id and a group id. A new
 * task draws its id from a shared counter and stores a clone of the operation; a copied task keeps
 * the id but gets its own clone. Whether two tasks count as the same depends on the operation:
 * removable ones match by equality, others by id. KeyedOperation comes from the test helpers and
 * is built from a removable flag and a key that tells operations apart.
 */
#include "KeyedOperation.h"
#include "Vtl15CegUniqueId.h"
#include "Vtl15CmgTask.h"
#include "VtlTest.h"

#include <QtCore/QThread>

#include <algorithm>
#include <vector>

using namespace Vtl15;
using VtlTest::KeyedOperation;

namespace {

// An operation whose clone fails.
class UncloneableOperation final : public Vtl15Imo
{
public:
    // A task keeps what clone() returns, so this null leads into the failure case tested in
    // aFailedCloneLeavesNoOperation().
    Vtl15Imo* clone() const override { return nullptr; }
    Operation type() const override { return Operation_FileRead; }
    bool isEqual(const Vtl15Imo&) const override { return false; }
};

// All tasks here use equal units, so differences between them come from the operation and the id.
Vtl15CmgAnalyzerUnit unit()
{
    return Vtl15CmgAnalyzerUnit(Vtl15Imd(QStringLiteral("R35"), QStringLiteral("7"),
                                         QStringLiteral(""), QStringLiteral(""),
                                         QStringLiteral("R35"), QString(), Vtl15Imd::Medium_Usb),
                                QVariant(1));
}

} // namespace

class TstVtl15CmgTask : public QObject
{
    Q_OBJECT

private slots:
    void defaultTaskHasNothing()
    {
        const Vtl15CmgTask task;
        // Id 0 marks a task that holds nothing; the other slots check that tasks built with an
        // operation never get it.
        QCOMPARE(task.id(), 0u);
        QVERIFY(!task.operation());
        QCOMPARE(task.operationType(), Vtl15Imo::Operation_Undefined);
        QCOMPARE(task.groupId(), 0u);
    }

    void idsAreNewAndCopiesKeepThem()
    {
        const KeyedOperation operation(false, 1);
        const Vtl15CmgTask a(unit(), operation);
        // The arguments are the same as for the first task, yet the id must be higher: it
        // identifies the task, not its content.
        const Vtl15CmgTask b(unit(), operation);
        QVERIFY(a.id() != 0);
        QVERIFY(b.id() > a.id());
        const Vtl15CmgTask copy(a);
        QCOMPARE(copy.id(), a.id());
        QCOMPARE(copy.operationType(), Vtl15Imo::Operation_Measurements);
    }

    // Task ids come from the program's one unique-id counter, so an id taken elsewhere is never
    // a task's.
    void idsShareTheProgramsCounter()
    {
        const KeyedOperation operation(false, 1);
        const Vtl15CmgTask before(unit(), operation);
        const quint32 other = Vtl15CegUniqueId::nextId();
        const Vtl15CmgTask after(unit(), operation);
        // This holds only while nothing else draws an id between the three lines, and it also
        // requires that building a task draws exactly one. If the first task has id 5, the direct
        // call gives 6 and the second task 7.
        QCOMPARE(other, before.id() + 1);
        QCOMPARE(after.id(), other + 1);
    }

    void everyCopyOwnsItsOperation()
    {
        Vtl15CmgTask original(unit(), KeyedOperation(false, 1));
        original.setGroupId(9);
        // The copy lives on the heap so that it can be destroyed while the original and the
        // assigned task are still in use.
        auto copy = std::make_unique<Vtl15CmgTask>(original);
        Vtl15CmgTask assigned;
        assigned = *copy;
        QVERIFY(copy->operation() != original.operation());
        QVERIFY(assigned.operation() != copy->operation());
        // The copy's operation is changed and then destroyed with its task. With a shared pointer
        // the other two would now show Status_TimedOut or refer to a deleted operation; instead
        // both still read Status_Undefined.
        copy->operation()->setStatus(Status_TimedOut);
        copy.reset();
        QCOMPARE(int(original.operation()->status()), int(Status_Undefined));
        QCOMPARE(int(assigned.operation()->status()), int(Status_Undefined));
        QCOMPARE(assigned.groupId(), 9u);
        // clear() brings the task back to the state of a default one, with no operation and id 0.
        assigned.clear();
        QVERIFY(!assigned.operation());
        QCOMPARE(assigned.id(), 0u);
    }

    void isSameTask_data()
    {
        QTest::addColumn<bool>("removable");
        QTest::addColumn<int>("otherKey");
        QTest::addColumn<bool>("copy");
        QTest::addColumn<bool>("same");
        // The queued task has key 1, so other key 1 means an equal operation and 2 a different
        // one. Equality is enough for a removable operation, even under another id.
        QTest::newRow("removable, equal, other id") << true << 1 << false << true;
        QTest::newRow("removable, different") << true << 2 << false << false;
        QTest::newRow("not removable, equal, other id") << false << 1 << false << false;
        // Here the other task is a copy and its key column is not used. The copy carries the
        // queued task's id, which makes it the same task although the operation is not removable.
        QTest::newRow("not removable, copy") << false << 2 << true << true;
    }
    void isSameTask()
    {
        QFETCH(bool, removable);
        QFETCH(int, otherKey);
        QFETCH(bool, copy);
        QFETCH(bool, same);
        const Vtl15CmgTask queued(unit(), KeyedOperation(removable, 1));
        const Vtl15CmgTask other =
            copy ? queued : Vtl15CmgTask(unit(), KeyedOperation(removable, otherKey));
        QCOMPARE(queued.isSameTask(other), same);
        // A default task has no operation to compare, so the test runs in both directions: the
        // missing operation can be on either side of the call.
        QVERIFY(!queued.isSameTask(Vtl15CmgTask()));
        QVERIFY(!Vtl15CmgTask().isSameTask(queued));
    }

    // Tasks are made on the GUI thread, both commander threads and the workers at once: no id may
    // be handed out twice (the duplicate test and the completion matching rest on it).
    void idsAreUniqueAcrossThreads()
    {
        constexpr int kThreads = 8;
        constexpr int kTasksPerThread = 2000;
        // All inner vectors exist before any thread starts, and each thread writes only to its
        // own. That makes a lock unnecessary, but the outer vector must not be resized while they
        // run.
        std::vector<std::vector<quint32>> ids(kThreads);
        std::vector<std::unique_ptr<QThread>> threads;
        for (int t = 0; t < kThreads; ++t) {
            // The thread number is captured by value, because the loop variable moves on while the
            // threads run.
            threads.emplace_back(QThread::create([&ids, t] {
                const KeyedOperation operation(false, t);
                for (int i = 0; i < kTasksPerThread; ++i)
                    ids[size_t(t)].push_back(Vtl15CmgTask(unit(), operation).id());
            }));
        }
        // Starting is kept apart from creating so that the threads overlap as far as possible and
        // compete for the counter.
        for (auto& thread : threads)
            thread->start();
        for (auto& thread : threads)
            QVERIFY(thread->wait(VtlTest::kWaitTimeoutMs));
        std::vector<quint32> all;
        for (const auto& list : ids) {
            // Each thread sees its own ids rise.
            QVERIFY(std::is_sorted(list.begin(), list.end()));
            all.insert(all.end(), list.begin(), list.end());
        }
        // Sorting puts equal ids next to each other, where adjacent_find can see them. With 8
        // threads of 2000 tasks, 16000 different ids must remain.
        std::sort(all.begin(), all.end());
        QVERIFY(std::adjacent_find(all.begin(), all.end()) == all.end());
        QCOMPARE(all.size(), size_t(kThreads * kTasksPerThread));
        // After the sort the first id is the smallest, so this one check rules out 0 for all of
        // them.
        QVERIFY(all.front() != 0);
    }

    void setOperationKeepsIdAndTakesAClone()
    {
        Vtl15CmgTask task(unit(), KeyedOperation(true, 1));
        task.setGroupId(4);
        const quint32 id = task.id();
        KeyedOperation done(true, 1);
        done.setStatus(Status_Ok);
        // The finished operation replaces the stored one, but the id and group id stay, so the
        // task can still be matched after its result has been put in.
        task.setOperation(done);
        QCOMPARE(task.id(), id);
        QCOMPARE(task.groupId(), 4u);
        QVERIFY(task.operation() != &done);
        QCOMPARE(int(task.operation()->status()), int(Status_Ok));
        // Moving hands over the id and the operation with its status; the source is not used
        // again.
        Vtl15CmgTask moved(std::move(task));
        QCOMPARE(moved.id(), id);
        QCOMPARE(int(moved.operation()->status()), int(Status_Ok));
    }

    void aFailedCloneLeavesNoOperation()
    {
        // The expected warning has to be announced before the task is built, because it is issued
        // during construction. If it does not appear, the test fails.
        QTest::ignoreMessage(QtWarningMsg, "unable to clone object");
        const Vtl15CmgTask task(unit(), UncloneableOperation());
        QVERIFY(!task.operation());
        // The id is given even when the clone fails, so an id other than 0 does not guarantee an
        // operation: operation() still has to be checked for null.
        QVERIFY(task.id() != 0);
    }
};

VTL_TEST_MAIN_CORE(TstVtl15CmgTask)
#include "tst_vtl15cmgtask.moc"
