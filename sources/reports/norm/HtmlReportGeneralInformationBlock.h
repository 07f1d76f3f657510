#pragma once

#include "HtmlReportBlock.h"
#include "HtmlReportBlockControlData.h"

namespace Reports {

// The "GENERAL INFORMATION" table of a norm report: the user's header items, the analyzer and
// program, the recording times, the sample counts per averaging (for micro-installation reports
// per phase of one power class, with the phase and power-class selection), the nominal values
// and the event limits. Which optional rows stay is decided by html from the norm flags, the
// averaging and mains system of the recording and the shown-flags of the header items.
class HtmlReportGeneralInformationBlock final : public HtmlReportBlock,
                                                public HtmlReportBlockControlData
{
public:
    HtmlReportGeneralInformationBlock(const ReportsNorm* reportsNorm,
                                      const HtmlReportBlockControlData& control);

    QString htmlTemplate() const override;
    QString html() const override;

    // The power class named after a count label: " (P &gt; 0, power consumption)" and the like
    // for 0 to 2, " (exclude)" for 4, nothing for all samples.
    static QString powerClassSuffix(int powerClass);

protected:
    void fillValues() override;
};

} // namespace Reports
