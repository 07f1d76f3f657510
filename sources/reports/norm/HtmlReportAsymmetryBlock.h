#pragma once

#include "HtmlReportBlock.h"
#include "HtmlReportBlockControlData.h"

namespace Reports {

// The voltage unbalance table of a norm report: the negative-sequence factor U2/U1 against its
// tolerance (the share of values within it and the largest value), the band that all values
// must meet when the norm has one, and the zero-sequence factor U0/U1 when the norm limits it.
class HtmlReportAsymmetryBlock final : public HtmlReportBlock, public HtmlReportBlockControlData
{
public:
    HtmlReportAsymmetryBlock(const ReportsNorm* reportsNorm,
                             const HtmlReportBlockControlData& control);

    QString htmlTemplate() const override;
    // The template without the rows of the bands the norm does not have.
    QString html() const override;

protected:
    void fillValues() override;
};

} // namespace Reports
