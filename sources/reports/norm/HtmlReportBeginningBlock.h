#pragma once

#include "HtmlReportBlock.h"

namespace Reports {

// The head of every norm report document: the character set, the report header as the page
// title and the style sheet whose classes the block templates use.
class HtmlReportBeginningBlock final : public HtmlReportBlock
{
public:
    explicit HtmlReportBeginningBlock(const ReportsNorm* reportsNorm);

    QString htmlTemplate() const override;

protected:
    void fillValues() override;
};

} // namespace Reports
