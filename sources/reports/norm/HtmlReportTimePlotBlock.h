#pragma once

#include "HtmlReportMeasurementsStatisticsBlock.h"

namespace Reports {

// The time plot of a load study (NEC 220.87): the chart of the recorded currents over time that
// the report window drew before the evaluation, laid out as the measurements statistics.
class HtmlReportTimePlotBlock final : public HtmlReportMeasurementsStatisticsBlock
{
public:
    HtmlReportTimePlotBlock(const ReportsNorm* reportsNorm,
                            const HtmlReportBlockControlData& control);

protected:
    void fillValues() override;
};

} // namespace Reports
