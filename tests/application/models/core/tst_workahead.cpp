// A value made ahead on a thread of its own: taken once; one that comes too late is dropped and
// a new making waits until it has ended; an abandoned one is waited for; a making that throws
// leaves no value.
#include "VtlTest.h"
#include "WorkAhead.h"

#include <atomic>
#include <stdexcept>

using namespace Vtl15;

class TstWorkAhead : public QObject
{
    Q_OBJECT

private slots:
    void takenOnce()
    {
        WorkAhead<int> ahead;
        QVERIFY(!ahead.take(0));
        QVERIFY(ahead.start([] { return 7; }));
        // A value waiting to be taken keeps a second making from starting.
        QVERIFY(!ahead.start([] { return 8; }));
        QCOMPARE(ahead.take(5000).value_or(0), 7);
        QVERIFY(!ahead.take(0));
    }

    void lateValueDropped()
    {
        WorkAhead<int> ahead;
        std::atomic<bool> release{false};
        QVERIFY(ahead.start([&release] {
            while (!release.load())
                std::this_thread::yield();
            return 1;
        }));
        bool late = false;
        QVERIFY(!ahead.take(10, &late));
        QVERIFY(late);
        QVERIFY(!ahead.start([] { return 2; }));
        release = true;
        // Once the late making has ended, a new one starts.
        bool started = false;
        QTRY_VERIFY(started || (started = ahead.start([] { return 3; })));
        late = false;
        QCOMPARE(ahead.take(5000, &late).value_or(0), 3);
        QVERIFY(!late);
    }

    // Abandoned, the value goes and the making still under way has ended when it returns.
    void abandonWaitsForTheMaking()
    {
        WorkAhead<int> ahead;
        std::atomic<bool> started{false};
        std::atomic<bool> ended{false};
        QVERIFY(ahead.start([&started, &ended] {
            started = true;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            ended = true;
            return 4;
        }));
        QTRY_VERIFY(started.load());
        ahead.abandon();
        QVERIFY(ended.load());
        QVERIFY(!ahead.take(0));
        // Nothing under way: it returns at once, and a new making may start.
        ahead.abandon();
        QVERIFY(ahead.start([] { return 5; }));
        QCOMPARE(ahead.take(5000).value_or(0), 5);
    }

    void throwingMakingLeavesNothing()
    {
        WorkAhead<int> ahead;
        QVERIFY(ahead.start([]() -> int { throw std::runtime_error("no"); }));
        bool late = false;
        QVERIFY(!ahead.take(5000, &late));
        QVERIFY(!late);
    }
};

VTL_TEST_MAIN_CORE(TstWorkAhead)
#include "tst_workahead.moc"
