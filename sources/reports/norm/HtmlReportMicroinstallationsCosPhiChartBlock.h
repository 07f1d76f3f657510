#pragma once

#include "HtmlReportMicroinstallationsChartBlock.h"

namespace Reports {

// The cos(φ)(P) chart: the power factor of the inverter against its active power.
class HtmlReportMicroinstallationsCosPhiChartBlock final
    : public HtmlReportMicroinstallationsChartBlock
{
public:
    HtmlReportMicroinstallationsCosPhiChartBlock(const ReportsNorm* reportsNorm,
                                                 const HtmlReportBlockControlData& control);

protected:
    void fillValues() override;
};

} // namespace Reports
