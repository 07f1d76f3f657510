// bench-links: vtl_engines_aggregates
// Decoding one column of stored aggregated rows through its column model (the reader moves the
// shared row pointer, the model reads its field), against a plain memcpy of the same rows: a
// 10-minute column of a year (52,560 rows) and a 200 ms column of a week (3,024,000 rows). And the
// schema build of the largest point (every group, channel, value kind and order recorded), with
// the number of recorded-flag questions it asks.

#include "Vtl15CestA1Schema.h"
#include "Vtl15CmstInt16CoefScaledColumnModel.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

namespace {

constexpr qint64 kYearOf10MinuteRows = 52560;
constexpr qint64 kWeekOf200msRows = 3024000;
// A 10-minute row of a full point is several hundred bytes; a 200 ms row a few dozen.
constexpr int k10MinuteRowBytes = 512;
constexpr int k200msRowBytes = 32;

std::vector<uchar> rowsOf(qint64 rows, int rowBytes)
{
    std::vector<uchar> bytes(size_t(rows) * size_t(rowBytes));
    for (size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = uchar(i * 7);
    return bytes;
}

const Vtl15::Vtl15CmgValueTypeWithUnit kQuantity(Vtl15::Vtl15CmgValueType(1, 1, 130, 0),
                                                 Vtl15::Averaging_10min, 0);

void decode(benchmark::State& state, qint64 rows, int rowBytes)
{
    const std::vector<uchar> bytes = rowsOf(rows, rowBytes);
    const uchar* row = nullptr;
    const uchar* coefficients = bytes.data();
    const Vtl15::Vtl15CmstInt16CoefScaledColumnModel model(&row, kQuantity, 10, &coefficients, 4);
    for (auto _ : state) {
        double sum = 0;
        for (qint64 r = 0; r < rows; ++r) {
            row = bytes.data() + r * rowBytes;
            sum += model.valueOrNaN();
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * rows);
}

void copy(benchmark::State& state, qint64 rows, int rowBytes)
{
    const std::vector<uchar> bytes = rowsOf(rows, rowBytes);
    std::vector<uchar> target(bytes.size());
    for (auto _ : state) {
        std::memcpy(target.data(), bytes.data(), bytes.size());
        benchmark::DoNotOptimize(target.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * rows);
}

void BM_Decode10MinuteColumnOfAYear(benchmark::State& state)
{
    decode(state, kYearOf10MinuteRows, k10MinuteRowBytes);
}

void BM_Memcpy10MinuteRowsOfAYear(benchmark::State& state)
{
    copy(state, kYearOf10MinuteRows, k10MinuteRowBytes);
}

void BM_Decode200msColumnOfAWeek(benchmark::State& state)
{
    decode(state, kWeekOf200msRows, k200msRowBytes);
}

void BM_Memcpy200msRowsOfAWeek(benchmark::State& state)
{
    copy(state, kWeekOf200msRows, k200msRowBytes);
}

// A point that records everything: every question answers yes.
class EverythingRecorded final : public Vtl15::Vtl15IestA1SchemaSettings
{
public:
    mutable qint64 questions = 0;

    bool isChecked(quint8, quint8, qint32, int) const override
    {
        ++questions;
        return true;
    }
    bool isAvailable(quint8, quint8, qint32, int) const override { return true; }
    bool isForced(quint8, quint8, qint32) const override { return true; }
    bool isForcedByNorm(quint8, quint8, qint32) const override { return true; }
    bool isStandardAggregated(quint8, quint8, qint32) const override { return true; }
    bool isFastStreamAggregated(quint8, quint8, qint32) const override { return true; }
    bool isNCurrentCalculationEnabled() const override { return true; }
    bool isMinimumCurrentEnabled() const override { return true; }
    quint8 averagingTime(int) const override { return Vtl15::Averaging_10min; }
    bool keepsVoltageCurrentExtremes() const override { return false; }
    int measureSetCode(int) const override { return 3; }
    quint8 nominalFrequencyCode() const override { return 0; }
    bool isFirmwareSupported() const override { return true; }
    bool isNormIeee519() const override { return false; }
    bool isNormMicroinstallations() const override { return false; }
    bool isNormPowerFifteenMinutes() const override { return true; }
    bool isNormTanPhiFifteenMinutes() const override { return true; }
    QPair<int, int> harmonicOrderRange(quint8 m) const override
    {
        return (m >= 15 && m <= 19) || m == 29 || m == 30 ? QPair<int, int>(1, 50)
                                                          : QPair<int, int>(0, 0);
    }
    QString firmwareVersion() const override { return QStringLiteral("9.0"); }
    QString minimumFirmware(FirmwareFeature) const override { return QStringLiteral("1.0"); }
};

void BM_SchemaBuildOfTheLargestPoint(benchmark::State& state)
{
    EverythingRecorded settings;
    const Vtl15::Vtl15CestA1Schema schema(settings);
    qint64 columns = 0;
    for (auto _ : state) {
        settings.questions = 0;
        columns = schema.columns().columns().size();
        benchmark::DoNotOptimize(columns);
    }
    state.counters["columns"] = double(columns);
    state.counters["availabilityCalls"] = double(settings.questions);
}

} // namespace

BENCHMARK(BM_Decode10MinuteColumnOfAYear);
BENCHMARK(BM_Memcpy10MinuteRowsOfAYear);
BENCHMARK(BM_Decode200msColumnOfAWeek)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Memcpy200msRowsOfAWeek)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SchemaBuildOfTheLargestPoint)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
