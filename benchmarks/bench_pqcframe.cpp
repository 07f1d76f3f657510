// bench-links: vtl_communication
// Reading and writing revision-9 recording-configuration frames in batches of 10,000, through the
// revision dispatch as the settings binder uses it. The items-per-second counter is frames per
// second.

#include "OqtRecordingConfigurationData.h"
#include "PqcFrames.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using namespace OqtCommunication;

constexpr int kFramesPerBatch = 10000;

// Both benchmarks use this configuration; it is created for the same revision index that the
// writer is given.
std::unique_ptr<IOqtRecordingConfigurationData> sampleConfiguration()
{
    auto data = createConfiguration(kInterpreterIndexV9);
    data->setPointName("Feeder 7");
    data->setNominalVoltage(400.0f);
    data->setStartMode(3);
    data->setInterval1Start(ScheduleDateTime(2024, 5, 17, 12, 30, 0));
    HarmonicsGroupSettings harmonics;
    // Entry i holds i / 2, so the values run 0, 0.5, 1.0 and so on, differing from entry to entry.
    for (std::size_t i = 0; i < harmonics.values().size(); ++i)
        harmonics.values()[i] = 0.5f * float(i);
    data->setGroupHarmonicsVoltage(harmonics);
    data->setGroupExtension(ExtensionGroupSettings(ParameterFlags(), 1.0f, 2.0f));
    return data;
}

void readFrames(benchmark::State& state)
{
    // Encoded once before the timed loop, so only decoding is measured. The reader gets no
    // revision index, just these bytes.
    const std::vector<std::uint8_t> frame =
        writeConfiguration(*sampleConfiguration(), kInterpreterIndexV9);
    for (auto _ : state) {
        for (int i = 0; i < kFramesPerBatch; ++i) {
            auto data = readConfiguration(frame);
            // Keeps the compiler from dropping a result nobody uses; freeing the decoded object
            // still counts in the time.
            benchmark::DoNotOptimize(data);
        }
    }
    // One iteration is a whole batch: 50 iterations count as 500,000 frames.
    state.SetItemsProcessed(state.iterations() * kFramesPerBatch);
}
BENCHMARK(readFrames)->Unit(benchmark::kMillisecond);

void writeFrames(benchmark::State& state)
{
    // Built once outside the loop, so filling in the settings is not timed; each pass encodes the
    // same object.
    const auto data = sampleConfiguration();
    for (auto _ : state) {
        for (int i = 0; i < kFramesPerBatch; ++i) {
            auto frame = writeConfiguration(*data, kInterpreterIndexV9);
            benchmark::DoNotOptimize(frame);
        }
    }
    state.SetItemsProcessed(state.iterations() * kFramesPerBatch);
}
BENCHMARK(writeFrames)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
