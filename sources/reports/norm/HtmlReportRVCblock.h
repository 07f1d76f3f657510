#pragma once

#include "HtmlReportBlock.h"
#include "HtmlReportBlockControlData.h"

namespace Reports {

// The rapid voltage changes of a norm report: per phase and for the whole system the number of
// changes, the largest change and the longest duration, then the number of changes of every day
// of the report period against the norm's daily limit. A page may break between day rows.
class HtmlReportRVCblock final : public HtmlReportBlock, public HtmlReportBlockControlData
{
public:
    HtmlReportRVCblock(const ReportsNorm* reportsNorm, const HtmlReportBlockControlData& control);

    QString htmlTemplate() const override;
    // The rows of the day table, one per day of the record's period, each followed by its
    // page-break marker; the second member tells whether some day breaks the limit.
    QPair<QString, bool> dayRows() const;

protected:
    void fillValues() override;
};

} // namespace Reports
