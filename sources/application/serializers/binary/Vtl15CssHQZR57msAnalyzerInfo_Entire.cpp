/*
 * Fills the analyzer info record by handing the whole input to the R57 identity block, whose
 * status is returned as it is. Writing reports Status_NotSet and leaves the output alone.
 */
#include "Vtl15CssHQZR57msAnalyzerInfo_Entire.h"

#include "R57IdentityBlock.h"

namespace Vtl15 {

Vtl15CssHQZR57msAnalyzerInfo_Entire::Vtl15CssHQZR57msAnalyzerInfo_Entire(
    Vtl15CmsR35AnalyzerInfo* record)
    : m_record(record)
{
}

Vtl15CssHQZR57msAnalyzerInfo_Entire::~Vtl15CssHQZR57msAnalyzerInfo_Entire() = default;

Status Vtl15CssHQZR57msAnalyzerInfo_Entire::serialize(QByteArray& output)
{
    Q_UNUSED(output)
    return Status_NotSet;
}

Status Vtl15CssHQZR57msAnalyzerInfo_Entire::deserialize(const QByteArray& input)
{
    // The block reader takes the record by reference, so null has to be caught before the
    // dereference.
    if (m_record == nullptr)
        return Status_ArgumentInvalid;
    return R57IdentityBlock::read(input, *m_record);
}

} // namespace Vtl15
