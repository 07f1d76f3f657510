#pragma once

#include "HtmlReportBlock.h"
#include "HtmlReportBlockControlData.h"

namespace Reports {

// A chart of a micro-installation report: the pictures that the report window drew before the
// evaluation (Base64 PNG texts of the data set), one under the other with their heights; "No
// data" when the window drew none.
class HtmlReportMicroinstallationsChartBlock : public HtmlReportBlock,
                                               public HtmlReportBlockControlData
{
public:
    QString htmlTemplate() const override;
    QString html() const override;

protected:
    HtmlReportMicroinstallationsChartBlock(const ReportsNorm* reportsNorm,
                                           const HtmlReportBlockControlData& control);
    void fillChart(const QString& title, const QString& description, const QString& first,
                   const QString& second);
};

} // namespace Reports
