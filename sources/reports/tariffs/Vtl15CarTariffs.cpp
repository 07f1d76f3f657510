/*
 * Prices the active energy of a recorded range under three tariffs. The constructor copies names,
 * prices and currency into a template and loads one rate model per tariff. calculate() chooses the
 * energy columns, walks the rows once to count intervals with data, then passes the same reader
 * and the models to the plot calculator. After that run the models are asked for their energy per
 * rate, and the caller's record is filled from the template, the cost series, the zone costs and
 * the areas. Progress is published through atomics for other threads.
 */
#include "Vtl15CarTariffs.h"

#include "AggregateTableReaders.h"
#include "CompensatedSum.h"
#include "Vtl15AveragingSpan.h"
#include "Vtl15CestSchemaProvider.h"
#include "Vtl15CetfTariffFormater.h"
#include "Vtl15CetfTariffRateRanges.h"
#include "Vtl15CmstA1Files.h"
#include "Vtl15CmstAggregatedPlotDataCalculator.h"
#include "Vtl15CmtfTariffC11RateModel.h"
#include "Vtl15CmtfTariffRateModel.h"
#include "Vtl15CpcTariffs.h"
#include "Vtl15IeaArchiver.h"
#include "Vtl15IestTableReader.h"
#include "Vtl15MeasureChannel.h"
#include "Vtl15MeasureType.h"

#include <algorithm>
#include <cmath>

namespace Vtl15 {

namespace {

using Settings = Vtl15CetfTariffsSettings;

constexpr double kWhPerKWh = 1000.0;
// The rows before the range's begin that the pricing starts from.
constexpr quint64 kPreRollPeriods = 2;

bool isRunningFlag(const std::atomic<bool>* running)
{
    // Relaxed order is enough: the flag only asks for a stop and is not used to hand over other
    // data.
    return running == nullptr || running->load(std::memory_order_relaxed);
}

// Averaging is not part of this comparison; energyColumns() checks it separately.
bool sameQuantity(const Vtl15CmgValueType& a, const Vtl15CmgValueType& b)
{
    return a.measureType() == b.measureType() && a.channel() == b.channel()
        && a.value() == b.value();
}

// The candidates of one averaging and value kind (those of the first): the total when stored,
// else the phases, else whatever channels there are.
QVector<Vtl15SmstColumnDescription>
preferredChannels(const QVector<Vtl15SmstColumnDescription>& candidates)
{
    // The list must not be empty, because first() is read for each column; energyColumns() returns
    // before the call when it has no candidates.
    QVector<Vtl15SmstColumnDescription> same;
    for (const Vtl15SmstColumnDescription& column : candidates) {
        if (column.averaging() == candidates.first().averaging()
            && column.valueType().value() == candidates.first().valueType().value())
            same.append(column);
    }
    // A stored total is returned alone, so it never comes together with the phases it already
    // covers. With total, L1, L2 and L3 stored, one column is read; with only L1 to L3, three are.
    for (const Vtl15SmstColumnDescription& column : same) {
        if (quint8(column.valueType().channel()) == MeasureChannel_Total)
            return {column};
    }
    QVector<Vtl15SmstColumnDescription> phases;
    for (const Vtl15SmstColumnDescription& column : same) {
        const quint8 channel = quint8(column.valueType().channel());
        if (channel >= MeasureChannel_L1 && channel <= MeasureChannel_L3)
            phases.append(column);
    }
    return phases.isEmpty() ? same : phases;
}

// The zones of a zone tariff along the time axis: the peaks as peak areas, the rest off-peak,
// neighbours of one type merged.
QVector<Vtl15CprTariffs::Area> zoneAreas(const Vtl15CmtfTariffRateModel& model,
                                         const Vtl15CmtDateTimeRange& range)
{
    // Periods are collected per key from all used zones, so one list can hold the periods of
    // several zones and is not yet in time order.
    Vtl15CmtfTariffZoneData::Periods periods;
    for (const Vtl15CmtfTariffZoneData& zone : model.zones()) {
        if (zone.isUsed())
            zone.appendPeriods(range, periods);
    }
    for (auto it = periods.begin(); it != periods.end(); ++it) {
        std::stable_sort(it.value().begin(), it.value().end(),
                         [](const Vtl15CmtDateTimeRange& a, const Vtl15CmtDateTimeRange& b) {
                             return a.begin() < b.begin();
                         });
    }
    Vtl15CetfTariffRateRanges ranges;
    // The whole range is passed as off-peak beside the peak periods. The prices are zero because
    // only the rate type and the limits of the resulting ranges are read below.
    ranges.build(periods, {range, Settings::TariffRateType_OffPeak},
                 {{Settings::TariffRateType_Morning, 0.0},
                  {Settings::TariffRateType_Evening, 0.0},
                  {Settings::TariffRateType_OffPeak, 0.0}});
    const qint64 first = qint64(range.begin().nanoseconds());
    const qint64 last = qint64(range.end().nanoseconds());
    QVector<Vtl15CprTariffs::Area> areas;
    for (const Vtl15CetfTariffRateRanges::RateRange& item : ranges.ranges()) {
        Vtl15CprTariffs::Area area;
        // Areas are cut to the priced range. One that lies wholly outside ends up with its end at
        // or before its begin and is dropped by the check below.
        area.begin = std::max(first, qint64(item.range.begin().nanoseconds()));
        area.end = std::min(last, qint64(item.range.end().nanoseconds()));
        area.type = item.rateType == Settings::TariffRateType_OffPeak
            ? Vtl15CprTariffs::kOffPeakAreaType
            : Vtl15CprTariffs::kPeakAreaType;
        if (area.end <= area.begin)
            continue;
        // Morning and evening share the peak type, so a morning peak from 7 to 10 followed by an
        // evening peak from 10 to 12 becomes one peak area from 7 to 12. Touching limits count as
        // neighbours; a gap starts a new area.
        if (!areas.isEmpty() && areas.last().type == area.type && areas.last().end >= area.begin)
            areas.last().end = std::max(areas.last().end, area.end);
        else
            areas.append(area);
    }
    return areas;
}

// The tariff's name and its rates with their prices, nothing priced yet.
Vtl15CprTariffs::Tariff tariffTemplate(const Vtl15IpcTariff& tariff)
{
    Vtl15CprTariffs::Tariff result;
    result.name = tariff.name();
    // The order of the rates here becomes the order of the zones, and so of the table rows in the
    // text report.
    for (const Settings::TariffRateType rateType : tariff.rateTypes()) {
        Vtl15CprTariffs::Zone zone;
        zone.rateType = rateType;
        zone.name = Vtl15CetfTariffFormater::rateTypeName(rateType);
        zone.price = tariff.rate(rateType);
        result.zones.append(zone);
    }
    return result;
}

// Energy and cost of every rate and the totals; a rate that booked nothing drew nothing. The
// costs are summed with compensation, so the total is the sum of the rates' costs to the cent; a
// rate that drew energy without a price leaves the total unknown.
void priceZones(Vtl15CprTariffs::Tariff& tariff,
                const std::function<double(Settings::TariffRateType)>& energyOf)
{
    CompensatedSum energy;
    CompensatedSum cost;
    bool priced = true;
    for (Vtl15CprTariffs::Zone& zone : tariff.zones) {
        const double booked = energyOf(zone.rateType);
        // NaN is how a model says that it booked nothing for the rate; it must not reach the sums.
        zone.energy = std::isnan(booked) ? 0.0 : booked;
        // Zero energy is handled before the price is used, since zero times a NaN price would be
        // NaN and make the total unknown for a rate that drew nothing. Otherwise 2500 at a price
        // of 0.80 costs 2500 / 1000 * 0.80 = 2.00.
        zone.cost = zone.energy == 0.0 ? 0.0 : zone.energy / kWhPerKWh * zone.price;
        energy.add(zone.energy);
        cost.add(zone.cost);
        priced = priced && !std::isnan(zone.cost);
    }
    energy.add(0.0);
    cost.add(0.0);
    tariff.energy = energy.value();
    // One unpriced rate with energy makes the cost NaN, while the energy total above remains
    // valid.
    tariff.cost = priced ? cost.value() : std::nan("");
}

} // namespace

Vtl15CarTariffs::Vtl15CarTariffs(Vtl15CprTariffs* tariffs, const Vtl15CmtDateTimeRange& range,
                                 const QSharedPointer<Vtl15IeaArchiver>& archive,
                                 const Vtl15CpcTariffs& settings, const std::atomic<bool>* running)
    : m_tariffs(tariffs)
    , m_range(range)
    , m_archive(archive)
    , m_running(running)
    , m_single(std::make_shared<Vtl15CmtfTariffC11RateModel>())
    , m_multiZone(std::make_shared<Vtl15CmtfTariffRateModel>())
    , m_annual(std::make_shared<Vtl15CmtfTariffRateModel>())
{
    // The settings are not kept as a member, so whatever calculate() needs from them has to be
    // taken here.
    m_template.setCurrency(settings.currency());
    m_template.tariff(Vtl15CprTariffs::TariffKind_C11) = tariffTemplate(settings.singleZone());
    m_template.tariff(Vtl15CprTariffs::TariffKind_C12a) = tariffTemplate(settings.multiZone());
    m_template.tariff(Vtl15CprTariffs::TariffKind_C22a) = tariffTemplate(settings.annual());
    // Each model is loaded from the same tariff as its template entry. priceZones() later asks the
    // model for the rates listed in the template, so the two must stay paired.
    m_single->load(settings.singleZone());
    m_multiZone->load(settings.multiZone(), true);
    m_annual->load(settings.annual(), false);
}

// Defined here because the unique_ptr member holds a type that the header only forward-declares,
// and deleting it needs the full type.
Vtl15CarTariffs::~Vtl15CarTariffs() = default;

bool Vtl15CarTariffs::isRunning() const
{
    return isRunningFlag(m_running);
}

QVector<Vtl15CmgValueTypeWithUnit>
Vtl15CarTariffs::energyColumns(const Vtl15IeaArchiver& archive, int pointIndex,
                               const QVector<Vtl15CmgValueTypeWithUnit>& columns,
                               const UnitFunction& unit)
{
    const Vtl15CestSchemaProvider provider(archive, pointIndex);
    if (!provider.a1Schema())
        return {};
    const Vtl15CmstAggregateColumnDescriptionRecord schema = provider.a1Schema()->columns();
    QVector<Vtl15SmstColumnDescription> stored;
    for (const Vtl15SmstColumnDescription& column : schema.columns()) {
        if (quint8(column.valueType().measureType()) == MTEnergyPPositive)
            stored.append(column);
    }
    // The shown columns choose among the stored ones when they show any active energy.
    QVector<Vtl15SmstColumnDescription> shown;
    // Matches are appended in the order of the shown columns, not of the schema. The first match
    // therefore decides the averaging and value kind that preferredChannels() keeps.
    for (const Vtl15CmgValueTypeWithUnit& column : columns) {
        for (const Vtl15SmstColumnDescription& candidate : stored) {
            if (sameQuantity(candidate.valueType(), column.valueType())
                && candidate.averaging() == quint8(column.averaging()))
                shown.append(candidate);
        }
    }
    // Shown columns without a stored active-energy match do not lead to an empty result; the
    // schema's columns are used instead.
    const QVector<Vtl15SmstColumnDescription>& candidates = shown.isEmpty() ? stored : shown;
    if (candidates.isEmpty())
        return {};
    QVector<Vtl15CmgValueTypeWithUnit> result;
    for (const Vtl15SmstColumnDescription& column : preferredChannels(candidates)) {
        result.append(Vtl15CmgValueTypeWithUnit(column.valueType(), Averaging(column.averaging()),
                                                unit ? unit(column.valueType()) : 0));
    }
    return result;
}

Status Vtl15CarTariffs::calculate(const QVector<Vtl15CmgValueTypeWithUnit>& columns,
                                  const UnitFunction& unit,
                                  const QSharedPointer<RamSortingCache>& sortingCache,
                                  int pointIndex, const Vtl15CmtDateTimeRange& readRange)
{
    // Cleared before the first return, so a failed start does not leave old progress figures
    // standing.
    m_readingProgress = 0.0;
    m_calculationProgress = 0.0;
    m_plotReady = false;
    if (!m_tariffs)
        return Status_ArgumentInvalid;
    // Emptied before the remaining checks, so each later error or cancel return leaves an empty
    // record.
    m_tariffs->clear();
    if (!m_archive)
        return Status_Analysis_NoDatabaseAttached;
    const quint64 begin = m_range.begin().nanoseconds();
    const quint64 end = m_range.end().nanoseconds();
    // A begin of zero means no begin. The check also protects the arithmetic below: begin - 1
    // cannot wrap round, and the progress division by end - begin cannot divide by zero.
    if (begin == 0 || end <= begin)
        return Status_ArgumentInvalid;
    if (!isRunning())
        return Status_Terminated;

    const Vtl15CestSchemaProvider provider(*m_archive, pointIndex);
    if (!provider.a1Schema())
        return Status_NotFound;
    const QVector<Vtl15CmgValueTypeWithUnit> energy =
        energyColumns(*m_archive, pointIndex, columns, unit);
    if (energy.isEmpty())
        return Status_NoMatch;
    // One averaging serves for all columns, because preferredChannels() keeps only those that
    // match the first.
    const Averaging averaging = energy.first().averaging();
    const quint64 period =
        averagingSpan(provider.settings().nominalFrequencyCode(), averaging).nanoseconds();

    // The reader reaches a little before the range: the counters there are the starting point.
    const quint64 preRoll = std::min(begin - 1, kPreRollPeriods * period);
    // The pre-roll is at most begin - 1, so the start never falls below 1. With begin 1000 and
    // period 600 the two periods would be 1200; the limit gives 999 and reading starts at 1.
    Vtl15CmtDateTime readFrom(begin - preRoll);
    Vtl15CmtDateTime readTo(end);
    // The read range can only widen the span. Counting and pricing still use m_range.
    if (readRange.begin().isValid() && readRange.end() > readRange.begin()) {
        readFrom = std::min(readFrom, readRange.begin());
        readTo = std::max(readTo, readRange.end());
    }
    const Vtl15CmstA1Files files(provider.a1Schema()->columns());
    m_sortingCache = sortingCache ? sortingCache : QSharedPointer<RamSortingCache>::create();
    std::shared_ptr<Vtl15IestTableReader> reader(createTableReader(
        *m_archive, Vtl15SmstAveragingChoice(averaging, false), files.files(), energy,
        Vtl15CmtDateTimeRange(readFrom, readTo), pointIndex, 1.0, 1.0, m_sortingCache));
    if (!reader)
        return Status_OpenError;

    // Reading: the intervals of the range that have their counters.
    const int columnCount = reader->columnCount();
    int counted = 0;
    for (Vtl15CmtDateTime t = reader->seekFirstNotBefore(m_range.begin());
         t.isValid() && t.nanoseconds() <= end; t = reader->seekNext()) {
        if (!isRunning())
            return Status_Terminated;
        // The row at the begin closes the interval before the range, while the row at the end
        // belongs to it. For 10:00 to 11:00 in 10-minute steps there are seven rows and six
        // intervals.
        if (t.nanoseconds() == begin)
            continue;
        // NaN survives addition, so one missing channel makes the sum NaN and the interval is not
        // counted. The sum serves no other purpose.
        double sum = 0.0;
        for (int column = 0; column < columnCount; ++column)
            sum += reader->value(column);
        if (!std::isnan(sum))
            ++counted;
        m_readingProgress = double(t.nanoseconds() - begin) / double(end - begin) * 100.0;
    }
    // Set explicitly, as the last row found may lie before the end of the range.
    m_readingProgress = 100.0;
    // Nothing to price: the range holds no interval with its counters.
    if (counted == 0)
        return Status_NoMatch;

    // Pricing.
    m_single->reset();
    m_multiZone->reset();
    m_annual->reset();
    m_plot = std::make_unique<Vtl15CmstAggregatedPlotDataCalculator>(reader, m_range);
    // The order sets the order of the cost series, which are assigned to the tariffs by position
    // further down; it has to follow the tariff kinds.
    m_plot->setRateModels({m_single, m_multiZone, m_annual});
    // Raised only after m_plot is complete. calculationProgress() reads this flag before it
    // touches the pointer from another thread.
    m_plotReady = true;
    double progress = 0.0;
    if (!m_plot->calculateCosts(m_running, &progress))
        return Status_Terminated;
    // Last look at the flag: from here on the record is filled to the end, so a cancel cannot
    // leave it half written.
    if (!isRunning())
        return Status_Terminated;

    *m_tariffs = m_template;
    m_tariffs->setRange(m_range);
    m_tariffs->setIntervalPeriod(qint64(period));
    m_tariffs->setIntervalCount(counted);
    // Whole intervals that fit the range; a remainder is dropped, and a zero period gives none.
    // One hour at 10 minutes expects 6, so 4 counted leaves 2 missing.
    const quint64 expected = period > 0 ? (end - begin) / period : 0;
    // Compared before subtracting, because the values are unsigned and a count above the expected
    // number would wrap to a huge figure.
    m_tariffs->setMissingIntervalCount(
        expected > quint64(counted) ? int(expected - quint64(counted)) : 0);
    const Vtl15CmstPlotData& plot = m_plot->plotData();
    for (int kind = 0; kind < Vtl15CprTariffs::kTariffKindCount; ++kind) {
        Vtl15CprTariffs::Tariff& tariff = m_tariffs->tariff(kind);
        // All three tariffs share one time axis; only the costs differ.
        tariff.times = plot.times();
        if (kind < plot.series().size())
            tariff.costs = plot.series().at(kind);
    }
    // The single-zone model has one energy figure, so the rate type is ignored. A second rate in
    // this tariff would be given the same energy again.
    priceZones(m_tariffs->tariff(Vtl15CprTariffs::TariffKind_C11),
               [this](Settings::TariffRateType) { return m_single->energy(); });
    priceZones(m_tariffs->tariff(Vtl15CprTariffs::TariffKind_C12a),
               [this](Settings::TariffRateType rateType) { return m_multiZone->energy(rateType); });
    priceZones(m_tariffs->tariff(Vtl15CprTariffs::TariffKind_C22a),
               [this](Settings::TariffRateType rateType) { return m_annual->energy(rateType); });
    // Only the two zone tariffs get areas here; the single-zone tariff has no peaks to mark.
    m_tariffs->tariff(Vtl15CprTariffs::TariffKind_C12a).areas = zoneAreas(*m_multiZone, m_range);
    m_tariffs->tariff(Vtl15CprTariffs::TariffKind_C22a).areas = zoneAreas(*m_annual, m_range);
    // Stored last, so this figure reaches 100 only when the record is complete.
    m_calculationProgress = 100.0;
    return Status_Ok;
}

double Vtl15CarTariffs::calculationProgress() const
{
    // The stored figure is either 0 or 100. In between, the percentage comes from the plot
    // calculator, and it is 0 while that does not exist yet.
    if (m_calculationProgress.load(std::memory_order_relaxed) >= 100.0)
        return 100.0;
    // The acquire load pairs with the store in calculate(), so a thread that sees true also sees
    // the finished m_plot.
    return m_plotReady.load(std::memory_order_acquire) ? m_plot->progress() : 0.0;
}

} // namespace Vtl15
