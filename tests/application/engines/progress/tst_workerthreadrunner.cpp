#include "VtlTest.h"
#include "WorkerThreadRunner.h"

#include <QtCore/QTimer>

#include <atomic>
#include <memory>

using Vtl15::WorkerThreadRunner;

namespace {

constexpr unsigned long kPollMs = 5;
constexpr unsigned long kStepMs = 2;

// Long enough for the runner to see a cleared flag while the worker still ends its operation.
constexpr unsigned long kLastOperationMs = 50;

// A worker that runs until released or, when it reads one, until its proceed flag is cleared;
// then it ends its current operation.
std::unique_ptr<QThread> worker(std::atomic_bool& release, const std::atomic_bool* proceed)
{
    return std::unique_ptr<QThread>(QThread::create([&release, proceed] {
        while (!release.load() && (!proceed || proceed->load()))
            QThread::msleep(kStepMs);
        if (proceed && !proceed->load())
            QThread::msleep(kLastOperationMs);
    }));
}

} // namespace

class TstWorkerThreadRunner : public QObject
{
    Q_OBJECT

private slots:
    // The GUI thread handles its events while the worker runs: here a timer of the GUI thread is
    // what ends the worker, so a runner that only waited would never return.
    void eventsAndProgressGoOnUntilTheWorkerEnds()
    {
        std::atomic_bool release{false};
        std::atomic_bool proceed{true};
        const auto thread = worker(release, &proceed);
        int progressCalls = 0;
        WorkerThreadRunner runner(kPollMs);
        runner.setProceedFlag(&proceed);
        runner.setProgress([&progressCalls] { ++progressCalls; });
        QTimer::singleShot(50, [&release] { release = true; });
        QVERIFY(runner.run(*thread));
        QVERIFY(thread->isFinished());
        QVERIFY(progressCalls > 1);
    }

    // A cancel seen while the worker runs: no progress any more, the run waits for the worker's
    // end and says it was cancelled.
    void aCancelStopsTheProgressAndWaitsForTheWorker()
    {
        std::atomic_bool release{false};
        std::atomic_bool proceed{true};
        const auto thread = worker(release, &proceed);
        int progressAfterCancel = 0;
        WorkerThreadRunner runner(kPollMs);
        runner.setProceedFlag(&proceed);
        runner.setProgress([&proceed, &progressAfterCancel] {
            if (!proceed.load())
                ++progressAfterCancel;
        });
        QTimer::singleShot(30, [&proceed] { proceed = false; });
        QVERIFY(!runner.run(*thread));
        QVERIFY(thread->isFinished());
        QCOMPARE(progressAfterCancel, 0);
    }

    // Without a flag of its own the run is never counted cancelled, and a worker that ends at once
    // still gets its events handled once.
    void withoutAFlagTheRunCompletes()
    {
        std::atomic_bool release{true};
        const auto thread = worker(release, nullptr);
        bool posted = false;
        QMetaObject::invokeMethod(
            this, [&posted] { posted = true; }, Qt::QueuedConnection);
        WorkerThreadRunner runner(kPollMs);
        QVERIFY(runner.run(*thread));
        QVERIFY(thread->isFinished());
        QVERIFY(posted);
    }
};

VTL_TEST_MAIN_CORE(TstWorkerThreadRunner)
#include "tst_workerthreadrunner.moc"
