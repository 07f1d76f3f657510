/*
 * Fills a plot band row by row; the add methods wrap their arguments in an entry and append it, so
 * call order is row order.
 */
#include "ReportsProbabilityPlotItem.h"

namespace Reports {

ReportsProbabilityPlotItem::ReportsProbabilityPlotItem(const QString& title)
    : m_title(title)
{
}

ReportsProbabilityPlotEntry ReportsProbabilityPlotItem::entry(int index) const
{
    // value() also covers negative indexes; the entry it then returns has NaN as value and limit.
    return m_entries.value(index);
}

void ReportsProbabilityPlotItem::append(const ReportsProbabilityPlotEntry& entry)
{
    m_entries.append(entry);
}

void ReportsProbabilityPlotItem::addValue(const QString& label, double value, double limit)
{
    m_entries.append(ReportsProbabilityPlotEntry(label, value, limit));
}

void ReportsProbabilityPlotItem::addMessage(const QString& label, const QString& message)
{
    m_entries.append(ReportsProbabilityPlotEntry(label, message));
}

} // namespace Reports
