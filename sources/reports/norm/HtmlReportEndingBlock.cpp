/*
 * Supplies the closing html tag as its whole template and keeps an empty value map, having no
 * placeholders to fill.
 */
#include "HtmlReportEndingBlock.h"

namespace Reports {

HtmlReportEndingBlock::HtmlReportEndingBlock(const ReportsNorm* reportsNorm)
    : HtmlReportBlock(reportsNorm)
{
    fillValues();
}

QString HtmlReportEndingBlock::htmlTemplate() const
{
    return QStringLiteral("</html>");
}

void HtmlReportEndingBlock::fillValues()
{
    mutableValues().clear();
}

} // namespace Reports
