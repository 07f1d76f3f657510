#pragma once

#include "HtmlReportBlock.h"
#include "HtmlReportBlockControlData.h"

namespace Reports {

// The frequency deviation table of a GOST report: the shares of frequency values outside the
// normal and the maximum tolerance, and the extremes against the maximum limits.
class HtmlReportGostFrequencyDeviationBlock final : public HtmlReportBlock,
                                                    public HtmlReportBlockControlData
{
public:
    HtmlReportGostFrequencyDeviationBlock(const ReportsNorm* reportsNorm,
                                          const HtmlReportBlockControlData& control);

    QString htmlTemplate() const override;

protected:
    void fillValues() override;
};

} // namespace Reports
