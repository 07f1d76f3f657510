/*
 * Maps between a global row index, a position inside a run and a time stamp, using running totals
 * of rows per run. Seeking bisects the totals, while stepping stays inside the run until its rows
 * are used up and then looks for the next run with rows. The free functions convert between times
 * and ticks and order row readers by span.
 */
#include "MergedRunCursor.h"

#include <algorithm>
#include <limits>

namespace Vtl15 {

MergedRunCursor::MergedRunCursor(const QVector<quint64>& counts)
    : m_counts(counts)
{
}

// Totals are cumulative, so the entry of the preceding run is the answer: with counts {3, 3, 7},
// run 2 has 3 rows before it and a length of 7 - 3 = 4, while run 1 is empty.
quint64 MergedRunCursor::countBefore(qint64 run) const
{
    return run <= 0 || m_counts.isEmpty()
        ? 0
        : m_counts.at(int(std::min<qint64>(run, m_counts.size()) - 1));
}

quint64 MergedRunCursor::runLength(qint64 run) const
{
    // A run past the counts (a cursor placed by hand) holds no rows.
    return run < 0 || run >= m_counts.size() ? 0 : m_counts.at(int(run)) - countBefore(run);
}

void MergedRunCursor::clear()
{
    m_run = 0;
    m_offset = 0;
}

void MergedRunCursor::seek(quint64 index)
{
    if (m_counts.isEmpty()) {
        clear();
        return;
    }
    const quint64 d = index + 1;
    // The first total that reaches the 1-based position d belongs to the run holding it, which
    // also skips empty runs. With counts {3, 3, 7}, index 3 gives d = 4, run 2 and offset 4 - 3 =
    // 1.
    const auto found = std::lower_bound(m_counts.cbegin(), m_counts.cend(), d);
    m_run = found == m_counts.cend() ? m_counts.size() - 1 : found - m_counts.cbegin();
    m_offset = d - countBefore(m_run);
}

void MergedRunCursor::next()
{
    if (isNull())
        return;
    if (m_offset < runLength(m_run)) {
        ++m_offset;
        return;
    }
    // The next run that holds rows; runs without rows are passed over.
    for (qint64 run = m_run + 1; run < m_counts.size(); ++run) {
        if (runLength(run) > 0) {
            m_run = run;
            m_offset = 1;
            return;
        }
    }
    // Stepping past the last row leaves the null cursor, from which neither next() nor previous()
    // moves; only seek() or moveTo() places it again.
    clear();
}

void MergedRunCursor::previous()
{
    if (isNull())
        return;
    if (m_offset > 1) {
        --m_offset;
        return;
    }
    for (qint64 run = m_run - 1; run >= 0; --run) {
        if (runLength(run) > 0) {
            m_run = run;
            m_offset = runLength(run);
            return;
        }
    }
    clear();
}

quint64 MergedRunCursor::globalIndex() const
{
    // The first row also has index 0, so isNull() is needed to tell it from the null cursor.
    return isNull() ? 0 : countBefore(m_run) + m_offset - 1;
}

Vtl15CmtDateTime MergedRunCursor::dateTime(const QVector<Vtl15CmtDateTime>& runs,
                                           quint64 periodNs) const
{
    if (isNull() || 2 * m_run >= runs.size())
        return Vtl15CmtDateTime();
    return Vtl15CmtDateTime(runs.at(int(2 * m_run)).nanoseconds() + m_offset * periodNs);
}

int MergedRunCursor::runOf(const QVector<Vtl15CmtDateTime>& runs, Vtl15CmtDateTime t, bool* inside)
{
    if (runs.isEmpty()) {
        if (inside)
            *inside = false;
        return 0;
    }
    const auto found =
        std::lower_bound(runs.cbegin(), runs.cend(), t, [](Vtl15CmtDateTime a, Vtl15CmtDateTime b) {
            return a.nanoseconds() < b.nanoseconds();
        });
    const int index = found == runs.cend() ? runs.size() - 1 : int(found - runs.cbegin());
    if (inside)
        *inside = index % 2 == 1;
    // Begins have even indexes and ends odd ones. For runs {10, 20, 30, 40}, t = 15 finds the end
    // at index 1 and returns 0, while t = 25 finds the begin at index 2 and returns 2.
    return index - index % 2;
}

quint64 MergedRunCursor::periodsFromRunBegin(quint64 spanNs, quint64 periodNs)
{
    if (periodNs == 0)
        return 0;
    // In whole numbers: a double holds 53 bits, and a span of months in nanoseconds rounded
    // through it lands a row past its period's end.
    constexpr quint64 kLargest = std::numeric_limits<quint64>::max();
    // The sum is capped because a wrapped one would give far too few periods. Otherwise a span of
    // 250 with period 100 gives 349 / 100 = 3, and an exact 200 gives 299 / 100 = 2.
    const quint64 sum = spanNs > kLargest - periodNs ? kLargest : spanNs + periodNs;
    return (sum - 1) / periodNs;
}

void MergedRunCursor::moveTo(qint64 run, quint64 offset)
{
    m_run = run;
    m_offset = offset;
}

Vtl15CmtDateTime dateTimeOfTick(qint64 tick)
{
    return tick == kNoTick ? Vtl15CmtDateTime()
                           : Vtl15CmtDateTime(quint64(tick) * kNanosecondsPerTick);
}

qint64 tickAtOrBefore(Vtl15CmtDateTime t)
{
    return qint64(t.nanoseconds() / kNanosecondsPerTick);
}

qint64 tickAtOrAfter(Vtl15CmtDateTime t)
{
    return qint64((t.nanoseconds() + kNanosecondsPerTick - 1) / kNanosecondsPerTick);
}

bool rowSpanSortsBefore(Vtl15CmtDateTimeSpan a, Vtl15CmtDateTimeSpan b,
                        Vtl15CmtDateTimeSpan requested)
{
    const bool aRequested = a.nanoseconds() == requested.nanoseconds();
    const bool bRequested = b.nanoseconds() == requested.nanoseconds();
    // Two requested spans compare as equal, which keeps this a strict ordering usable for sorting.
    if (aRequested || bRequested)
        return aRequested && !bRequested;
    return a.nanoseconds() < b.nanoseconds();
}

} // namespace Vtl15
