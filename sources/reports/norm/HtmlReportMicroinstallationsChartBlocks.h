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
