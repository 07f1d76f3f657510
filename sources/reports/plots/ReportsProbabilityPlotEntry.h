#pragma once

#include <QtCore/QString>

#include <limits>

namespace Reports {

// One row of a probability plot band: a caption, the plotted value (NaN none) with the limit
// its bar must reach to be green, or a message written in place of the bar. A plain value.
class ReportsProbabilityPlotEntry
{
public:
    ReportsProbabilityPlotEntry() = default;
    ReportsProbabilityPlotEntry(const QString& label, double value, double limit);
    ReportsProbabilityPlotEntry(const QString& label, const QString& message);

    QString label() const { return m_label; }
    double value() const { return m_value; }
    double limit() const { return m_limit; }
    QString message() const { return m_message; }
    bool hasMessage() const { return !m_message.isEmpty(); }

private:
    QString m_label;
    double m_value = std::numeric_limits<double>::quiet_NaN();
    double m_limit = std::numeric_limits<double>::quiet_NaN();
    QString m_message;
};

} // namespace Reports
