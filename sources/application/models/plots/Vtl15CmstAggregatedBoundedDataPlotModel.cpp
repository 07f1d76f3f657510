/*
 * Answers a graph's requests for one column from the shared plot data, with two remembered answers
 * in front of it. data() tries the matching entry first and calls samples() only when from, to or
 * the pixel count differ. The entries change without a lock, so data() must stay on one thread.
 */
#include "Vtl15CmstAggregatedBoundedDataPlotModel.h"

#include "Vtl15CmstAggregatedPlotData.h"

namespace Vtl15 {

Vtl15CmstAggregatedBoundedDataPlotModel::Vtl15CmstAggregatedBoundedDataPlotModel(
    std::shared_ptr<const Vtl15CmstAggregatedPlotData> plotData, const Vtl15CmtDateTimeRange& range,
    int column, QObject* parent)
    : Vtl15ImstBoundedDataPlotModel(parent)
    , m_plotData(std::move(plotData))
    , m_column(column)
    , m_range(range)
{
}

Vtl15CmgValueTypeWithUnit Vtl15CmstAggregatedBoundedDataPlotModel::valueType() const
{
    // unsigned(-1) would be 4294967295, so a negative column is turned away before the cast.
    if (!m_plotData || m_column < 0)
        return Vtl15CmgValueTypeWithUnit();
    return m_plotData->columnValueType(unsigned(m_column));
}

QPair<qint64, qint64> Vtl15CmstAggregatedBoundedDataPlotModel::horizontalRange() const
{
    return {qint64(m_range.begin().nanoseconds()), qint64(m_range.end().nanoseconds())};
}

qint64 Vtl15CmstAggregatedBoundedDataPlotModel::resolution() const
{
    if (!m_plotData || m_column < 0)
        return 0;
    return m_plotData->columnPeriod(unsigned(m_column));
}

QVector<Vtl15SmgrBoundedDot> Vtl15CmstAggregatedBoundedDataPlotModel::data(qint64 from, qint64 to,
                                                                           unsigned pixelCount)
{
    Cached& cached = pixelCount == 1 ? m_bounds : m_drawn;
    // No entry is ever cleared: column and plot data stay the same for the model's life, so the
    // arguments alone identify an answer.
    if (cached.valid && from == cached.from && to == cached.to && pixelCount == cached.pixels)
        return cached.samples;
    cached.from = from;
    cached.to = to;
    cached.pixels = pixelCount;
    cached.valid = true;
    cached.samples = !m_plotData || m_column < 0
        ? QVector<Vtl15SmgrBoundedDot>()
        : m_plotData->samples(unsigned(m_column), from, to, pixelCount);
    return cached.samples;
}

std::optional<Vtl15CmstRowOverview::Line>
Vtl15CmstAggregatedBoundedDataPlotModel::overviewLine(qint64 from, qint64 to, unsigned pixelCount)
{
    // Requests of one pixel or finer than the overview's levels also give none; data() still
    // answers those.
    if (!m_plotData || m_column < 0)
        return std::nullopt;
    return m_plotData->overviewLine(unsigned(m_column), from, to, pixelCount);
}

} // namespace Vtl15
