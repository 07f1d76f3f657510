// bench-links: vtl_agents_tasks
// bench-cost: 60
// Cost per task of the task commander's queue against the queue length: N tasks are queued into
// an idle commander (BM_Queue), or queued behind a held task and then drained through the
// commander's thread by a no-op processTask, one task per pass (BM_QueueAndDrain). BM_LinearAgeingReference runs the plain form of the same
// ordering (a linked list, every waiting task aged and the duplicate test walked on every
// insertion) as the yardstick. All report ns per task.

#include "Vtl15IagTaskCommander.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QSemaphore>

#include <benchmark/benchmark.h>

#include <atomic>
#include <list>

using namespace Vtl15;

namespace {

constexpr int kAgeingStep = 5;

class NoOperation final : public Vtl15Imo
{
public:
    Vtl15Imo* clone() const override { return new NoOperation(*this); }
    Operation type() const override { return Operation_FileRead; }
    bool isEqual(const Vtl15Imo& other) const override { return isSameType(other); }
};

// A commander whose spooler does nothing: every task completes at once with Status_Ok. A task
// with a group id holds the thread until release, so that a queue can build up behind it.
class NoOpCommander final : public Vtl15IagTaskCommander
{
public:
    NoOpCommander()
        : Vtl15IagTaskCommander(QStringLiteral("Bench"))
    {
    }
    ~NoOpCommander() override
    {
        m_gate.release(1000);
        stopThread();
    }
    QSet<Vtl15Imo::Operation> supportedOperations() const override
    {
        return {Vtl15Imo::Operation_FileRead};
    }
    void abort() override { }
    bool isPriorityOperation(const Vtl15Imo*) const override { return false; }
    void release() { m_gate.release(); }

protected:
    Status processTask(Vtl15CmgTask& task) override
    {
        if (task.groupId() != 0)
            m_gate.acquire();
        return Status_Ok;
    }

private:
    QSemaphore m_gate{0};
};

Vtl15CmgAnalyzerUnit unit()
{
    return Vtl15CmgAnalyzerUnit(
        Vtl15Imd(QStringLiteral("OQT-R35"), QStringLiteral("R00001"), QStringLiteral(""),
                 QStringLiteral(""), QStringLiteral("OQT-R35"), QString(), Vtl15Imd::Medium_Usb),
        QVariant(1));
}

QList<Vtl15CmgTask> tasks(int count)
{
    QList<Vtl15CmgTask> list;
    list.reserve(count);
    const NoOperation operation;
    for (int i = 0; i < count; ++i)
        list.append(Vtl15CmgTask(unit(), operation));
    return list;
}

void reportPerTask(benchmark::State& state)
{
    const double total = double(state.iterations()) * double(state.range(0));
    state.SetItemsProcessed(std::int64_t(total));
    state.counters["ns/task"] =
        benchmark::Counter(total, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_Queue(benchmark::State& state)
{
    const QList<Vtl15CmgTask> batch = tasks(int(state.range(0)));
    NoOpCommander commander;
    for (auto _ : state) {
        for (const Vtl15CmgTask& task : batch)
            commander.queueTask(task);
        benchmark::DoNotOptimize(commander.queuedCount());
        state.PauseTiming();
        commander.discardTasks();
        state.ResumeTiming();
    }
    reportPerTask(state);
}

// The thread is held by a gate task while the N tasks are queued, then drains them; the
// completions are counted on the commander's thread.
void BM_QueueAndDrain(benchmark::State& state)
{
    const int count = int(state.range(0));
    const QList<Vtl15CmgTask> batch = tasks(count);
    Vtl15CmgTask gate = tasks(1).first();
    gate.setGroupId(1);
    NoOpCommander commander;
    QSemaphore drained;
    std::atomic<int> completed{0};
    QObject::connect(
        &commander, &Vtl15IagTaskCommander::signalTaskCompleted, &commander,
        [&](const Vtl15CmgTask&) {
            if (++completed == count + 1)
                drained.release();
        },
        Qt::DirectConnection);
    commander.start();
    for (auto _ : state) {
        completed.store(0);
        commander.queueTask(gate);
        for (const Vtl15CmgTask& task : batch)
            commander.queueTask(task);
        commander.release();
        drained.acquire();
    }
    reportPerTask(state);
}

// The ordering as a plain list: every insertion ages every waiting task, walks the list for a
// duplicate and for the insertion point.
void BM_LinearAgeingReference(benchmark::State& state)
{
    const QList<Vtl15CmgTask> batch = tasks(int(state.range(0)));
    for (auto _ : state) {
        std::list<Vtl15CmgTask> queue;
        for (const Vtl15CmgTask& task : batch) {
            bool duplicate = false;
            for (const Vtl15CmgTask& queued : queue)
                duplicate = duplicate || queued.isSameTask(task);
            if (duplicate)
                continue;
            for (Vtl15CmgTask& queued : queue)
                queued.operation()->setPriority(queued.operation()->priority() + kAgeingStep);
            auto position = queue.begin();
            while (position != queue.end()
                   && position->operation()->priority() >= task.operation()->priority())
                ++position;
            queue.insert(position, task);
        }
        benchmark::DoNotOptimize(queue.size());
    }
    reportPerTask(state);
}

BENCHMARK(BM_Queue)->Arg(10)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_QueueAndDrain)
    ->Arg(10)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();
BENCHMARK(BM_LinearAgeingReference)
    ->Arg(10)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    // The commanders' stop processes the caller's events.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
