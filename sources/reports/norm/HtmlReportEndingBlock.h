#pragma once

#include "HtmlReportBlock.h"

namespace Reports {

// The last block of every norm report: closes the document.
class HtmlReportEndingBlock final : public HtmlReportBlock
{
public:
    explicit HtmlReportEndingBlock(const ReportsNorm* reportsNorm);

    QString htmlTemplate() const override;

protected:
    void fillValues() override;
};

} // namespace Reports
