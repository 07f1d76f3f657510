#include "Vtl15CmstAggregatedPlotData.h"

#include "FloatExtremes.h"
#include "Vtl15CmstRowOverviewFile.h"
#include "Vtl15IestTableReader.h"
#include "Vtl15NumericUtilities.h"

#include <algorithm>
#include <cmath>
#include <limits>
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

void Vtl15CmstAggregatedPlotData::setOverviewFile(
    std::shared_ptr<const Vtl15CmstRowOverviewFile> file)
{
    m_overviewFile = std::move(file);
}

void Vtl15CmstAggregatedPlotData::setTableOverviewFile(
    std::shared_ptr<const Vtl15CmstRowOverviewFile> file)
{
    m_tableOverviewFile = std::move(file);
}

int Vtl15CmstAggregatedPlotData::seriesOf(unsigned column) const
{
    return column < unsigned(m_series.size()) ? m_series[int(column)] : int(column);
}

bool Vtl15CmstAggregatedPlotData::takeTableOverview(qint64 period)
{
    QList<QByteArray> names;
    std::optional<Vtl15CmstRowOverview> table = m_tableOverviewFile->load(&names);
    if (!table || table->period() != period || names.size() != table->seriesCount())
        return false;
    // The plot reads the rows from one and a half periods before its range to the last one
    // whose interval begins in it: the table's rows, every row of the archive, must all lie
    // there, so that the plot's rows are the table's.
    const quint64 gap = quint64(kGapPeriods * double(period));
    const quint64 begin = m_range.begin().nanoseconds();
    const quint64 start = begin < gap ? 0 : begin - gap;
    if (table->firstTime() < 0 || quint64(table->firstTime()) < start
        || quint64(table->lastTime()) > m_range.end().nanoseconds())
        return false;
    QVector<int> series;
    for (unsigned c = 0; c < m_columnCount; ++c) {
        const int at =
            names.indexOf(Vtl15CmstRowOverviewFile::columnKey(m_reader->columnValueType(int(c))));
        if (at < 0)
            return false;
        series.append(at);
    }
    m_overview = std::move(*table);
    m_series = std::move(series);
    m_levelFile = m_tableOverviewFile;
    return true;
}

qint64 Vtl15CmstAggregatedPlotData::rowCount() const
{
    return m_overview.isEmpty() ? qint64(m_plotData.times().size()) : m_overview.rowCount();
}

void Vtl15CmstAggregatedPlotData::calculate(const std::atomic<bool>* running)
{
    if (!m_reader || m_columnCount == 0)
        return;
    const qint64 period = qint64(m_reader->columnNominalSpan(0).nanoseconds());
    if (m_overviewFile && period > 0) {
        // A kept overview of these rows is all the first screen needs; one that does not fit
        // the plot is built again.
        std::optional<Vtl15CmstRowOverview> kept = m_overviewFile->load();
        if (kept && kept->period() == period && kept->seriesCount() == int(m_columnCount)) {
            m_overview = std::move(*kept);
            m_levelFile = m_overviewFile;
            m_progress.store(100.0, std::memory_order_relaxed);
            return;
        }
        // The overview the import made of the whole table serves a plot of every row.
        if (m_tableOverviewFile && takeTableOverview(period)) {
            m_progress.store(100.0, std::memory_order_relaxed);
            return;
        }
    }
    const std::optional<Rows> rows =
        readRows(m_range.begin().nanoseconds(), m_range.end().nanoseconds(), running, true);
    if (!rows)
        return;
    m_plotData.setData(rows->times, rows->series, rows->lowest, rows->highest);
    if (m_overviewFile && period > 0 && !rows->times.isEmpty()) {
        m_overview = Vtl15CmstRowOverview::fromRows(period, rows->times, rows->series);
        m_levelFile = m_overviewFile;
        m_heldSpan =
            std::make_pair(std::numeric_limits<qint64>::min(), std::numeric_limits<qint64>::max());
        m_overviewFile->store(m_overview);
    }
}

template <typename RowsOfRun, typename Gap>
bool Vtl15CmstAggregatedPlotData::walkRows(quint64 begin, quint64 end,
                                           const std::atomic<bool>* running, bool reportProgress,
                                           RowsOfRun&& rows, Gap&& gap) const
{
    // The row period is the (nominal, so fixed) averaging period of the first column's rows;
    // without one there is no gap to mark.
    const quint64 period = m_reader->columnNominalSpan(0).nanoseconds();
    const quint64 gapSpan = quint64(kGapPeriods * double(period));
    const quint64 start = begin < gapSpan ? 0 : begin - gapSpan;
    const double toRead = end > start ? double(end - start) : 0.0;
    const int columns = int(m_columnCount);

    // The rows are read a run at a time, column by column: every series is then written as one
    // stretch, and the reader decodes a column's values without a call per value.
    std::vector<quint64> runTimes(static_cast<size_t>(kRunRows));
    std::vector<double> runValues(size_t(kRunRows) * size_t(columns));

    Vtl15CmtDateTime current = m_reader->seekFirstNotBefore(Vtl15CmtDateTime(start));
    quint64 previous = current.nanoseconds();
    bool past = false;
    while (current.isValid() && !past) {
        if (running && !running->load(std::memory_order_relaxed))
            return false;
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
            if (period > 0 && t > previous && t - previous > gapSpan) {
                rows(runTimes.data(), runValues.data(), first, kept);
                first = kept;
                gap(qint64(t >= period ? t - period : 0));
            }
            previous = t;
        }
        rows(runTimes.data(), runValues.data(), first, kept);
        if (kept > 0 && reportProgress) {
            const quint64 t = runTimes[size_t(kept - 1)];
            const double done = t > start ? double(t - start) : 0.0;
            // The last rows read may end after the range.
            m_progress.store(toRead > 0 ? std::min(100.0, done / toRead * 100.0) : 0.0,
                             std::memory_order_relaxed);
        }
    }
    return true;
}

std::optional<Vtl15CmstAggregatedPlotData::Rows>
Vtl15CmstAggregatedPlotData::readRows(quint64 begin, quint64 end, const std::atomic<bool>* running,
                                      bool reportProgress) const
{
    const quint64 period = m_reader->columnNominalSpan(0).nanoseconds();
    const quint64 gap = quint64(kGapPeriods * double(period));
    const quint64 start = begin < gap ? 0 : begin - gap;

    // Room for the rows the index counts in the range, the one after it and some gap markers, so
    // that a year of rows is not copied again and again while the series grow.
    const qint64 counted = end >= start
        ? qint64(std::max(0,
                          m_reader->rowCountIn(Vtl15CmtDateTimeRange(Vtl15CmtDateTime(start),
                                                                     Vtl15CmtDateTime(end)))))
        : 0;
    const int room = int(std::min<qint64>(counted + counted / kGapMarkerShare + 2, kMostReserved));
    const int columns = int(m_columnCount);
    Rows rows;
    QVector<QVector<float>>& series = rows.series;
    series.resize(columns);
    // Each series grows by a run at a time just before the run is written, while the bytes it
    // clears are still in the cache.
    for (QVector<float>& values : series)
        values.reserve(room);
    QVector<qint64>& times = rows.times;
    times.reserve(room);

    // The lowest and highest value of every series (NaN passed over), taken while the values
    // are in hand: the graph's first question is for the bounds of every series over the whole
    // range.
    QVector<float>& lowest = rows.lowest;
    QVector<float>& highest = rows.highest;
    lowest.fill(INFINITY, columns);
    highest.fill(-INFINITY, columns);
    // Rows [first, last) of the run into the series.
    const auto append = [&](const quint64* runTimes, const double* runValues, int first, int last) {
        const int count = last - first;
        if (count <= 0)
            return;
        for (int i = first; i < last; ++i)
            times.append(qint64(runTimes[i]));
        for (int c = 0; c < columns; ++c) {
            QVector<float>& values = series[c];
            const int size = values.size();
            values.resize(size + count);
            float* out = values.data() + size;
            roundToStepAsFloats(runValues + size_t(c) * kRunRows + size_t(first), count,
                                kValueScale, out);
            widenBounds(out, count, lowest[c], highest[c]);
        }
    };
    const auto gapMarker = [&](qint64 at) {
        times.append(at);
        for (QVector<float>& values : series)
            values.append(float(NAN));
    };
    if (!walkRows(begin, end, running, reportProgress, append, gapMarker))
        return std::nullopt;
    m_rowsLoaded += quint64(times.size());
    return rows;
}

std::optional<Vtl15CmstRowOverview>
Vtl15CmstAggregatedPlotData::overviewOfRows(const std::atomic<bool>* running,
                                            QVector<qint64>* times) const
{
    if (!m_reader || m_columnCount == 0)
        return Vtl15CmstRowOverview();
    const int columns = int(m_columnCount);
    Vtl15CmstRowOverview::Builder builder(qint64(m_reader->columnNominalSpan(0).nanoseconds()),
                                          columns);
    // A run's rows rounded as the series keep them, column after column.
    std::vector<float> rounded(size_t(kRunRows) * size_t(columns));
    std::vector<qint64> runStamps(static_cast<size_t>(kRunRows));
    const auto take = [&](const quint64* runTimes, const double* runValues, int first, int last) {
        const int count = last - first;
        if (count <= 0)
            return;
        for (int i = 0; i < count; ++i) {
            runStamps[size_t(i)] = qint64(runTimes[first + i]);
            if (times)
                times->append(runStamps[size_t(i)]);
        }
        for (int c = 0; c < columns; ++c)
            roundToStepAsFloats(runValues + size_t(c) * kRunRows + size_t(first), count,
                                kValueScale, rounded.data() + size_t(c) * kRunRows);
        builder.addRows(runStamps.data(), count, rounded.data(), kRunRows);
    };
    const auto gapRow = [&](qint64 at) {
        if (times)
            times->append(at);
        builder.addEmptyRow(at);
    };
    if (!walkRows(m_range.begin().nanoseconds(), m_range.end().nanoseconds(), running, false, take,
                  gapRow))
        return std::nullopt;
    return builder.finish();
}

Vtl15CmstAggregatedPlotData::RowsOverview::RowsOverview(qint64 period, int columns)
    : m_period(period)
    , m_gapSpan(quint64(kGapPeriods * double(quint64(std::max<qint64>(0, period)))))
    , m_columns(std::max(0, columns))
    , m_builder(period, std::max(0, columns))
{
}

void Vtl15CmstAggregatedPlotData::RowsOverview::addRows(const quint64* times, const double* values,
                                                        int count, qint64 stride)
{
    // The rows between two gaps are taken as one stretch, as walkRows hands them over.
    const quint64 period = quint64(std::max<qint64>(0, m_period));
    const auto take = [&](int first, int last) {
        const int rows = last - first;
        if (rows <= 0)
            return;
        m_stamps.resize(size_t(rows));
        m_rounded.resize(size_t(rows) * size_t(m_columns));
        for (int i = 0; i < rows; ++i)
            m_stamps[size_t(i)] = qint64(times[first + i]);
        for (int c = 0; c < m_columns; ++c)
            roundToStepAsFloats(values + qint64(c) * stride + first, rows, kValueScale,
                                m_rounded.data() + size_t(c) * size_t(rows));
        m_builder.addRows(m_stamps.data(), rows, m_rounded.data(), rows);
    };
    int first = 0;
    for (int i = 0; i < count; ++i) {
        const quint64 t = times[i];
        if (!m_started) {
            m_started = true;
            m_previous = t;
        }
        if (period > 0 && t > m_previous && t - m_previous > m_gapSpan) {
            take(first, i);
            first = i;
            m_builder.addEmptyRow(qint64(t >= period ? t - period : 0));
        }
        m_previous = t;
    }
    take(first, count);
}

Vtl15CmstRowOverview Vtl15CmstAggregatedPlotData::RowsOverview::finish()
{
    return m_builder.finish();
}

Vtl15CmstRowOverview
Vtl15CmstAggregatedPlotData::RowsOverview::finishJoined(const std::vector<RowsOverview*>& walks)
{
    std::vector<Vtl15CmstRowOverview::Builder*> builders;
    builders.reserve(walks.size());
    for (RowsOverview* walk : walks) {
        if (!walk)
            return Vtl15CmstRowOverview();
        builders.push_back(&walk->m_builder);
    }
    return Vtl15CmstRowOverview::Builder::finishJoined(builders);
}

void Vtl15CmstAggregatedPlotData::holdRows(qint64 from, qint64 to) const
{
    if (m_heldSpan && m_heldSpan->first <= from && to <= m_heldSpan->second)
        return;
    const quint64 begin = quint64(std::max<qint64>(0, from));
    const quint64 end = quint64(std::max<qint64>(0, to));
    const std::optional<Rows> rows = readRows(begin, end, nullptr, false);
    m_heldSpan = std::make_pair(from, to);
    m_heldNone = !rows || rows->times.isEmpty();
    if (!m_heldNone)
        m_plotData.setData(rows->times, rows->series, rows->lowest, rows->highest);
}

void Vtl15CmstAggregatedPlotData::rebuildOverview() const
{
    holdRows(qint64(m_range.begin().nanoseconds()), qint64(m_range.end().nanoseconds()));
    if (m_heldNone)
        return;
    m_overview = Vtl15CmstRowOverview::fromRows(m_plotData.period(), m_plotData.times(),
                                                m_plotData.series());
    m_series.clear();
    m_levelFile = m_overviewFile;
    if (m_overviewFile)
        m_overviewFile->store(m_overview);
}

std::optional<int> Vtl15CmstAggregatedPlotData::overviewLevel(unsigned column, qint64 from,
                                                              qint64 to, unsigned pixelCount) const
{
    if (m_overview.isEmpty() || column >= m_columnCount || to < from || pixelCount <= 1)
        return std::nullopt;
    const qint64 bucket = qint64(double(to - from) / double(pixelCount));
    const std::optional<int> level = m_overview.levelFor(bucket);
    if (!level)
        return std::nullopt;
    // A level the file no longer gives (it was damaged or replaced) is never guessed: the
    // overview is made again from the rows.
    if (!m_overview.hasLevel(*level)
        && !(m_levelFile && m_levelFile->loadLevel(m_overview, *level)))
        rebuildOverview();
    if (!m_overview.hasLevel(*level))
        return std::nullopt;
    return level;
}

QVector<Vtl15SmgrBoundedDot> Vtl15CmstAggregatedPlotData::samples(unsigned column, qint64 from,
                                                                  qint64 to,
                                                                  unsigned pixelCount) const
{
    if (m_overview.isEmpty() || column >= m_columnCount || to < from)
        return m_plotData.sampleRange(column, from, to, pixelCount, m_columnCount);
    const qint64 rangeBegin = qint64(m_range.begin().nanoseconds());
    const qint64 rangeEnd = qint64(m_range.end().nanoseconds());
    if (pixelCount == 1 && from <= rangeBegin && to >= rangeEnd)
        return {m_overview.bounds(seriesOf(column))};
    if (const std::optional<int> level = overviewLevel(column, from, to, pixelCount))
        return m_overview.samples(*level, seriesOf(column), from, to);
    holdRows(from, to);
    if (m_heldNone)
        return {};
    return m_plotData.sampleRange(column, from, to, pixelCount, m_columnCount);
}

std::optional<Vtl15CmstRowOverview::Line>
Vtl15CmstAggregatedPlotData::overviewLine(unsigned column, qint64 from, qint64 to,
                                          unsigned pixelCount) const
{
    if (const std::optional<int> level = overviewLevel(column, from, to, pixelCount))
        return m_overview.line(*level, seriesOf(column), from, to);
    return std::nullopt;
}

} // namespace Vtl15
