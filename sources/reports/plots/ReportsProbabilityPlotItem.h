#pragma once

#include "ReportsProbabilityPlotEntry.h"

#include <QtCore/QString>
#include <QtCore/QVector>

namespace Reports {

// One band of a probability plot: a title (which may hold rich-text markup) and its rows in
// insertion order. A copyable value.
class ReportsProbabilityPlotItem
{
public:
    ReportsProbabilityPlotItem() = default;
    explicit ReportsProbabilityPlotItem(const QString& title);
    ReportsProbabilityPlotItem(const ReportsProbabilityPlotItem&) = default;
    ReportsProbabilityPlotItem& operator=(const ReportsProbabilityPlotItem&) = default;
    virtual ~ReportsProbabilityPlotItem() = default;

    QString title() const { return m_title; }
    QVector<ReportsProbabilityPlotEntry> entries() const { return m_entries; }
    int entryCount() const { return m_entries.size(); }
    // A default entry for an index outside the list.
    ReportsProbabilityPlotEntry entry(int index) const;

    void append(const ReportsProbabilityPlotEntry& entry);
    void addValue(const QString& label, double value, double limit);
    void addMessage(const QString& label, const QString& message);

private:
    QString m_title;
    QVector<ReportsProbabilityPlotEntry> m_entries;
};

} // namespace Reports
