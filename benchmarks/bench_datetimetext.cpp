// bench-links: vtl_models_core
// Text of a date-time as the data tables write it in every cell, against the same text built with
// a chain of QString::arg calls.

#include "Vtl15CmtDateTime.h"

#include <QtCore/QString>

#include <benchmark/benchmark.h>

namespace {

// Counted from the Unix epoch this is 2021-03-04 05:06:07.089123456 UTC, so month, day, hour,
// minute, second and milliseconds all need leading zeros.
constexpr quint64 kSampleNs = 1614834367089123456ull;
// One second and 7 ns, so consecutive iterations never format the same instant.
constexpr quint64 kStepNs = 1000000007ull;

void BM_DateTimeMs(benchmark::State& state)
{
    quint64 ns = kSampleNs;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Vtl15::Vtl15CmtDateTime(ns).toString());
        ns += kStepNs;
    }
}
BENCHMARK(BM_DateTimeMs);

void BM_DateTimeNs(benchmark::State& state)
{
    quint64 ns = kSampleNs;
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            Vtl15::Vtl15CmtDateTime(ns).toString(Vtl15::Vtl15CmtDateTime::Format_DateTimeNs));
        ns += kStepNs;
    }
}
BENCHMARK(BM_DateTimeNs);

void BM_DateTimeMsArgChain(benchmark::State& state)
{
    quint64 ns = kSampleNs;
    const QChar zero(QLatin1Char('0'));
    for (auto _ : state) {
        // Half a millisecond is added before the fields are split, so rounding up from .9995 s
        // carries into the second and beyond.
        const Vtl15::Vtl15CmtDateTime t(ns + 500000);
        // For the first sample 089123456 ns becomes 089623456, which gives 89, written as 089.
        const int ms = int((ns + 500000) / 1000000 % 1000);
        // Each arg() fills the lowest-numbered marker left, so the calls must keep this order.
        benchmark::DoNotOptimize(QStringLiteral("%1.%2.%3 %4:%5:%6%7%8")
                                     .arg(t.year())
                                     .arg(t.month(), 2, 10, zero)
                                     .arg(t.day(), 2, 10, zero)
                                     .arg(t.hour(), 2, 10, zero)
                                     .arg(t.minute(), 2, 10, zero)
                                     .arg(t.second(), 2, 10, zero)
                                     .arg(QLatin1Char('.'))
                                     .arg(ms, 3, 10, zero));
        ns += kStepNs;
    }
}
BENCHMARK(BM_DateTimeMsArgChain);

} // namespace

BENCHMARK_MAIN();
