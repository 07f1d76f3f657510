#pragma once

#include "HtmlReportBlock.h"
#include "HtmlReportBlockControlData.h"

namespace Reports {

// The voltage percentile table of a norm report: per phase the 1 % percentile against its lower
// limit and the 99 % percentile against its upper limit.
class HtmlReportVoltagePercentileBlock final : public HtmlReportBlock,
                                               public HtmlReportBlockControlData
{
public:
    HtmlReportVoltagePercentileBlock(const ReportsNorm* reportsNorm,
                                     const HtmlReportBlockControlData& control);

    QString htmlTemplate() const override;

protected:
    void fillValues() override;
};

} // namespace Reports
