#pragma once

#include "HtmlReportBlock.h"

namespace Reports {

// A forced page break: a HARD page-break marker, which starts the page height count again,
// followed by the page-break paragraph.
class HtmlReportPageBreakBlock final : public HtmlReportBlock
{
public:
    explicit HtmlReportPageBreakBlock(const ReportsNorm* reportsNorm);

    QString htmlTemplate() const override;

protected:
    void fillValues() override;
};

} // namespace Reports
