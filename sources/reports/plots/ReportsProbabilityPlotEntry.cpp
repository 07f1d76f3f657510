/*
 * Builds the two kinds of plot row: a value with its limit, or a text instead of a bar.
 */
#include "ReportsProbabilityPlotEntry.h"

namespace Reports {

ReportsProbabilityPlotEntry::ReportsProbabilityPlotEntry(const QString& label, double value,
                                                         double limit)
    : m_label(label)
    , m_value(value)
    , m_limit(limit)
{
}

// With an empty message, hasMessage() is false and the row reads as value 0.0 against limit 0.0.
ReportsProbabilityPlotEntry::ReportsProbabilityPlotEntry(const QString& label,
                                                         const QString& message)
    : m_label(label)
    , m_value(0.0)
    , m_limit(0.0)
    , m_message(message)
{
}

} // namespace Reports
