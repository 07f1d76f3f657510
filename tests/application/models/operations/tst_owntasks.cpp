#include "KeyedOperation.h"
#include "OwnTasks.h"
#include "VtlTest.h"

using namespace Vtl15;
using VtlTest::KeyedOperation;

namespace {

Vtl15CmgTask task(bool removable, int key)
{
    return Vtl15CmgTask(Vtl15CmgAnalyzerUnit(), KeyedOperation(removable, key));
}

} // namespace

class TstOwnTasks : public QObject
{
    Q_OBJECT

private slots:
    // A completion is taken once: the same completion again, a foreign task and a task without
    // an operation are all ignored.
    void aCompletionIsTakenOnce()
    {
        OwnTasks own;
        const Vtl15CmgTask queued = task(false, 1);
        own.remember(queued);
        QVERIFY(!own.take(task(false, 1)));
        QVERIFY(!own.take(Vtl15CmgTask()));
        QVERIFY(own.isOwn(queued));
        QVERIFY(own.take(queued));
        QVERIFY(own.isEmpty());
        QVERIFY(!own.take(queued));
    }

    // A removable operation counts as the same task when an equal one completes, unless the
    // class matches by task id.
    void matchRule_data()
    {
        QTest::addColumn<bool>("byId");
        QTest::addColumn<bool>("removable");
        QTest::addColumn<bool>("taken");
        QTest::newRow("same task, removable") << false << true << true;
        QTest::newRow("same task, not removable") << false << false << false;
        QTest::newRow("by id, removable") << true << true << false;
    }
    void matchRule()
    {
        QFETCH(bool, byId);
        QFETCH(bool, removable);
        QFETCH(bool, taken);
        OwnTasks own(byId ? OwnTasks::Match::Id : OwnTasks::Match::SameTask);
        own.remember(task(removable, 7));
        QCOMPARE(own.take(task(removable, 7)), taken);
    }

    void inOrderTakesOnlyTheFirst()
    {
        const Vtl15CmgTask first = task(false, 1);
        const Vtl15CmgTask second = task(false, 2);
        OwnTasks queued(OwnTasks::Match::SameTask, OwnTasks::Order::InOrder);
        OwnTasks any;
        for (OwnTasks* own : {&queued, &any}) {
            own->remember(first);
            own->remember(second);
        }
        QVERIFY(!queued.take(second));
        QVERIFY(any.take(second));
        QCOMPARE(any.ids(), QList<quint32>{first.id()});
        QVERIFY(queued.take(first));
        QVERIFY(queued.take(second));
    }

    // A newer task replaces the pending one; the older completion is then ignored.
    void rememberOnlyReplaces()
    {
        OwnTasks own;
        const Vtl15CmgTask older = task(false, 1);
        const Vtl15CmgTask newer = task(false, 1);
        own.remember(older);
        own.rememberOnly(newer);
        QCOMPARE(own.first().id(), newer.id());
        QVERIFY(!own.take(older));
        QVERIFY(own.take(newer));
        QCOMPARE(own.first().id(), 0u);
        own.remember(older);
        own.clear();
        QVERIFY(own.ids().isEmpty());
    }
};

VTL_TEST_MAIN_CORE(TstOwnTasks)
#include "tst_owntasks.moc"
