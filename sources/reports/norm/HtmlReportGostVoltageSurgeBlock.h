#pragma once

#include "HtmlReportBlock.h"
#include "HtmlReportBlockControlData.h"

namespace Reports {

// The overvoltage counts of a GOST report by voltage and duration class.
class HtmlReportGostVoltageSurgeBlock final : public HtmlReportBlock,
                                              public HtmlReportBlockControlData
{
public:
    HtmlReportGostVoltageSurgeBlock(const ReportsNorm* reportsNorm,
                                    const HtmlReportBlockControlData& control);

    QString htmlTemplate() const override;

protected:
    void fillValues() override;
};

} // namespace Reports
