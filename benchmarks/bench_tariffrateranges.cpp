// bench-links: vtl_program_configuration
// Sorting 1-s values into the rates of a three-rate tariff over 365 days (morning peak 7 to 13 h,
// evening peak 13 to 21 h, off-peak between: about 1,100 periods), in time order and with a random
// jump every 1,000 values; reported as ns per value.
// Values: 7 days; with VTL_BENCH_LARGE=1 also the whole year (31.5 million values).

#include "Vtl15CetfTariffRateRanges.h"

#include <QtCore/QtGlobal>

#include <benchmark/benchmark.h>

namespace {

using Ranges = Vtl15::Vtl15CetfTariffRateRanges;
using Settings = Vtl15::Vtl15CetfTariffsSettings;

constexpr quint64 kNsPerSecond = 1000000000ull;
constexpr quint64 kYearBeginNs = 1704067200ull * kNsPerSecond; // 2024-01-01 00:00 UTC
constexpr quint64 kSecondsPerDay = 86400;
constexpr int kTariffDays = 365;
constexpr int kDefaultDays = 7;
constexpr int kLargeDays = 365;
constexpr int kValuesPerJump = 1000;

Vtl15::Vtl15CmtDateTime second(quint64 s)
{
    return Vtl15::Vtl15CmtDateTime(kYearBeginNs + s * kNsPerSecond);
}

// Only the two peaks are listed; the off-peak rate comes in through the range that covers all 365
// days. The peaks leave 366 gaps in it, from 0 to 7 h on the first day up to 21 to 24 h on the
// last.
void buildYear(Ranges& ranges)
{
    QMap<Settings::TariffRateType, QList<Vtl15::Vtl15CmtDateTimeRange>> byRate;
    for (quint64 day = 0; day < kTariffDays; ++day) {
        const quint64 midnight = day * kSecondsPerDay;
        // For day 1 midnight is 86,400, so hours(7, 13) runs from second 111,600 to 133,200, the
        // same second at which the evening peak begins.
        const auto hours = [midnight](quint64 from, quint64 to) {
            return Vtl15::Vtl15CmtDateTimeRange(second(midnight + from * 3600),
                                                second(midnight + to * 3600));
        };
        byRate[Settings::TariffRateType_Morning].append(hours(7, 13));
        byRate[Settings::TariffRateType_Evening].append(hours(13, 21));
    }
    const Ranges::RateRange whole{
        Vtl15::Vtl15CmtDateTimeRange(second(0), second(kTariffDays * kSecondsPerDay)),
        Settings::TariffRateType_OffPeak};
    const QMap<Settings::TariffRateType, double> prices{{Settings::TariffRateType_Morning, 0.9},
                                                        {Settings::TariffRateType_Evening, 0.8},
                                                        {Settings::TariffRateType_OffPeak, 0.4}};
    ranges.build(byRate, whole, prices);
}

void days(benchmark::internal::Benchmark* benchmark)
{
    benchmark->Arg(kDefaultDays);
    if (qgetenv("VTL_BENCH_LARGE") == "1")
        benchmark->Arg(kLargeDays);
    benchmark->Unit(benchmark::kMillisecond);
}

void run(benchmark::State& state, bool jumps)
{
    Ranges ranges;
    buildYear(ranges);
    const quint64 valueCount = quint64(state.range(0)) * kSecondsPerDay;
    quint64 random = 88172645463325252ull;
    for (auto _ : state) {
        ranges.reset();
        // Starting at 1 lets the values in time order cover seconds 1 to valueCount; the last
        // value of a whole year falls exactly on the tariff's end, 31,536,000.
        quint64 s = 1;
        for (quint64 i = 0; i < valueCount; ++i, ++s) {
            // True at i = 999, 1999 and so on, 604 times in the 604,800 values of seven days. The
            // target is drawn from the whole year, and the time runs on second by second from
            // there.
            if (jumps && i % kValuesPerJump == kValuesPerJump - 1) {
                // A xorshift step: the state must not be zero, or it would stay zero. It carries
                // over from one pass to the next, so later passes jump to other places.
                random ^= random << 13;
                random ^= random >> 7;
                random ^= random << 17;
                s = 1 + random % (kTariffDays * kSecondsPerDay);
            }
            benchmark::DoNotOptimize(ranges.accumulate(second(s), 1.0));
        }
    }
    benchmark::DoNotOptimize(ranges.sum(Settings::TariffRateType_OffPeak));
    // The rate flag gives values per second over all iterations, and the inversion turns that into
    // seconds per value: 604,800 values in 12.096 ms give 2e-8, which the console prints as 20n.
    state.counters["ns_per_value"] = benchmark::Counter(
        double(valueCount),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["ranges"] = double(ranges.ranges().size());
}

void BM_AccumulateInOrder(benchmark::State& state)
{
    run(state, false);
}
BENCHMARK(BM_AccumulateInOrder)->Apply(days);

void BM_AccumulateWithJumps(benchmark::State& state)
{
    run(state, true);
}
BENCHMARK(BM_AccumulateWithJumps)->Apply(days);

} // namespace

BENCHMARK_MAIN();
