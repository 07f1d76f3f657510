// bench-links: vtl_telegrams_r35
// Speed of the R35 live path: 10^6 measurements answers (aggregate values, the four wires and the
// temperature, a 586-byte frame) built by the analyzer's side and decoded by the program's side,
// frame and CRC included, against a plain copy of the same bytes in the same run. Both report
// frames per second.

#include "Vtl15CtmR35Parameters.h"

#include <QtCore/QByteArray>

#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

namespace {

using namespace Vtl15;

constexpr int kAnswers = 1000000;

// The record of an answer, every value set.
Vtl15CmmR35Parameters measurements()
{
    Vtl15CmmR35Parameters parameters;
    Vtl15CmmR35AggregateValues aggregate;
    for (auto type : aggregate.voltageTypes())
        aggregate.setVoltage(type, 230.0f + float(type));
    parameters.setAggregateValues(aggregate);
    parameters.prepare(0x0F);
    for (Wire wire : parameters.wires()) {
        Vtl15CmmR35PhaseValues phase;
        phase.setVoltage(Vtl15CmmR35PhaseValues::VoltageType_Rms, 229.5f);
        phase.setCurrent(Vtl15CmmR35PhaseValues::CurrentType_Rms, 12.25f);
        parameters.setPhaseValues(wire, phase);
    }
    parameters.setTemperature(24.0f);
    return parameters;
}

void reportFrames(benchmark::State& state)
{
    state.SetItemsProcessed(state.iterations());
    state.counters["frames/s"] =
        benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_R35MeasurementsAnswerEncodeDecode(benchmark::State& state)
{
    Vtl15CtmR35Parameters analyzer;
    analyzer.setRecord(measurements());
    Vtl15CtmR35Parameters program;
    program.setRecord(measurements());
    for (auto _ : state) {
        const QByteArray frame = analyzer.answer();
        const Status status = program.setAnswer(frame);
        benchmark::DoNotOptimize(status);
        if (status != Status_Ok || frame.size() != 586) {
            state.SkipWithError("answer not decoded");
            break;
        }
    }
    reportFrames(state);
}

void BM_CopyOfTheSameBytes(benchmark::State& state)
{
    Vtl15CtmR35Parameters analyzer;
    analyzer.setRecord(measurements());
    const QByteArray frame = analyzer.answer();
    std::vector<char> target(std::size_t(frame.size()));
    for (auto _ : state) {
        std::memcpy(target.data(), frame.constData(), std::size_t(frame.size()));
        benchmark::DoNotOptimize(target.data());
        benchmark::ClobberMemory();
    }
    reportFrames(state);
}

} // namespace

BENCHMARK(BM_R35MeasurementsAnswerEncodeDecode)
    ->Iterations(kAnswers)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CopyOfTheSameBytes)->Iterations(kAnswers)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
