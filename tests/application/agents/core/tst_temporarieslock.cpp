#include "TemporariesLock.h"
#include "VtlTest.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QTemporaryDir>
#include <QtTest/QtTest>

#include <memory>

using Vtl15::TemporariesLock;

// The running instance clears left-over temporaries only while no scripted run beside it holds
// temporaries of its own; the lock file stands for the processes (each lock here has its own
// open file, as each process has).
class TstTemporariesLock : public QObject
{
    Q_OBJECT

private slots:
    void scriptedRunsKeepTheInstanceFromClearing()
    {
        QTemporaryDir dir;
        const QString path = dir.path() + QStringLiteral("/folder/vantrel.temporaries.lock");
        TemporariesLock instance(path);
        TemporariesLock firstRun(path);
        auto secondRun = std::make_unique<TemporariesLock>(path);

        // Alone, the instance may clear; the file and its folder are made on the way.
        QVERIFY(instance.tryExclusive());
        QVERIFY(QFileInfo::exists(path));
        // While it clears, a scripted run waits a bounded time and does not get in.
        QElapsedTimer clock;
        clock.start();
        QVERIFY(!firstRun.holdShared());
        QVERIFY(clock.elapsed() >= TemporariesLock::kSharedWaitMs);
        instance.release();

        // Scripted runs share the lock among themselves.
        QVERIFY(firstRun.holdShared());
        QVERIFY(secondRun->holdShared());
        QVERIFY(!instance.tryExclusive());
        firstRun.release();
        QVERIFY(!instance.tryExclusive());
        // The last run gone (its lock goes with it), the instance may clear again.
        secondRun.reset();
        QVERIFY(instance.tryExclusive());
    }
};

VTL_TEST_MAIN_CORE(TstTemporariesLock)
#include "tst_temporarieslock.moc"
