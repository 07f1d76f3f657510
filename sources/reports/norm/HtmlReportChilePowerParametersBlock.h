#pragma once

#include "HtmlReportBlock.h"
#include "HtmlReportBlockControlData.h"

namespace Reports {

// The power parameters of a report against the Chilean norm: per phase the largest positive
// active power P+max [kW], apparent power Smax [kVA] and current ILmax [A] of the ten-minute
// values of the evaluated period.
class HtmlReportChilePowerParametersBlock final : public HtmlReportBlock,
                                                  public HtmlReportBlockControlData
{
public:
    HtmlReportChilePowerParametersBlock(const ReportsNorm* reportsNorm,
                                        const HtmlReportBlockControlData& control);

    QString htmlTemplate() const override;
    QString html() const override;

protected:
    void fillValues() override;
};

} // namespace Reports
