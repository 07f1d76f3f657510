#include "Vtl15CmstAggregatedPlotDataCalculator.h"

#include "CompensatedSum.h"
#include "Vtl15IestTableReader.h"
#include "Vtl15ImtfTariffRateModel.h"

#include <algorithm>
#include <cmath>

namespace Vtl15 {

namespace {

// A step of more than this many row periods between two rows is a gap.
constexpr double kGapPeriods = 1.5;

// The sum of the row's counters; NaN when one is missing.
double counterSum(Vtl15IestTableReader& reader, int columns)
{
    double sum = 0.0;
    for (int column = 0; column < columns; ++column)
        sum += reader.value(column);
    return sum;
}

} // namespace

Vtl15CmstAggregatedPlotDataCalculator::Vtl15CmstAggregatedPlotDataCalculator(
    std::shared_ptr<Vtl15IestTableReader> reader, const Vtl15CmtDateTimeRange& range)
    : Vtl15CmstAggregatedPlotData(std::move(reader), range)
{
}

Vtl15CmstAggregatedPlotDataCalculator::~Vtl15CmstAggregatedPlotDataCalculator() = default;

Vtl15CmgValueTypeWithUnit Vtl15CmstAggregatedPlotDataCalculator::columnValueType(unsigned) const
{
    return Vtl15CmstAggregatedPlotData::columnValueType(0);
}

qint64 Vtl15CmstAggregatedPlotDataCalculator::columnPeriod(unsigned) const
{
    return Vtl15CmstAggregatedPlotData::columnPeriod(0);
}

void Vtl15CmstAggregatedPlotDataCalculator::setRateModels(const RateModels& models)
{
    RateModels kept;
    for (const std::shared_ptr<Vtl15ImtfTariffRateModel>& model : models) {
        if (model)
            kept.append(model);
    }
    if (kept != m_rateModels)
        m_rateModels = kept;
    setColumnCount(unsigned(m_rateModels.size()));
    for (const std::shared_ptr<Vtl15ImtfTariffRateModel>& model : m_rateModels)
        model->setDateTimeRange(dateTimeRange());
}

bool Vtl15CmstAggregatedPlotDataCalculator::calculateCosts(const std::atomic<bool>* running,
                                                           double* progressOut)
{
    Vtl15IestTableReader* source = reader();
    if (source == nullptr || m_rateModels.isEmpty())
        return true;
    const int columns = source->columnCount();
    const int models = m_rateModels.size();
    QVector<QVector<float>> series(models);
    QVector<qint64> times;
    QVector<CompensatedSum> totals(models);
    // A model stays unpriced from the first energy it could not price (a missing price).
    QVector<bool> priced(models, true);

    const quint64 period = source->columnNominalSpan(0).nanoseconds();
    const quint64 gap = quint64(kGapPeriods * double(period));
    const quint64 halfPeriod = quint64(double(period) / 2.0);
    const quint64 begin = dateTimeRange().begin().nanoseconds();
    const quint64 end = dateTimeRange().end().nanoseconds();
    const double toRead = end > begin ? double(end - begin) : 0.0;
    // Room for a row per period of the range (the gap markers come on top); capped, so that a
    // huge range with tiny periods does not reserve more than a plot can show.
    constexpr double kMostReserved = 4.0e6;
    const int expected = period > 0 ? int(std::min(kMostReserved, toRead / double(period) + 2)) : 0;
    times.reserve(expected);
    for (QVector<float>& values : series)
        values.reserve(expected);

    // The counters where the range starts; 0 when the recording starts inside the range.
    double previousSum = 0.0;
    quint64 previous = 0;
    Vtl15CmtDateTime current =
        source->seekFirstNotBefore(Vtl15CmtDateTime(begin < gap ? 0 : begin - gap));
    while (current.isValid() && current.nanoseconds() <= end) {
        if (running && !running->load(std::memory_order_relaxed))
            return false;
        const quint64 t = current.nanoseconds();
        const double sum = counterSum(*source, columns);
        if (t < begin) {
            // Before the range: only the starting point.
            if (!std::isnan(sum))
                previousSum = sum;
            previous = t;
            current = source->seekNext();
            continue;
        }
        if (t == begin || (period > 0 && previous != 0 && t > previous && t - previous > gap)) {
            // The row closing the interval that ends at the begin, or the first after a gap:
            // its energy was drawn outside what is charged.
            if (t != begin) {
                times.append(qint64(t >= period ? t - period : 0));
                for (QVector<float>& values : series)
                    values.append(NAN);
            }
            if (!std::isnan(sum))
                previousSum = sum;
            times.append(qint64(t));
            for (int j = 0; j < models; ++j) {
                totals[j].add(0.0);
                series[j].append(priced.at(j) ? float(totals.at(j).value()) : NAN);
            }
        } else if (std::isnan(sum)) {
            times.append(qint64(t));
            for (QVector<float>& values : series)
                values.append(NAN);
        } else if (sum < previousSum) {
            // The counters went back (they were reset): what they count starts again from here,
            // and no energy is taken back from what was charged.
            previousSum = sum;
            times.append(qint64(t));
            for (int j = 0; j < models; ++j) {
                totals[j].add(0.0);
                series[j].append(priced.at(j) ? float(totals.at(j).value()) : NAN);
            }
        } else {
            const Vtl15CmtDateTime middle(t > halfPeriod ? t - halfPeriod : 0);
            const double increment = sum - previousSum;
            times.append(qint64(t));
            for (int j = 0; j < models; ++j) {
                const double cost = m_rateModels.at(j)->cost(middle, increment);
                if (std::isnan(cost))
                    priced[j] = false;
                totals[j].add(cost);
                series[j].append(priced.at(j) ? float(totals.at(j).value()) : NAN);
            }
            previousSum = sum;
        }
        previous = t;
        const double progress =
            toRead > 0 ? std::min(100.0, double(t - begin) / toRead * 100.0) : 0.0;
        setProgress(progress);
        if (progressOut)
            *progressOut = progress;
        current = source->seekNext();
    }
    mutablePlotData().setData(times, series);
    return true;
}

} // namespace Vtl15
