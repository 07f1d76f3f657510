/*
 * Reduces the rows of a table reader to a minimum and a maximum per column and day, and numbers
 * the days from 0 in date order. The first request for a value runs one pass over the reader that
 * feeds both containers; later requests are answered from them. The day index is built separately
 * and only once, by whichever of dayCount(), dayAt() or value() comes first, and it gives the day
 * numbers their meaning from then on.
 */
#include "Vtl15CmaAggregatedDataSummarizeCalculated.h"

#include "Vtl15IestTableReader.h"

#include <QtCore/QSet>

#include <algorithm>
#include <cmath>
#include <limits>

namespace Vtl15 {

namespace {

constexpr qint64 kNanosecondsPerDay = 86400ll * 1000 * 1000 * 1000;

double noValue()
{
    return std::numeric_limits<double>::quiet_NaN();
}

} // namespace

Vtl15CmaAggregatedDataSummarizeCalculated::Vtl15CmaAggregatedDataSummarizeCalculated(
    std::shared_ptr<Vtl15IestTableReader> reader, qint64 timeShift, int timeShiftMode)
    : m_reader(std::move(reader))
    , m_timeShift(timeShift)
    , m_timeShiftMode(timeShiftMode)
{
    m_containers.insert(kMaximum, Vtl15CmaAggregatedDataSummarizeCointainer::maximum());
    m_containers.insert(kMinimum, Vtl15CmaAggregatedDataSummarizeCointainer::minimum());
}

Vtl15CmaAggregatedDataSummarizeCalculated::~Vtl15CmaAggregatedDataSummarizeCalculated() = default;

QDate Vtl15CmaAggregatedDataSummarizeCalculated::dayOf(Vtl15CmtDateTime t) const
{
    const qint64 shifted = qint64(t.nanoseconds()) + m_timeShift;
    // Floor division, so that a shift before 1970 still lands on the day before.
    qint64 days = shifted / kNanosecondsPerDay;
    // C++ division rounds towards zero: -1 ns gives day 0 with remainder -1, so the correction
    // makes it day -1, 31 December 1969.
    if (shifted % kNanosecondsPerDay < 0)
        --days;
    return QDate(1970, 1, 1).addDays(days);
}

void Vtl15CmaAggregatedDataSummarizeCalculated::indexRowDays()
{
    // Set even without a reader, so that an empty index also counts as built and is not replaced
    // later.
    m_indexed = true;
    m_dayIndex.clear();
    if (!m_reader)
        return;
    QSet<QDate> days;
    const int rows = m_reader->rowCount();
    for (int i = 0; i < rows; ++i)
        days.insert(dayOf(m_reader->seekToIndex(i)));
    // The set has dropped repeated days but has no order. Sorting makes day number 0 the earliest
    // day even if the rows are not in time order.
    QList<QDate> sorted = days.values();
    std::sort(sorted.begin(), sorted.end());
    for (const QDate& day : sorted)
        m_dayIndex.insert(m_dayIndex.size(), day);
}

void Vtl15CmaAggregatedDataSummarizeCalculated::indexValueDays()
{
    m_indexed = true;
    m_dayIndex.clear();
    QMap<QDate, bool> days;
    const auto maximum = m_containers.constFind(kMaximum);
    if (maximum == m_containers.constEnd())
        return;
    // The maximum container is enough: both containers receive the same numbers and skip the same
    // NaNs, so they hold the same days. The map serves as a sorted set of dates.
    for (const QMap<QDate, double>& column : maximum.value().values()) {
        for (auto it = column.cbegin(); it != column.cend(); ++it)
            days.insert(it.key(), true);
    }
    for (auto it = days.cbegin(); it != days.cend(); ++it)
        m_dayIndex.insert(m_dayIndex.size(), it.key());
}

void Vtl15CmaAggregatedDataSummarizeCalculated::calculate()
{
    for (Vtl15CmaAggregatedDataSummarizeCointainer& container : m_containers)
        container.clear();
    if (m_reader) {
        const int rows = m_reader->rowCount();
        const int columns = m_reader->columnCount();
        for (int i = 0; i < rows; ++i) {
            // seekToIndex() both gives the row time and moves the cursor that value(j) reads from,
            // so it must come before the column loop.
            const QDate day = dayOf(m_reader->seekToIndex(i));
            for (int j = 0; j < columns; ++j) {
                const double v = m_reader->value(j);
                for (Vtl15CmaAggregatedDataSummarizeCointainer& container : m_containers)
                    container.add(j, day, v);
            }
        }
    }
    m_calculated = true;
    // An index built earlier from the rows is kept, so day numbers already handed out stay valid;
    // days without any number then simply give NaN.
    if (!m_indexed)
        indexValueDays();
}

int Vtl15CmaAggregatedDataSummarizeCalculated::dayCount()
{
    if (!m_indexed)
        indexRowDays();
    return m_dayIndex.size();
}

QDate Vtl15CmaAggregatedDataSummarizeCalculated::dayAt(int dayNumber)
{
    if (!m_indexed)
        indexRowDays();
    return m_dayIndex.value(dayNumber);
}

double Vtl15CmaAggregatedDataSummarizeCalculated::value(int dayNumber, int column, int statistic)
{
    // This must run before the dayCount() call below. On a fresh object calculate() indexes the
    // days with values, whereas dayCount() would index the days of all rows.
    if (!m_calculated)
        calculate();
    const auto container = m_containers.constFind(statistic);
    if (container == m_containers.constEnd() || dayNumber < 0 || column < 0
        || dayNumber >= dayCount()) {
        return noValue();
    }
    // Every column is looked up by its own index: a column with numbers after columns without
    // any still shows its values.
    return container.value().value(column, m_dayIndex.value(dayNumber));
}

Vtl15CmtDateTimeRange Vtl15CmaAggregatedDataSummarizeCalculated::dateTimeRange()
{
    const int rows = m_reader ? m_reader->rowCount() : 0;
    if (rows <= 0)
        return Vtl15CmtDateTimeRange();
    // These are the first and last rows as stored, not a search for the earliest and latest time.
    const Vtl15CmtDateTime begin = m_reader->seekToIndex(0);
    const Vtl15CmtDateTime end = m_reader->seekToIndex(rows - 1);
    // The range warns of an end before the begin and moves the begin to the end.
    return Vtl15CmtDateTimeRange(begin, end);
}

// Reads the reader directly and stops at the first number, so it neither uses nor triggers the
// daily calculation, but it does move the cursor.
bool Vtl15CmaAggregatedDataSummarizeCalculated::hasData()
{
    if (!m_reader)
        return false;
    const int columns = m_reader->columnCount();
    if (columns == 1)
        return false;
    const int rows = m_reader->rowCount();
    for (int i = 0; i < rows; ++i) {
        m_reader->seekToIndex(i);
        for (int j = 0; j < columns; ++j) {
            if (!std::isnan(m_reader->value(j)))
                return true;
        }
    }
    return false;
}

} // namespace Vtl15
