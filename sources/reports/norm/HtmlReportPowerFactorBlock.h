#pragma once

#include "HtmlReportBlock.h"
#include "HtmlReportBlockControlData.h"

namespace Reports {

// The power factor of a norm report: the average power factor of the period against the
// norm's threshold.
class HtmlReportPowerFactorBlock final : public HtmlReportBlock, public HtmlReportBlockControlData
{
public:
    HtmlReportPowerFactorBlock(const ReportsNorm* reportsNorm,
                               const HtmlReportBlockControlData& control);

    QString htmlTemplate() const override;

protected:
    void fillValues() override;
};

} // namespace Reports
