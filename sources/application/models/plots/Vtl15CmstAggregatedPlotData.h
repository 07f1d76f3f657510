#pragma once

#include "Vtl15CmgValueTypeWithUnit.h"
#include "Vtl15CmstPlotData.h"
#include "Vtl15CmtDateTimeRange.h"

#include <atomic>
#include <memory>

namespace Vtl15 {

class Vtl15IestTableReader;

// The series of a time plot of recorded aggregates: every row of a table reader within a range
// (from one and a half row periods before it) read into time stamps and one float series per
// column, values rounded to four decimals, a NaN row marking each gap of more than one and a
// half periods. Created on the GUI thread, filled once by calculate() on a worker thread while
// the GUI thread reads progress(), then only read. The reader is shared with the creator and is
// used by calculate() only.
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

    unsigned columnCount() const { return m_columnCount; }
    // Percent of the range read so far; read from any thread.
    double progress() const { return m_progress.load(std::memory_order_relaxed); }
    const Vtl15CmstPlotData& plotData() const { return m_plotData; }
    Vtl15CmtDateTimeRange dateTimeRange() const { return m_range; }

protected:
    Vtl15IestTableReader* reader() const { return m_reader.get(); }
    void setColumnCount(unsigned count) { m_columnCount = count; }
    void setProgress(double percent) { m_progress.store(percent, std::memory_order_relaxed); }
    Vtl15CmstPlotData& mutablePlotData() { return m_plotData; }

private:
    std::atomic<double> m_progress{0};
    std::shared_ptr<Vtl15IestTableReader> m_reader;
    Vtl15CmtDateTimeRange m_range;
    unsigned m_columnCount = 0;
    Vtl15CmstPlotData m_plotData;
};

} // namespace Vtl15
