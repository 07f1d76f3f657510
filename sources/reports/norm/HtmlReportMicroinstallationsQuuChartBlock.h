#pragma once

#include "HtmlReportMicroinstallationsChartBlock.h"

namespace Reports {

// The Q(U) chart: the reactive power of the inverter against the voltage.
class HtmlReportMicroinstallationsQuuChartBlock final
    : public HtmlReportMicroinstallationsChartBlock
{
public:
    HtmlReportMicroinstallationsQuuChartBlock(const ReportsNorm* reportsNorm,
                                              const HtmlReportBlockControlData& control);

protected:
    void fillValues() override;
};

} // namespace Reports
