#pragma once

#include "HtmlReportBlock.h"
#include "HtmlReportBlockControlData.h"

#include <QtCore/QStringList>

namespace Reports {

// The classification tables of the voltage events in the norm report: swells, dips and
// interruptions counted by value class and duration class, the class bounds taken from the events
// statistics of the data set. Without those statistics the constructor throws
// std::runtime_error.
class HtmlReportEventsStatisticsBlock final : public HtmlReportBlock,
                                              public HtmlReportBlockControlData
{
public:
    HtmlReportEventsStatisticsBlock(const ReportsNorm* reportsNorm,
                                    const HtmlReportBlockControlData& control);

    // The template with the sections of the norm's layout decided.
    QString htmlTemplate() const override;

protected:
    void fillValues() override;

private:
    // The count of each (value class, duration class) pair of the event type, row by row, under
    // the keys in order; pairs beyond the keys are left out.
    void fillCounts(QMap<QString, QString>& values, const QStringList& keys, int eventType) const;
};

} // namespace Reports
