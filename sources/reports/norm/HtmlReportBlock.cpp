/*
 * Renders a block by substituting its values map into the template that the derived class
 * supplies, changing neither.
 */
#include "HtmlReportBlock.h"

#include "HtmlTemplateParts.h"

namespace Reports {

// Does not fill the map: fillValues is still pure virtual here, so each derived constructor has to
// call it.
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
    return substitutePlaceholders(text, m_values);
}

} // namespace Reports
