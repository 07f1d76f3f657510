/*
 * Fills the flicker template's values a second time, from the Pst record and Pst text operations;
 * the first pass, in the base constructor, still reads the Plt record, so the data set needs both.
 */
#include "HtmlReportFlickerPstBlock.h"

#include "ReportsData.h"
#include "ReportsDataSet.h"
#include "ReportsNorm.h"

namespace Reports {

HtmlReportFlickerPstBlock::HtmlReportFlickerPstBlock(const ReportsNorm* reportsNorm,
                                                     const HtmlReportBlockControlData& control)
    : HtmlReportFlickerPltBlock(reportsNorm, control)
{
    // The Plt constructor filled the Plt texts; they are replaced as a whole.
    fillValues();
}

QString HtmlReportFlickerPstBlock::exceedMarker(const QList<int>& phases) const
{
    // The qualified call is needed because this override hides the base class's two-argument
    // overload.
    return HtmlReportFlickerPltBlock::exceedMarker(*reportsNorm()->reportsData()->dataSet()->pst(),
                                                   phases);
}

void HtmlReportFlickerPstBlock::fillValues()
{
    fillFlickerValues({"FLICKER PST", "Pst (%1% of measurements)", &ReportsNorm::pstValueText,
                       &ReportsNorm::pstToleranceRangeText, &ReportsNorm::pstLimitText});
}

} // namespace Reports
