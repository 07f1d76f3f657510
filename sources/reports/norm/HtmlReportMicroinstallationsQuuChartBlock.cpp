/*
 * Supplies the common chart base with the title, the description and the two Q(U) pictures of the
 * data set.
 */
#include "HtmlReportMicroinstallationsQuuChartBlock.h"

#include "ReportTexts.h"
#include "ReportsData.h"
#include "ReportsDataSet.h"
#include "ReportsNorm.h"

namespace Reports {

HtmlReportMicroinstallationsQuuChartBlock::HtmlReportMicroinstallationsQuuChartBlock(
    const ReportsNorm* reportsNorm, const HtmlReportBlockControlData& control)
    : HtmlReportMicroinstallationsChartBlock(reportsNorm, control)
{
    // The base constructor leaves the values empty, so this class fills them itself.
    fillValues();
}

void HtmlReportMicroinstallationsQuuChartBlock::fillValues()
{
    // Reads the pictures at construction; ones set in the data set later do not reach this block.
    const ReportsDataSet& set = *reportsNorm()->reportsData()->dataSet();
    fillChart(reportText("Q(U) CHARACTERISTIC"),
              reportText("The reactive power of the installation against the voltage."),
              set.quChartImage(), set.quChartImageSecond());
}

} // namespace Reports
