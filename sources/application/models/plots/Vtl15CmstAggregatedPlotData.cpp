#include "Vtl15CmstAggregatedPlotData.h"

#include "FloatExtremes.h"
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
// Rows read from the reader at a time.
constexpr int kRunRows = 64;

// Widens low and high to the lowest and highest of count values, NaN passed over, as a walk that
// keeps the earlier of equal values finds them (0 and -0 are equal; the first one stays): the
// first value equal to a new extreme is looked up, so that the sign of a zero is the walk's.
void widenBounds(const float* values, int count, float& low, float& high)
{
    const FloatExtremes<false> extremes(values, count);
    const float lowest = extremes.lowest;
    const float highest = extremes.highest;
    if (lowest < low) {
        int first = 0;
        while (!(values[first] == lowest))
            ++first;
        low = values[first];
    }
    if (highest > high) {
        int first = 0;
        while (!(values[first] == highest))
            ++first;
        high = values[first];
    }
}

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
    // Each series grows by a run at a time just before the run is written, while the bytes it
    // clears are still in the cache.
    for (QVector<float>& values : series)
        values.reserve(room);
    QVector<qint64> times;
    times.reserve(room);

    // The rows are read a run at a time, column by column: every series is then written as one
    // stretch, and the reader decodes a column's values without a call per value.
    std::vector<quint64> runTimes(static_cast<size_t>(kRunRows));
    std::vector<double> runValues(size_t(kRunRows) * size_t(columns));
    // The lowest and highest value of every series (NaN passed over), taken while the values
    // are in hand: the graph's first question is for the bounds of every series over the whole
    // range.
    QVector<float> lowest(columns, INFINITY);
    QVector<float> highest(columns, -INFINITY);
    // Rows [first, last) of the run into the series.
    const auto append = [&](int first, int last) {
        const int rows = last - first;
        if (rows <= 0)
            return;
        for (int i = first; i < last; ++i)
            times.append(qint64(runTimes[size_t(i)]));
        for (int c = 0; c < columns; ++c) {
            QVector<float>& values = series[c];
            const int size = values.size();
            values.resize(size + rows);
            float* out = values.data() + size;
            roundToStepAsFloats(runValues.data() + size_t(c) * kRunRows + size_t(first), rows,
                                kValueScale, out);
            widenBounds(out, rows, lowest[c], highest[c]);
        }
    };
    const auto gapMarker = [&](qint64 at) {
        times.append(at);
        for (QVector<float>& values : series)
            values.append(float(NAN));
    };

    Vtl15CmtDateTime current = m_reader->seekFirstNotBefore(Vtl15CmtDateTime(start));
    quint64 previous = current.nanoseconds();
    bool past = false;
    while (current.isValid() && !past) {
        if (running && !running->load(std::memory_order_relaxed))
            return;
        const int read = m_reader->readRows(current, kRunRows, runTimes.data(), runValues.data(),
                                            kRunRows, columns);
        if (read <= 0)
            break;
        // The rows up to the first whose averaging interval starts after the range, split at
        // the gaps.
        int first = 0;
        int kept = 0;
        for (; kept < read; ++kept) {
            const quint64 t = runTimes[size_t(kept)];
            if (t >= period && t - period > end) {
                past = true;
                break;
            }
            if (period > 0 && t > previous && t - previous > gap) {
                append(first, kept);
                first = kept;
                gapMarker(qint64(t >= period ? t - period : 0));
            }
            previous = t;
        }
        append(first, kept);
        if (kept > 0) {
            const quint64 t = runTimes[size_t(kept - 1)];
            const double done = t > start ? double(t - start) : 0.0;
            // The last rows read may end after the range.
            m_progress.store(toRead > 0 ? std::min(100.0, done / toRead * 100.0) : 0.0,
                             std::memory_order_relaxed);
        }
    }
    m_plotData.setData(times, series, lowest, highest);
}

} // namespace Vtl15
