#include "Vtl15CssR35msAnalyzerStatus_Entire.h"

#include "R35StatusImage.h"
#include "Vtl15CmsR35AnalyzerStatus.h"

namespace Vtl15 {

Vtl15CssR35msAnalyzerStatus_Entire::Vtl15CssR35msAnalyzerStatus_Entire(
    Vtl15CmsR35AnalyzerStatus* record)
    : m_record(record)
{
}

Vtl15CssR35msAnalyzerStatus_Entire::~Vtl15CssR35msAnalyzerStatus_Entire() = default;

Status Vtl15CssR35msAnalyzerStatus_Entire::serialize(QByteArray& output)
{
    if (m_record == nullptr)
        return Status_ArgumentInvalid;
    return R35StatusImage::write(*m_record, R35StatusImage::Variant::R35, output);
}

Status Vtl15CssR35msAnalyzerStatus_Entire::deserialize(const QByteArray& input)
{
    if (m_record == nullptr)
        return Status_ArgumentInvalid;
    return R35StatusImage::read(input, R35StatusImage::Variant::R35, *m_record);
}

} // namespace Vtl15
