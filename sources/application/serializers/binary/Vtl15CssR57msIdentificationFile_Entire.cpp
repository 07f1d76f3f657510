#include "Vtl15CssR57msIdentificationFile_Entire.h"

#include "R57IdentityBlock.h"
#include "Vtl15CssR57msAnalyzerInfo_Entire.h"

namespace Vtl15 {

Vtl15CssR57msIdentificationFile_Entire::Vtl15CssR57msIdentificationFile_Entire(
    Vtl15CmsR35IdentificationFile* record)
    : m_record(record)
{
}

Vtl15CssR57msIdentificationFile_Entire::~Vtl15CssR57msIdentificationFile_Entire() = default;

Status Vtl15CssR57msIdentificationFile_Entire::serialize(QByteArray& output)
{
    Q_UNUSED(output)
    return Status_NotSet;
}

Status Vtl15CssR57msIdentificationFile_Entire::deserialize(const QByteArray& input)
{
    return R57IdentityBlock::readIdentificationFile(
        input, m_record, [](const QByteArray& block, Vtl15CmsR35AnalyzerInfo& info) {
            return Vtl15CssR57msAnalyzerInfo_Entire(&info).deserialize(block);
        });
}

} // namespace Vtl15
