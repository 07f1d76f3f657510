#pragma once

#include "HtmlReportBlock.h"
#include "HtmlReportBlockControlData.h"

namespace Reports {

// The total demand distortion table of a norm report: per phase the share of TDD values within
// the norm's range and the TDD value that the required share reaches, against its limit.
class HtmlReportDoubleTDDBlock final : public HtmlReportBlock, public HtmlReportBlockControlData
{
public:
    HtmlReportDoubleTDDBlock(const ReportsNorm* reportsNorm,
                             const HtmlReportBlockControlData& control);

    QString htmlTemplate() const override;

protected:
    void fillValues() override;
};

} // namespace Reports
