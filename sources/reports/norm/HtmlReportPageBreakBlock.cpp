/*
 * Supplies a fixed template, a hard break marker followed by the page-break paragraph, and keeps
 * the value map empty because it has nothing to fill in.
 */
#include "HtmlReportPageBreakBlock.h"

#include "PageBreaking.h"

namespace Reports {

HtmlReportPageBreakBlock::HtmlReportPageBreakBlock(const ReportsNorm* reportsNorm)
    : HtmlReportBlock(reportsNorm)
{
    fillValues();
}

QString HtmlReportPageBreakBlock::htmlTemplate() const
{
    return QStringLiteral("<!-- PAGE_BREAK_HARD_00=000 -->") + pageBreakParagraph();
}

void HtmlReportPageBreakBlock::fillValues()
{
    mutableValues().clear();
}

} // namespace Reports
