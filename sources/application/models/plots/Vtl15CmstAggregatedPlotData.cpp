#include "Vtl15CmstAggregatedPlotData.h"

#include "Vtl15IestTableReader.h"
#include "Vtl15NumericUtilities.h"

#include <algorithm>
#include <cmath>

namespace Vtl15 {

namespace {

// Values are kept to four decimals.
constexpr double kValueScale = 10000.0;
// A step of more than this many row periods between two rows is a gap.
constexpr double kGapPeriods = 1.5;

} // namespace

Vtl15CmstAggregatedPlotData::Vtl15CmstAggregatedPlotData(
    std::shared_ptr<Vtl15IestTableReader> reader, const Vtl15CmtDateTimeRange& range)
    : m_reader(std::move(reader))
    , m_range(range)
    , m_columnCount(m_reader ? unsigned(std::max(0, m_reader->columnCount())) : 0)
    , m_plotData(
          m_reader && m_columnCount > 0 ? qint64(m_reader->columnNominalSpan(0).nanoseconds()) : 0)
{
}

Vtl15CmstAggregatedPlotData::~Vtl15CmstAggregatedPlotData() = default;

Vtl15CmgValueTypeWithUnit Vtl15CmstAggregatedPlotData::columnValueType(unsigned column) const
{
    if (!m_reader || column >= m_columnCount)
        return Vtl15CmgValueTypeWithUnit();
    return m_reader->columnValueType(int(column));
}

qint64 Vtl15CmstAggregatedPlotData::columnPeriod(unsigned column) const
{
    if (!m_reader || column >= m_columnCount)
        return 0;
    return qint64(m_reader->columnNominalSpan(int(column)).nanoseconds());
}

void Vtl15CmstAggregatedPlotData::calculate(const std::atomic<bool>* running)
{
    if (!m_reader || m_columnCount == 0)
        return;
    QVector<QVector<float>> series(static_cast<int>(m_columnCount));
    QVector<qint64> times;

    // The row period is the averaging period of the first column's rows; without one there is
    // no gap to mark.
    const quint64 period = m_reader->columnNominalSpan(0).nanoseconds();
    const quint64 gap = quint64(kGapPeriods * double(period));
    const quint64 begin = m_range.begin().nanoseconds();
    const quint64 end = m_range.end().nanoseconds();
    const quint64 start = begin < gap ? 0 : begin - gap;
    const double toRead = end > start ? double(end - start) : 0.0;

    Vtl15CmtDateTime current = m_reader->seekFirstNotBefore(Vtl15CmtDateTime(start));
    quint64 previous = current.nanoseconds();
    while (current.isValid()) {
        const quint64 t = current.nanoseconds();
        // The row's averaging interval starts after the range.
        const quint64 averaging = m_reader->columnNominalSpan(0).nanoseconds();
        if (t >= averaging && t - averaging > end)
            break;
        if (running && !running->load(std::memory_order_relaxed))
            return;
        if (period > 0 && t > previous && t - previous > gap) {
            times.append(qint64(t >= period ? t - period : 0));
            for (QVector<float>& values : series)
                values.append(NAN);
        }
        times.append(qint64(t));
        for (unsigned j = 0; j < m_columnCount; ++j)
            series[int(j)].append(float(roundToStep(m_reader->value(int(j)), kValueScale)));
        previous = t;
        const double done = t > start ? double(t - start) : 0.0;
        // The last rows read may end after the range.
        m_progress.store(toRead > 0 ? std::min(100.0, done / toRead * 100.0) : 0.0,
                         std::memory_order_relaxed);
        current = m_reader->seekNext();
    }
    m_plotData.setData(times, series);
}

} // namespace Vtl15
