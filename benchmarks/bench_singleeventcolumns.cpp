// bench-links: vtl_models_events
// The threshold, unit and display-channel columns of an event list: each row asks the settings
// of the recording. Per-event cost over a mixed list of recorded events, with the EN 50160
// recording flag off and on (on, the voltage thresholds come from the norm instead of the point).
// Sizes: 10,000 events; with VTL_BENCH_LARGE=1 also 100,000.

#include "Vtl15CmstEventId.h"

#include "Vtl15Cps.h"
#include "Vtl15VoltageEventCodes.h"

#include <QtCore/QVector>

#include <benchmark/benchmark.h>

#include <array>
#include <memory>

namespace {

using Vtl15::Vtl15CmstEventId;
using Vtl15::Vtl15Cps;

constexpr int kDefaultEvents = 10000;
constexpr int kLargeEvents = 100000;

void sizes(benchmark::internal::Benchmark* benchmark)
{
    for (int en50160 = 0; en50160 <= 1; ++en50160) {
        benchmark->Args({kDefaultEvents, en50160});
        if (qgetenv("VTL_BENCH_LARGE") == "1")
            benchmark->Args({kLargeEvents, en50160});
    }
    benchmark->ArgNames({"events", "en50160"});
    benchmark->Unit(benchmark::kMicrosecond);
}

// What the event files of a mains recording hold: voltage dips, swells and interruptions per
// phase and polyphase, harmonics, currents, frequency, transients and RVC.
struct EventKind
{
    quint8 measureType;
    quint8 selector;
};
constexpr std::array<EventKind, 9> kKinds = {{
    {Vtl15::MTVoltage, 1 | 8 | 32},
    {Vtl15::MTVoltage, 2 | 8 | 64},
    {Vtl15::MTVoltage, 3 | 16},
    {Vtl15::MTVoltageHarmonics, 5},
    {Vtl15::MTCurrentHarmonics, 3},
    {Vtl15::MTCurrent, 0},
    {Vtl15::MTVoltageFreq, 2},
    {Vtl15::MTVoltageTransient, 0},
    {Vtl15::MTRVC, 0},
}};

QVector<Vtl15CmstEventId> recordedEvents(int count)
{
    QVector<Vtl15CmstEventId> events;
    events.reserve(count);
    quint32 state = 2024;
    for (int i = 0; i < count; ++i) {
        state = state * 1103515245u + 12345u;
        const EventKind& kind = kKinds[(state >> 16) % kKinds.size()];
        const quint8 channel = quint8((state >> 8) % 4);
        events.append(Vtl15CmstEventId(quint8(i), kind.measureType, channel, 3, 0, 0, kind.selector,
                                       quint32(i) * 10, quint32(i) * 10 + 5, 207.0f, 215.0f));
    }
    return events;
}

std::unique_ptr<Vtl15Cps> recordingSettings(bool en50160)
{
    auto settings = std::make_unique<Vtl15Cps>();
    settings->currentMeasurementPoint().general().setEn50160(en50160);
    return settings;
}

void BM_ThresholdValue(benchmark::State& state)
{
    const QVector<Vtl15CmstEventId> events = recordedEvents(int(state.range(0)));
    const auto settings = recordingSettings(state.range(1) != 0);
    for (auto _ : state) {
        double sum = 0;
        for (const Vtl15CmstEventId& event : events)
            sum += event.thresholdValue(*settings);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * events.size());
}

void BM_UnitKey(benchmark::State& state)
{
    const QVector<Vtl15CmstEventId> events = recordedEvents(int(state.range(0)));
    const auto settings = recordingSettings(state.range(1) != 0);
    for (auto _ : state) {
        qint64 sum = 0;
        for (const Vtl15CmstEventId& event : events)
            sum += event.unitKey(*settings).code();
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * events.size());
}

void BM_DisplayChannel(benchmark::State& state)
{
    const QVector<Vtl15CmstEventId> events = recordedEvents(int(state.range(0)));
    const auto settings = recordingSettings(state.range(1) != 0);
    for (auto _ : state) {
        qint64 sum = 0;
        for (const Vtl15CmstEventId& event : events)
            sum += event.displayChannel(*settings);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * events.size());
}

} // namespace

BENCHMARK(BM_ThresholdValue)->Apply(sizes);
BENCHMARK(BM_UnitKey)->Apply(sizes);
BENCHMARK(BM_DisplayChannel)->Apply(sizes);

BENCHMARK_MAIN();
