#pragma once

#include "ReportsDataRvc.h"
#include "Vtl15CmtDateTimeRange.h"

namespace Reports {

// Walks a report period one calendar day at a time, as the rapid-voltage-change table lists its
// per-day counts. Days are the stored time stamps cut at whole multiples of 24 hours; no time
// zone is applied. A value type; the walk does not change the range.
class ReportsRvcDayIterator
{
public:
    static constexpr quint64 kDayNs = 86400ULL * 1000000000ULL;

    explicit ReportsRvcDayIterator(const Vtl15::Vtl15CmtDateTimeRange& range);

    Vtl15::Vtl15CmtDateTimeRange range() const { return m_range; }

    // The whole days strictly between the day of the begin and the day of the end: -1 when both
    // lie in one day (or the end's day comes first, which is logged), 0 for neighbouring days.
    int innerDayCount() const;
    // The days the range touches, both end days included.
    int dayCount() const { return innerDayCount() + 2; }

    // The walk: the current day, from the begin's day through the end's day.
    bool atEnd() const { return m_index >= dayCount(); }
    int index() const { return m_index; }
    Vtl15::Vtl15CmtDateTime dayStart() const;
    ReportsDataRvc::Day day() const { return ReportsDataRvc::Day::of(dayStart()); }
    void next() { ++m_index; }

    static Vtl15::Vtl15CmtDateTime dayStartOf(Vtl15::Vtl15CmtDateTime stamp);

private:
    Vtl15::Vtl15CmtDateTimeRange m_range;
    int m_index = 0;
};

} // namespace Reports
