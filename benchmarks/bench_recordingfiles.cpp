// bench-links: vtl_models_catalogue
// Sorting the entries of a card's day folder into recorded files and others, as a download or
// removal lists a point: 10,000 names of one day folder against the R35 controller's pattern.
// Reports names per second.

#include "Vtl15CcdR35.h"

#include <QtCore/QStringList>

#include <benchmark/benchmark.h>

namespace {

constexpr int kNames = 10000;

const QStringList& names()
{
    static const QStringList list = [] {
        static const char* const kExtensions[] = {"PQA", "VOV", "PQR", "PQS", "RUV", "TXT"};
        QStringList built;
        for (int index = 0; index < kNames; ++index)
            built << QStringLiteral("240131%1.%2")
                         .arg(index % 100, 2, 10, QLatin1Char('0'))
                         .arg(QLatin1String(kExtensions[index % 6]));
        return built;
    }();
    return list;
}

void recordingFiles(benchmark::State& state)
{
    const Vtl15::Vtl15CcdR35 controller;
    const QString folder = QStringLiteral("20240131");
    int matched = 0;
    for (auto _ : state) {
        for (const QString& name : names())
            matched += controller.isRecordingFileName(folder, name) ? 1 : 0;
    }
    benchmark::DoNotOptimize(matched);
    state.SetItemsProcessed(state.iterations() * kNames);
}
BENCHMARK(recordingFiles)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
