#pragma once

#include "HtmlReportBlock.h"
#include "HtmlReportBlockControlData.h"

namespace Reports {

// The voltage dip counts of a GOST report by residual voltage and duration class.
class HtmlReportGostVoltageFailuresBlock final : public HtmlReportBlock,
                                                 public HtmlReportBlockControlData
{
public:
    HtmlReportGostVoltageFailuresBlock(const ReportsNorm* reportsNorm,
                                       const HtmlReportBlockControlData& control);

    QString htmlTemplate() const override;

protected:
    void fillValues() override;
};

} // namespace Reports
