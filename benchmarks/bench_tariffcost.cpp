// bench-links: vtl_models_plots vtl_models_tariffs vtl_engines_aggregates
// The energy-cost series of a year of 10-minute rows (52,560 rows of two stored energy counters,
// read through the archive's table reader) under a multi-zone tariff of three zones (working
// days with a morning and an evening peak, Saturdays and Sundays each with one peak), against one
// pass over the same rows through the same reader that only sums the counters' growth. The cost
// benchmark also reports the ratio to a sum pass measured in the same run ("vs_sum"; the goal is
// at most 3).

#include "../tests/support/AggregatedRows.h"
#include "Vtl15CmstAggregatedPlotDataCalculator.h"
#include "Vtl15CmtfTariffRateModel.h"
#include "Vtl15CpcTariffMultiZone.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

namespace {

using Settings = Vtl15::Vtl15CetfTariffsSettings;

constexpr quint64 kRows = 52560;

struct Year
{
    VtlTest::AggregatedRows rows{
        {Vtl15::Vtl15CmgValueTypeWithUnit(), Vtl15::Vtl15CmgValueTypeWithUnit()}};
    std::shared_ptr<Vtl15::Vtl15IestTableReader> reader;
    Vtl15::Vtl15CmtDateTimeRange range;

    Year()
    {
        // A load of about 2 kW on each counter.
        for (quint64 row = 1; row <= kRows; ++row) {
            const float counter = float(row) * 333.3f;
            rows.addRow(row * 10, {counter, counter});
        }
        reader = rows.reader();
        range = Vtl15::Vtl15CmtDateTimeRange(VtlTest::AggregatedRows::timeOf(0),
                                             VtlTest::AggregatedRows::timeOf(kRows * 10));
    }
};

Year& year()
{
    static Year built;
    return built;
}

void setZone(Vtl15::Vtl15CpcBillingZone& zone, const QSet<Qt::DayOfWeek>& days,
             const QTime& morningFrom, const QTime& morningTo, const QTime& eveningFrom,
             const QTime& eveningTo)
{
    zone.setDates(QDate(2026, 1, 1), QDate(2026, 12, 31));
    zone.setDays(days);
    zone.setTime(Settings::TimeType_FromMorning, morningFrom);
    zone.setTime(Settings::TimeType_ToMorning, morningTo);
    if (eveningFrom.isValid()) {
        zone.setEnabled(true);
        zone.setTime(Settings::TimeType_FromEvening, eveningFrom);
        zone.setTime(Settings::TimeType_ToEvening, eveningTo);
    }
}

std::shared_ptr<Vtl15::Vtl15CmtfTariffRateModel> multiZoneModel()
{
    Vtl15::Vtl15CpcTariffMultiZone tariff;
    tariff.setRate(Settings::TariffRateType_Morning, 0.82);
    tariff.setRate(Settings::TariffRateType_Evening, 1.07);
    tariff.setRate(Settings::TariffRateType_OffPeak, 0.39);
    setZone(tariff.billingZone(Settings::ZoneType_Multi1),
            {Qt::Monday, Qt::Tuesday, Qt::Wednesday, Qt::Thursday, Qt::Friday}, QTime(6, 0),
            QTime(13, 0), QTime(17, 0), QTime(21, 0));
    setZone(tariff.billingZone(Settings::ZoneType_Multi2), {Qt::Saturday}, QTime(8, 0),
            QTime(12, 0), QTime(), QTime());
    setZone(tariff.billingZone(Settings::ZoneType_Multi3), {Qt::Sunday}, QTime(9, 0), QTime(11, 0),
            QTime(), QTime());
    auto model = std::make_shared<Vtl15::Vtl15CmtfTariffRateModel>();
    model->load(tariff, true);
    return model;
}

// One pass over the rows that only sums the counters' growth.
double sumPass(Year& data)
{
    Vtl15::Vtl15IestTableReader& reader = *data.reader;
    const int columns = reader.columnCount();
    double total = 0.0;
    double previous = 0.0;
    for (Vtl15::Vtl15CmtDateTime t = reader.seekFirstNotBefore(data.range.begin());
         t.isValid() && t <= data.range.end(); t = reader.seekNext()) {
        double sum = 0.0;
        for (int column = 0; column < columns; ++column)
            sum += reader.value(column);
        total += sum - previous;
        previous = sum;
    }
    return total;
}

// The tariff's model is loaded once; each pass cuts the year into its peaks and prices the rows.
double costPass(Year& data, const std::shared_ptr<Vtl15::Vtl15CmtfTariffRateModel>& model)
{
    model->reset();
    Vtl15::Vtl15CmstAggregatedPlotDataCalculator calculator(data.reader, data.range);
    calculator.setRateModels({model});
    calculator.calculateCosts(nullptr, nullptr);
    return double(calculator.plotData().series().at(0).last());
}

template <typename Pass>
double secondsOf(Pass pass)
{
    const auto start = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(pass());
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_SumOfAYear(benchmark::State& state)
{
    Year& data = year();
    for (auto _ : state)
        benchmark::DoNotOptimize(sumPass(data));
    state.SetItemsProcessed(state.iterations() * qint64(kRows));
}
BENCHMARK(BM_SumOfAYear)->Unit(benchmark::kMillisecond);

void BM_CostOfAYearMultiZone(benchmark::State& state)
{
    Year& data = year();
    const auto model = multiZoneModel();
    double sumSeconds = 0.0;
    double costSeconds = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        sumSeconds += secondsOf([&data] { return sumPass(data); });
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(costPass(data, model));
        costSeconds +=
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    state.SetItemsProcessed(state.iterations() * qint64(kRows));
    state.counters["vs_sum"] = sumSeconds > 0 ? costSeconds / sumSeconds : 0.0;
}
BENCHMARK(BM_CostOfAYearMultiZone)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
