#include "ReportsRvcDayIterator.h"

namespace Reports {

ReportsRvcDayIterator::ReportsRvcDayIterator(const Vtl15::Vtl15CmtDateTimeRange& range)
    : m_range(range)
{
}

Vtl15::Vtl15CmtDateTime ReportsRvcDayIterator::dayStartOf(Vtl15::Vtl15CmtDateTime stamp)
{
    return Vtl15::Vtl15CmtDateTime(stamp.nanoseconds() / kDayNs * kDayNs);
}

int ReportsRvcDayIterator::innerDayCount() const
{
    // The range logs an end day before the begin day and keeps the end's day alone.
    const Vtl15::Vtl15CmtDateTimeRange days(dayStartOf(m_range.begin()), dayStartOf(m_range.end()));
    const quint64 touched = days.span().nanoseconds() / kDayNs + 1;
    return static_cast<int>(static_cast<qint64>(touched) - 2);
}

Vtl15::Vtl15CmtDateTime ReportsRvcDayIterator::dayStart() const
{
    return Vtl15::Vtl15CmtDateTime(dayStartOf(m_range.begin()).nanoseconds()
                                   + quint64(m_index) * kDayNs);
}

} // namespace Reports
