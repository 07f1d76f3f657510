// bench-links: vtl_engines_coding
// CRC-16/MODBUS (R35 frames) and CRC-16/XMODEM (R26 frames) throughput over a 64 MiB block,
// passed in calls of at most 65,535 bytes (the widest length one MODBUS call takes), against a
// plain byte sum over the same block as the memory-bandwidth reference. All report MB/s.

#include "Crc16Modbus.h"
#include "Crc16Xmodem.h"

#include <QtCore/QByteArray>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>

namespace {

constexpr std::int64_t kBlockBytes = 64ll * 1024 * 1024;
constexpr std::int64_t kLargestCallBytes = 65535;
constexpr double kBytesPerMegabyte = 1e6;

const QByteArray& block()
{
    static const QByteArray bytes = [] {
        QByteArray data(int(kBlockBytes), '\0');
        quint32 state = 2463534242u;
        for (char& byte : data) {
            state ^= state << 13;
            state ^= state >> 17;
            state ^= state << 5;
            byte = char(state);
        }
        return data;
    }();
    return bytes;
}

void reportRate(benchmark::State& state)
{
    const double bytes = double(state.iterations()) * double(kBlockBytes);
    state.SetBytesProcessed(std::int64_t(bytes));
    state.counters["MB"] =
        benchmark::Counter(bytes / kBytesPerMegabyte, benchmark::Counter::kIsRate);
}

// state.range(0): bytes per call (the frame size).
void BM_Crc16Modbus(benchmark::State& state)
{
    const quint8* data = reinterpret_cast<const quint8*>(block().constData());
    const std::int64_t callBytes = std::min<std::int64_t>(state.range(0), kLargestCallBytes);
    for (auto _ : state) {
        quint32 combined = 0;
        for (std::int64_t offset = 0; offset < kBlockBytes; offset += callBytes) {
            const std::int64_t length = std::min(callBytes, kBlockBytes - offset);
            combined += Vtl15::crc16Modbus(data + offset, quint16(length));
        }
        benchmark::DoNotOptimize(combined);
    }
    reportRate(state);
}

// state.range(0): bytes per call (the frame size).
void BM_Crc16Xmodem(benchmark::State& state)
{
    const quint8* data = reinterpret_cast<const quint8*>(block().constData());
    const std::int64_t callBytes = std::min<std::int64_t>(state.range(0), kLargestCallBytes);
    for (auto _ : state) {
        quint32 combined = 0;
        for (std::int64_t offset = 0; offset < kBlockBytes; offset += callBytes) {
            const std::int64_t length = std::min(callBytes, kBlockBytes - offset);
            combined += Vtl15::crc16Xmodem(data + offset, qsizetype(length));
        }
        benchmark::DoNotOptimize(combined);
    }
    reportRate(state);
}

void BM_ByteSumReference(benchmark::State& state)
{
    const quint8* data = reinterpret_cast<const quint8*>(block().constData());
    for (auto _ : state) {
        quint64 sum = 0;
        for (std::int64_t i = 0; i < kBlockBytes; ++i)
            sum += data[i];
        benchmark::DoNotOptimize(sum);
    }
    reportRate(state);
}

} // namespace

BENCHMARK(BM_Crc16Modbus)->Arg(kLargestCallBytes)->Arg(256)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Crc16Xmodem)->Arg(kLargestCallBytes)->Arg(256)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ByteSumReference)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
