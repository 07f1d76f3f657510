#pragma once

#include "Vtl15CmaAggregatedDataSummarizeCointainer.h"
#include "Vtl15CmtDateTime.h"
#include "Vtl15CmtDateTimeRange.h"

#include <QtCore/QDate>
#include <QtCore/QMap>

#include <memory>

namespace Vtl15 {

class Vtl15IestTableReader;

// The daily minimum and maximum of every column of an aggregated-data table reader, computed
// once on first use and shared by the three summary forms and the view that made them. The days
// are those of the row times plus the time shift. The reader must not change afterwards; reading
// moves its cursor. GUI thread.
class Vtl15CmaAggregatedDataSummarizeCalculated
{
public:
    static constexpr int kMaximum = 0;
    static constexpr int kMinimum = 1;

    Vtl15CmaAggregatedDataSummarizeCalculated(std::shared_ptr<Vtl15IestTableReader> reader,
                                              qint64 timeShift, int timeShiftMode);
    virtual ~Vtl15CmaAggregatedDataSummarizeCalculated();

    // The number of days shown: the days of all rows when asked before the values, else the days
    // where at least one column had a number. Whichever is built first stays.
    virtual int dayCount();
    // First and last row time without the time shift; both invalid without rows.
    virtual Vtl15CmtDateTimeRange dateTimeRange();

    // The day of a day number; invalid outside them.
    QDate dayAt(int dayNumber);
    // The statistic (kMaximum, kMinimum) of a reader column on a day; NaN when none.
    double value(int dayNumber, int column, int statistic);
    // True when any value of the reader is a number (false for a reader of a single column).
    bool hasData();

    const std::shared_ptr<Vtl15IestTableReader>& reader() const { return m_reader; }
    qint64 timeShift() const { return m_timeShift; }
    int timeShiftMode() const { return m_timeShiftMode; }

private:
    QDate dayOf(Vtl15CmtDateTime t) const;
    void calculate();
    void indexRowDays();
    void indexValueDays();

    QMap<int, Vtl15CmaAggregatedDataSummarizeCointainer> m_containers;
    QMap<int, QDate> m_dayIndex;
    std::shared_ptr<Vtl15IestTableReader> m_reader;
    qint64 m_timeShift = 0;
    int m_timeShiftMode = 0;
    bool m_calculated = false;
    bool m_indexed = false;
};

} // namespace Vtl15
