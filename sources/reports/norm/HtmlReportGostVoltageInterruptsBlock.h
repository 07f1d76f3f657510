#pragma once

#include "HtmlReportBlock.h"
#include "HtmlReportBlockControlData.h"

namespace Reports {

// The voltage interruption counts of a GOST report by duration class.
class HtmlReportGostVoltageInterruptsBlock final : public HtmlReportBlock,
                                                   public HtmlReportBlockControlData
{
public:
    HtmlReportGostVoltageInterruptsBlock(const ReportsNorm* reportsNorm,
                                         const HtmlReportBlockControlData& control);

    QString htmlTemplate() const override;

protected:
    void fillValues() override;
};

} // namespace Reports
