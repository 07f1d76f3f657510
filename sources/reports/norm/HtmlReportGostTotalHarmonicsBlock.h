#pragma once

#include "HtmlReportBlock.h"
#include "HtmlReportBlockControlData.h"

namespace Reports {

// The total harmonic distortion K_U of a GOST report: per phase the share of values outside the
// normal and the maximum limit, and the values against those limits.
class HtmlReportGostTotalHarmonicsBlock final : public HtmlReportBlock,
                                                public HtmlReportBlockControlData
{
public:
    HtmlReportGostTotalHarmonicsBlock(const ReportsNorm* reportsNorm,
                                      const HtmlReportBlockControlData& control);

    QString htmlTemplate() const override;

protected:
    void fillValues() override;
};

} // namespace Reports
