#pragma once

#include "Vtl15CmgValueTypeWithUnit.h"
#include "Vtl15CmstPlotData.h"
#include "Vtl15CmstRowOverview.h"
#include "Vtl15CmtDateTimeRange.h"

#include <atomic>
#include <memory>
#include <optional>
#include <vector>

namespace Vtl15 {

class Vtl15IestTableReader;
class Vtl15CmstRowOverviewFile;

// The series of a time plot of recorded aggregates: every row of a table reader within a range
// (from one and a half row periods before it) read into time stamps and one float series per
// column, values rounded to four decimals, a NaN row marking each gap of more than one and a
// half periods. Created on the GUI thread, filled once by calculate() on a worker thread while
// the GUI thread reads progress(), then only read. The reader is shared with the creator.
//
// With an overview file, calculate() reads the overview kept for the rows instead of the rows
// (or, without a sound one, reads the rows and keeps their overview); samples() then answers
// the whole range's bounds and every request coarser than the rows from the overview, and reads
// the rows of a finer request from the reader when it asks for them: samples() is then called
// on one thread only (the GUI thread), after calculate().
class Vtl15CmstAggregatedPlotData
{
public:
    Vtl15CmstAggregatedPlotData(std::shared_ptr<Vtl15IestTableReader> reader,
                                const Vtl15CmtDateTimeRange& range);
    virtual ~Vtl15CmstAggregatedPlotData();

    Vtl15CmstAggregatedPlotData(const Vtl15CmstAggregatedPlotData&) = delete;
    Vtl15CmstAggregatedPlotData& operator=(const Vtl15CmstAggregatedPlotData&) = delete;

    // Reads the rows while running is true (checked before every run of 64 rows it reads; null:
    // never cancelled). When it turns false the rows read so far are dropped and the plot data
    // keeps what it held.
    virtual void calculate(const std::atomic<bool>* running);
    // The reader's value type of the column; a default one for a column not below columnCount().
    virtual Vtl15CmgValueTypeWithUnit columnValueType(unsigned column) const;
    // The averaging period of the column in nanoseconds; 0 for a column not below columnCount().
    virtual qint64 columnPeriod(unsigned column) const;

    // Where the overview of the rows is kept; set before calculate(). Null: none is kept, and
    // the rows are always read.
    void setOverviewFile(std::shared_ptr<const Vtl15CmstRowOverviewFile> file);
    // Where the overview of every row of the whole table the reader's columns are taken from is
    // kept, with its series' names (made after an import, Vtl15CmstRowOverviewFile::tableKey);
    // set before calculate(). Where no overview of the plot's own is kept, the plot reads every
    // row of the table and its columns are among the table's series, calculate() takes the
    // plot's series from that overview instead of reading the rows.
    void setTableOverviewFile(std::shared_ptr<const Vtl15CmstRowOverviewFile> file);
    // The samples of a column between from and to reduced to pixelCount columns, as the plot
    // data's sampleRange answers them from the rows, or from the overview where it has one: the
    // bounds of the whole range, and per group of the coarsest level not longer than a pixel
    // column one sample from the group's lowest to its highest value.
    QVector<Vtl15SmgrBoundedDot> samples(unsigned column, qint64 from, qint64 to,
                                         unsigned pixelCount) const;
    // What samples() gives of the same arguments where it answers them from the overview's
    // groups, read in place; none where it answers them otherwise (the bounds of the whole
    // range, the rows, or no overview).
    std::optional<Vtl15CmstRowOverview::Line> overviewLine(unsigned column, qint64 from, qint64 to,
                                                           unsigned pixelCount) const;
    // The overview of every row of the range: what Vtl15CmstRowOverview::fromRows gives of the
    // rows calculate() reads without an overview file, made as they are read, without keeping
    // their series; times, where given, gets the rows' time stamps (with those of the NaN rows
    // of the gaps). Keeps nothing of it. None when running turned false (checked as calculate()
    // checks it).
    std::optional<Vtl15CmstRowOverview> overviewOfRows(const std::atomic<bool>* running,
                                                       QVector<qint64>* times = nullptr) const;

    // The overview overviewOfRows gives of a table's rows, made from rows handed over a run at a
    // time as a reader's readRows gives them, from the table's first row on, instead of read
    // from a reader: each value rounded as the series keep it, and a NaN row where two rows lie
    // more than one and a half periods apart. One thread at a time.
    class RowsOverview
    {
    public:
        // period: the nominal span of the rows in nanoseconds.
        RowsOverview(qint64 period, int columns);
        // count rows after those handed over before: their times (ascending), and column c's
        // values at values + c * stride.
        void addRows(const quint64* times, const double* values, int count, qint64 stride);
        // The overview of every row handed over; spent.
        Vtl15CmstRowOverview finish();
        // The overview of the rows every walk was handed (the same rows, some of the columns
        // each), the walks' columns one after the other, made without an overview of each
        // (Vtl15CmstRowOverview::Builder::finishJoined); every walk is spent.
        static Vtl15CmstRowOverview finishJoined(const std::vector<RowsOverview*>& walks);

    private:
        qint64 m_period = 0;
        quint64 m_gapSpan = 0;
        int m_columns = 0;
        bool m_started = false;
        quint64 m_previous = 0;
        std::vector<float> m_rounded;
        std::vector<qint64> m_stamps;
        Vtl15CmstRowOverview::Builder m_builder;
    };
    // The overview calculate() read or built; empty without an overview file. Taken from the
    // table's, its series are the table's: seriesOf() tells a column's.
    const Vtl15CmstRowOverview& overview() const { return m_overview; }
    // The series of overview() that holds the column.
    int seriesOf(unsigned column) const;
    // The rows of the plot: the overview's count, or the rows read.
    qint64 rowCount() const;
    // The rows read from the reader for requests finer than the overview, over all columns.
    quint64 rowsLoaded() const { return m_rowsLoaded; }

    unsigned columnCount() const { return m_columnCount; }
    // Percent of the range read so far; read from any thread.
    double progress() const { return m_progress.load(std::memory_order_relaxed); }
    // The rows read: all of the range without an overview; with one, those samples() read last.
    const Vtl15CmstPlotData& plotData() const { return m_plotData; }
    Vtl15CmtDateTimeRange dateTimeRange() const { return m_range; }

protected:
    Vtl15IestTableReader* reader() const { return m_reader.get(); }
    void setColumnCount(unsigned count) { m_columnCount = count; }
    void setProgress(double percent) { m_progress.store(percent, std::memory_order_relaxed); }
    Vtl15CmstPlotData& mutablePlotData() { return m_plotData; }

private:
    // The rows read over [from, to] (from one and a half periods before from, to the first row
    // whose interval starts after to), with every column's bounds; none when running turned
    // false. Progress is written when asked.
    struct Rows
    {
        QVector<qint64> times;
        QVector<QVector<float>> series;
        QVector<float> lowest;
        QVector<float> highest;
    };
    std::optional<Rows> readRows(quint64 from, quint64 to, const std::atomic<bool>* running,
                                 bool reportProgress) const;
    // The walk of readRows over [from, to]: rows(runTimes, runValues, first, last) gets rows
    // [first, last) of a run read (column c's values from runValues + c * kRunRows), gap(at)
    // each NaN row; false when running turned false.
    template <typename RowsOfRun, typename Gap>
    bool walkRows(quint64 from, quint64 to, const std::atomic<bool>* running, bool reportProgress,
                  RowsOfRun&& rows, Gap&& gap) const;
    // The overview's level samples() answers the request from, loaded; none where it answers
    // it otherwise.
    std::optional<int> overviewLevel(unsigned column, qint64 from, qint64 to,
                                     unsigned pixelCount) const;
    // Makes the rows held cover [from, to], reading them when they do not.
    void holdRows(qint64 from, qint64 to) const;
    // Reads every row of the range again and keeps their overview in place of the one held.
    void rebuildOverview() const;
    // Takes the table's overview where it holds every row of the plot and every column's series.
    bool takeTableOverview(qint64 period);

    mutable std::atomic<double> m_progress{0};
    std::shared_ptr<Vtl15IestTableReader> m_reader;
    Vtl15CmtDateTimeRange m_range;
    unsigned m_columnCount = 0;
    std::shared_ptr<const Vtl15CmstRowOverviewFile> m_overviewFile;
    std::shared_ptr<const Vtl15CmstRowOverviewFile> m_tableOverviewFile;
    // The file the overview held was read from, whose levels samples() loads.
    mutable std::shared_ptr<const Vtl15CmstRowOverviewFile> m_levelFile;
    // Per column the series of the overview held; empty where they are the columns themselves.
    mutable QVector<int> m_series;
    // Its levels are loaded by samples() as they are drawn.
    mutable Vtl15CmstRowOverview m_overview;
    // The rows held, and the span they were read for; read again by samples() on its thread.
    mutable Vtl15CmstPlotData m_plotData;
    mutable std::optional<std::pair<qint64, qint64>> m_heldSpan;
    // No row lies in the span held.
    mutable bool m_heldNone = false;
    mutable quint64 m_rowsLoaded = 0;
};

} // namespace Vtl15
