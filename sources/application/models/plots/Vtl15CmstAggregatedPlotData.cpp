#include "Vtl15CmstAggregatedPlotData.h"

#include "Vtl15IestTableReader.h"
#include "Vtl15NumericUtilities.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Vtl15 {

namespace {

// Values are kept to four decimals.
constexpr double kValueScale = 10000.0;
// A step of more than this many row periods between two rows is a gap.
constexpr double kGapPeriods = 1.5;
// The series reserve one gap marker per this many rows counted, and never more room than
// kMostReserved rows: more are appended as they come.
constexpr qint64 kGapMarkerShare = 64;
constexpr qint64 kMostReserved = qint64(1) << 26;
// Rows gathered before they are handed to the series.
constexpr int kBlockRows = 64;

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
    // The row period is the (nominal, so fixed) averaging period of the first column's rows;
    // without one there is no gap to mark.
    const quint64 period = m_reader->columnNominalSpan(0).nanoseconds();
    const quint64 gap = quint64(kGapPeriods * double(period));
    const quint64 begin = m_range.begin().nanoseconds();
    const quint64 end = m_range.end().nanoseconds();
    const quint64 start = begin < gap ? 0 : begin - gap;
    const double toRead = end > start ? double(end - start) : 0.0;

    // Room for the rows the index counts in the range, the one after it and some gap markers, so
    // that a year of rows is not copied again and again while the series grow.
    const qint64 counted = end >= start
        ? qint64(std::max(
            0, m_reader->rowCountIn(Vtl15CmtDateTimeRange(Vtl15CmtDateTime(start), m_range.end()))))
        : 0;
    const int room = int(std::min<qint64>(counted + counted / kGapMarkerShare + 2, kMostReserved));
    const int columns = int(m_columnCount);
    QVector<QVector<float>> series(columns);
    for (QVector<float>& values : series)
        values.reserve(room);
    QVector<qint64> times;
    times.reserve(room);

    // The rows are gathered row by row into a block and handed to the series a block at a time:
    // appending every value to its own series at once would touch as many series (and their
    // growing ends) per row as there are columns.
    std::vector<float> block(size_t(kBlockRows) * size_t(columns));
    // The values of one row as read, before they are rounded.
    std::vector<double> readValues(static_cast<size_t>(columns));
    // The lowest and highest value of every series (NaN compares false both ways, so gap
    // markers and missing values are passed over), taken while the values are in hand: the
    // graph's first question is for the bounds of every series over the whole range.
    QVector<float> lowest(columns, INFINITY);
    QVector<float> highest(columns, -INFINITY);
    int held = 0;
    const auto flush = [&series, &block, &held, &lowest, &highest, columns] {
        for (int j = 0; j < columns; ++j) {
            QVector<float>& values = series[j];
            const int size = values.size();
            values.resize(size + held);
            float* out = values.data() + size;
            float low = lowest[j];
            float high = highest[j];
            for (int r = 0; r < held; ++r) {
                const float v = block[size_t(r) * size_t(columns) + size_t(j)];
                out[r] = v;
                if (v < low)
                    low = v;
                if (v > high)
                    high = v;
            }
            lowest[j] = low;
            highest[j] = high;
        }
        held = 0;
    };
    const auto nextRow = [&]() -> float* {
        if (held == kBlockRows)
            flush();
        return block.data() + size_t(held++) * size_t(columns);
    };

    Vtl15CmtDateTime current = m_reader->seekFirstNotBefore(Vtl15CmtDateTime(start));
    quint64 previous = current.nanoseconds();
    while (current.isValid()) {
        const quint64 t = current.nanoseconds();
        // The row's averaging interval starts after the range.
        if (t >= period && t - period > end)
            break;
        if (running && !running->load(std::memory_order_relaxed))
            return;
        if (period > 0 && t > previous && t - previous > gap) {
            times.append(qint64(t >= period ? t - period : 0));
            std::fill_n(nextRow(), columns, float(NAN));
        }
        times.append(qint64(t));
        m_reader->rowValues(readValues.data(), columns);
        roundToStepAsFloats(readValues.data(), columns, kValueScale, nextRow());
        previous = t;
        const double done = t > start ? double(t - start) : 0.0;
        // The last rows read may end after the range.
        m_progress.store(toRead > 0 ? std::min(100.0, done / toRead * 100.0) : 0.0,
                         std::memory_order_relaxed);
        current = m_reader->seekNext();
    }
    flush();
    m_plotData.setData(times, series, lowest, highest);
}

} // namespace Vtl15
