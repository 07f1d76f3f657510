// The watchers of report windows: the busy flag following the window's last signalBusy, a window
// destroyed while generating no longer counting as busy, a new window watched from idle, and
// the watcher list that is idle when empty, busy while any window generates and reuses the
// watcher of a destroyed window before growing.

#include "Vtl15CwgReportStatus.h"
#include "Vtl15CwgReportStatusList.h"

#include "VtlTest.h"

#include <QtTest/QtTest>

#include <memory>

using namespace Vtl15;

namespace {

// Stands for a report window: only its busy signal matters to the watchers.
class FakeReport : public QObject
{
    Q_OBJECT

signals:
    void signalBusy(bool isBusy);
};

} // namespace

class TstVtl15CwgReportStatus : public QObject
{
    Q_OBJECT

private slots:
    void busyFollowsTheLastSignal_data()
    {
        QTest::addColumn<QList<bool>>("busySignals");
        QTest::addColumn<bool>("idle");
        QTest::newRow("nothing yet") << QList<bool>() << true;
        QTest::newRow("started") << QList<bool>{true} << false;
        QTest::newRow("twice started, once ended") << QList<bool>{true, true, false} << true;
        QTest::newRow("ended, started again") << QList<bool>{true, false, true} << false;
    }
    void busyFollowsTheLastSignal()
    {
        QFETCH(QList<bool>, busySignals);
        QFETCH(bool, idle);
        FakeReport report;
        Vtl15CwgReportStatus status;
        QCOMPARE(status.watch(&report).data(), static_cast<QObject*>(&report));
        QVERIFY(!status.isReportGone());
        for (bool busy : busySignals)
            emit report.signalBusy(busy);
        QCOMPARE(status.isIdle(), idle);
    }

    void goneReportFreesTheWatcher()
    {
        Vtl15CwgReportStatus status;
        QVERIFY(status.isReportGone());
        auto first = std::make_unique<FakeReport>();
        status.watch(first.get());
        emit first->signalBusy(true);
        QVERIFY(!status.isIdle());
        first.reset();
        QVERIFY(status.isReportGone());
        // A window destroyed before it ended its generation never reports the end.
        QVERIFY(status.isIdle());

        FakeReport second;
        status.watch(&second);
        QVERIFY(!status.isReportGone());
        QVERIFY(status.isIdle());
        emit second.signalBusy(true);
        QVERIFY(!status.isIdle());
    }

    void rewatchingLeavesTheEarlierReport()
    {
        FakeReport first;
        FakeReport second;
        Vtl15CwgReportStatus status;
        status.watch(&first);
        status.watch(&second);
        emit first.signalBusy(true);
        QVERIFY(status.isIdle());
        emit second.signalBusy(true);
        QVERIFY(!status.isIdle());
    }

    void listIsIdleUntilAnyReportGenerates()
    {
        Vtl15CwgReportStatusList list;
        QVERIFY(list.isIdle());
        FakeReport first;
        auto second = std::make_shared<FakeReport>();
        list.watchReport(&first);
        list.watchReport(second);
        QCOMPARE(list.size(), 2);
        QVERIFY(list.isIdle());
        emit second->signalBusy(true);
        QVERIFY(!list.isIdle());
        emit second->signalBusy(false);
        emit first.signalBusy(true);
        QVERIFY(!list.isIdle());
        emit first.signalBusy(false);
        QVERIFY(list.isIdle());
    }

    void listReusesTheWatcherOfAGoneReport()
    {
        Vtl15CwgReportStatusList list;
        FakeReport kept;
        auto closed = std::make_unique<FakeReport>();
        list.watchReport(&kept);
        list.watchReport(closed.get());
        closed.reset();
        FakeReport next;
        list.watchReport(&next);
        QCOMPARE(list.size(), 2);
        emit next.signalBusy(true);
        QVERIFY(!list.isIdle());
        FakeReport another;
        list.watchReport(&another);
        QCOMPARE(list.size(), 3);
    }
};

VTL_TEST_MAIN(TstVtl15CwgReportStatus)
#include "tst_vtl15cwgreportstatus.moc"
