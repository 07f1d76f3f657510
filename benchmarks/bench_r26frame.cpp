// bench-links: vtl_telegrams_r26
// Encoding and decoding R26 answers, 10^6 of each kind, against a plain memcpy of the same frame
// bytes in the same run. Neither the frame layer nor its connection, state and file telegrams
// define a live-measurement answer, so the largest answer they define is measured: the directory
// list, here of a 16-file directory (308 bytes); beside it the 24-byte state answer that a
// connected analyzer is polled with. Each reports frames per second (items_per_second).

#include "Vtl15CtcR26StateGet.h"
#include "Vtl15CttR26DirectoryList.h"

#include <QtCore/QByteArray>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>

namespace {

constexpr int kDirectoryEntries = 16;
constexpr benchmark::IterationCount kFrames = 1000000;

Vtl15::Vtl15CmaR26DirectoryList directory()
{
    Vtl15::Vtl15CmaR26DirectoryList list;
    for (int i = 0; i < kDirectoryEntries; ++i) {
        list.append(Vtl15::Vtl15CmsR26FileNameSizeDateTime(
            Vtl15::Vtl15CmsR26FileName(QStringLiteral("REC%1").arg(i, 5, 10, QLatin1Char('0')),
                                       QStringLiteral("PQR")),
            Vtl15::Vtl15CmsR26FileSizeDateTime(quint32(4096 * (i + 1)),
                                               Vtl15::Vtl15CmsDateTime(2024, 2, 29, 13, 5, 8))));
    }
    return list;
}

Vtl15::Vtl15CmsR26AnalyzerState state()
{
    Vtl15::Vtl15CmsR26AnalyzerState record;
    record.setState(Vtl15::Vtl15CmsR26AnalyzerState::AnalyzerState_InProgress);
    record.setActivePoint(Vtl15::Vtl15CmgMeasurementPointNumber::fromNumber(2));
    record.setFreeMemoryPercent(87.6);
    record.setEventCount(1234);
    record.setBatteryVoltage(3.75f);
    record.setTemperature(21.5f);
    return record;
}

// One frame encoded by the analyzer's side and decoded by a fresh telegram, per iteration.
template <typename Telegram, typename Fill>
void encodeAndDecode(benchmark::State& run, Fill fill)
{
    Telegram source;
    fill(source);
    for (auto _ : run) {
        const QByteArray frame = source.answer();
        Telegram received;
        if (received.setAnswer(frame) != Vtl15::Status_Ok) {
            run.SkipWithError("answer refused");
            break;
        }
        benchmark::DoNotOptimize(received);
    }
    run.SetItemsProcessed(run.iterations());
    run.SetBytesProcessed(run.iterations() * source.answer().size());
}

void BM_R26DirectoryListAnswer(benchmark::State& run)
{
    encodeAndDecode<Vtl15::Vtl15CttR26DirectoryList>(
        run, [](Vtl15::Vtl15CttR26DirectoryList& t) { t.setDirectoryList(directory()); });
}

void BM_R26StateAnswer(benchmark::State& run)
{
    encodeAndDecode<Vtl15::Vtl15CtcR26StateGet>(
        run, [](Vtl15::Vtl15CtcR26StateGet& t) { t.setAnalyzerState(state()); });
}

// state.range(0): frame bytes. The same number of bytes copied per frame, as the floor of any
// codec.
void BM_MemcpyReference(benchmark::State& run)
{
    const QByteArray frame(int(run.range(0)), '\x5A');
    QByteArray copy(frame.size(), '\0');
    for (auto _ : run) {
        std::memcpy(copy.data(), frame.constData(), size_t(frame.size()));
        benchmark::DoNotOptimize(copy.data());
        benchmark::ClobberMemory();
    }
    run.SetItemsProcessed(run.iterations());
    run.SetBytesProcessed(run.iterations() * frame.size());
}

} // namespace

BENCHMARK(BM_R26DirectoryListAnswer)->Iterations(kFrames)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_R26StateAnswer)->Iterations(kFrames)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MemcpyReference)
    ->Arg(2 + 19 * kDirectoryEntries + 2)
    ->Arg(24)
    ->Iterations(kFrames)
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
