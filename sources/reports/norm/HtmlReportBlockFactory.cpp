/*
 * Turns a control record into its block by finding the catalogue row of its type and calling that
 * row's maker.
 */
#include "HtmlReportBlockFactory.h"

#include "HtmlReportBlock.h"
#include "HtmlReportBlockCatalogue.h"
#include "HtmlReportBlockControlData.h"
#include "NormReportLogging.h"

namespace Reports {

HtmlReportBlockFactory::HtmlReportBlockFactory(const ReportsNorm* reportsNorm)
    : m_reportsNorm(reportsNorm)
{
}

std::unique_ptr<HtmlReportBlock>
HtmlReportBlockFactory::create(const HtmlReportBlockControlData& control) const
{
    const BlockCatalogueRow* row = blockCatalogueRow(control.blockType());
    if (!row) {
        qCDebug(lcReportsNorm, "no block of type %d in the catalogue", control.blockType());
        return nullptr;
    }
    // The maker can return null too, so a null result does not prove an unknown type.
    return row->maker(m_reportsNorm, control);
}

} // namespace Reports
