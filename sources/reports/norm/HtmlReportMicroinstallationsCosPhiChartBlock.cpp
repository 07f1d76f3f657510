/*
 * Hands the two cos(φ)(P) pictures of the data set, with their title and description, to the
 * common chart base.
 */
#include "HtmlReportMicroinstallationsCosPhiChartBlock.h"

#include "ReportTexts.h"
#include "ReportsData.h"
#include "ReportsDataSet.h"
#include "ReportsNorm.h"

namespace Reports {

HtmlReportMicroinstallationsCosPhiChartBlock::HtmlReportMicroinstallationsCosPhiChartBlock(
    const ReportsNorm* reportsNorm, const HtmlReportBlockControlData& control)
    : HtmlReportMicroinstallationsChartBlock(reportsNorm, control)
{
    // Runs here because the override takes effect only after the base part is constructed.
    fillValues();
}

void HtmlReportMicroinstallationsCosPhiChartBlock::fillValues()
{
    // The report data and its data set must already exist when the block is constructed.
    const ReportsDataSet& set = *reportsNorm()->reportsData()->dataSet();
    fillChart(reportText("COS(&phi;)(P) CHARACTERISTIC"),
              reportText("The power factor of the installation against its active power."),
              set.cosPhiChartImage(), set.cosPhiChartImageSecond());
}

} // namespace Reports
