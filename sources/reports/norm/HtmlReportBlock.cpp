#include "HtmlReportBlock.h"

namespace Reports {

HtmlReportBlock::HtmlReportBlock(const ReportsNorm* reportsNorm)
    : m_reportsNorm(reportsNorm)
{
}

QString HtmlReportBlock::html() const
{
    return replacePlaceholders(htmlTemplate());
}

QString HtmlReportBlock::replacePlaceholders(const QString& text) const
{
    QString result = text;
    for (auto value = m_values.constBegin(); value != m_values.constEnd(); ++value)
        result.replace(value.key(), value.value(), Qt::CaseSensitive);
    return result;
}

} // namespace Reports
