#pragma once

#include "HtmlReportBlock.h"
#include "HtmlReportBlockControlData.h"

namespace Reports {

// The first lines of a norm report: the report header with its number, the identification of
// the analyzer, and the company logo of the report's header data at the right, scaled to the
// height of the two lines; no logo when the header data names none or the file is no picture.
class HtmlReportTitleAndLogoBlock final : public HtmlReportBlock, public HtmlReportBlockControlData
{
public:
    static constexpr int kLogoHeightPx = 60;

    HtmlReportTitleAndLogoBlock(const ReportsNorm* reportsNorm,
                                const HtmlReportBlockControlData& control);

    QString htmlTemplate() const override;

protected:
    void fillValues() override;
};

} // namespace Reports
