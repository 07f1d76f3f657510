// ctest-labels: gui
#include "Vtl15CegCursorKeeper.h"
#include "Vtl15CegMutexTryLocker.h"
#include "Vtl15CegSignalBlocker.h"
#include "VtlTest.h"

#include <QtCore/QMutex>
#include <QtCore/QSemaphore>
#include <QtGui/QCursor>

#include <thread>

using Vtl15::Vtl15CegCursorKeeper;
using Vtl15::Vtl15CegMutexTryLocker;
using Vtl15::Vtl15CegSignalBlocker;

class TstScopedGuards : public QObject
{
    Q_OBJECT

private slots:
    // QMutex is not recursive, so a second attempt fails even on the thread that already holds it.
    void tryLockerTakesAFreeMutexForItsScope()
    {
        QMutex mutex;
        {
            Vtl15CegMutexTryLocker locker(&mutex);
            QVERIFY(locker.isLocked());
            // A second caller of the busy link gets "not locked" at once.
            Vtl15CegMutexTryLocker second(&mutex);
            QVERIFY(!second.isLocked());
        }
        // Succeeds only if the first locker has unlocked at the end of its scope. The mutex is
        // unlocked by hand because it must not be destroyed while locked.
        QVERIFY(mutex.tryLock());
        mutex.unlock();
    }

    void tryLockerLeavesAnotherThreadsMutexAlone()
    {
        QMutex mutex;
        QSemaphore held;
        QSemaphore release;
        // Two semaphores fix the order: held tells the test that the mutex is taken, release tells
        // the thread to give it back. The bounded wait lets the thread end even if release never
        // comes.
        std::thread holder([&] {
            mutex.lock();
            held.release();
            release.tryAcquire(1, VtlTest::kWaitTimeoutMs);
            mutex.unlock();
        });
        QVERIFY(held.tryAcquire(1, VtlTest::kWaitTimeoutMs));
        {
            Vtl15CegMutexTryLocker locker(&mutex);
            QVERIFY(!locker.isLocked());
        }
        // Still the holder's.
        QVERIFY(!mutex.tryLock());
        release.release();
        // Joined first, so that the holder has surely unlocked before the mutex is tried again.
        holder.join();
        QVERIFY(mutex.tryLock());
        mutex.unlock();
    }

    void tryLockerOfNoMutex()
    {
        QTest::ignoreMessage(QtWarningMsg, "Null pointer argument");
        Vtl15CegMutexTryLocker locker(nullptr);
        QVERIFY(!locker.isLocked());
    }

    // Each keeper puts its cursor on top of the one before and takes only its own away: none,
    // wait, busy, wait, none.
    void cursorKeepersNest()
    {
        QVERIFY(!QGuiApplication::overrideCursor());
        {
            Vtl15CegCursorKeeper wait(Qt::WaitCursor);
            QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
            {
                Vtl15CegCursorKeeper busy(Qt::BusyCursor);
                QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::BusyCursor);
            }
            QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
        }
        QVERIFY(!QGuiApplication::overrideCursor());
    }

    void cursorKeeperOffTheGuiThreadChangesNothing()
    {
        // The keeper is created and destroyed off the GUI thread, so neither end may touch the
        // application's cursor.
        std::thread worker([] { Vtl15CegCursorKeeper wait(Qt::WaitCursor); });
        worker.join();
        QVERIFY(!QGuiApplication::overrideCursor());
    }

    void signalBlockersRestoreTheEarlierState_data()
    {
        QTest::addColumn<bool>("blockedBefore");

        QTest::newRow("signals on") << false;
        QTest::newRow("already blocked") << true;
    }

    // A blocker has to restore the state it found, not simply unblock. Unblocking would fail after
    // the inner scope, and for the row that starts blocked also at the end.
    void signalBlockersRestoreTheEarlierState()
    {
        QFETCH(bool, blockedBefore);

        QObject object;
        object.blockSignals(blockedBefore);
        {
            Vtl15CegSignalBlocker outer(&object);
            QVERIFY(object.signalsBlocked());
            {
                Vtl15CegSignalBlocker inner(&object);
                QVERIFY(object.signalsBlocked());
            }
            // The inner one gave back what the outer one set.
            QVERIFY(object.signalsBlocked());
        }
        QCOMPARE(object.signalsBlocked(), blockedBefore);
    }

    void signalBlockerOfAnObjectDestroyedMeanwhile()
    {
        // The blocker's end must not touch the dead object (a use after free without the guard,
        // reported by the sanitizer build).
        QObject parent;
        {
            auto* object = new QObject(&parent);
            Vtl15CegSignalBlocker blocker(object);
            // Deleted while the blocker still refers to it; the blocker's destructor runs at the
            // closing brace, after the object is gone.
            delete object;
        }
        QVERIFY(parent.children().isEmpty());
        QVERIFY(!parent.signalsBlocked());

        QTest::ignoreMessage(QtWarningMsg, "Null pointer argument");
        Vtl15CegSignalBlocker none(nullptr);
    }
};

VTL_TEST_MAIN(TstScopedGuards)
#include "tst_scopedguards.moc"
