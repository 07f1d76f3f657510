#pragma once

#include "Vtl15CmtDateTime.h"
#include "Vtl15CmtDateTimeSpan.h"

#include <QtCore/QVector>

namespace Vtl15 {

// Position of one merged row of a longer averaging period laid over a recording's continuous
// runs. counts[k] is the number of merged rows in runs 0 to k; the cursor stands at run k and the
// 1-based offset inside it, run 0 with offset 0 being the null cursor (no row). The counts are not
// owned and must outlive the cursor. A small value; not synchronised.
class MergedRunCursor
{
public:
    explicit MergedRunCursor(const QVector<quint64>& counts);

    qint64 run() const { return m_run; }
    quint64 offset() const { return m_offset; }
    bool isNull() const { return m_run == 0 && m_offset == 0; }

    // The merged row of a 0-based global index; an index at or past the total gives the last run.
    void seek(quint64 index);
    // Places the cursor without looking at the counts; run 0 with offset 0 is the null cursor.
    void moveTo(qint64 run, quint64 offset);
    void clear();
    void next();
    void previous();
    // 0 for the null cursor.
    quint64 globalIndex() const;
    // Time stamp of the row (the end of its interval): begin of its run plus offset periods;
    // invalid for the null cursor. runs holds begin and end of every run in turn.
    Vtl15CmtDateTime dateTime(const QVector<Vtl15CmtDateTime>& runs, quint64 periodNs) const;

    // Index into runs of the begin of the run that holds t, or of the next run when t lies in a
    // gap; inside tells whether t lies inside the run.
    static int runOf(const QVector<Vtl15CmtDateTime>& runs, Vtl15CmtDateTime t, bool* inside);
    // Periods needed to cover a span from a run's begin, rounded up; 0 for a zero period.
    static quint64 periodsFromRunBegin(quint64 spanNs, quint64 periodNs);

private:
    quint64 countBefore(qint64 run) const;
    quint64 runLength(qint64 run) const;

    const QVector<quint64>& m_counts;
    qint64 m_run = 0;
    quint64 m_offset = 0;
};

// Ticks of the archive's time indexes: 100 us each, -1 for no row.
constexpr quint64 kNanosecondsPerTick = 100000;
constexpr qint64 kNoTick = -1;

// The date-time of a tick; invalid for kNoTick.
Vtl15CmtDateTime dateTimeOfTick(qint64 tick);
// Tick searched for the last row at or before t (floor) and for the first row at or after t
// (ceiling).
qint64 tickAtOrBefore(Vtl15CmtDateTime t);
qint64 tickAtOrAfter(Vtl15CmtDateTime t);

// Order of the row readers of one table: a reader whose span is the requested one comes first,
// the others by span ascending.
bool rowSpanSortsBefore(Vtl15CmtDateTimeSpan a, Vtl15CmtDateTimeSpan b,
                        Vtl15CmtDateTimeSpan requested);

} // namespace Vtl15
