#include "Vtl15CssR35v2msCurrentZeroing_Entire.h"

#include "Vtl15CmsR35CurrentZeroing.h"
#include "Vtl15CssmgFloat.h"

namespace Vtl15 {

namespace {
constexpr char kEnabledBit = 0x01;
}

Vtl15CssR35v2msCurrentZeroing_Entire::Vtl15CssR35v2msCurrentZeroing_Entire(
    Vtl15CmsR35CurrentZeroing* record)
    : m_record(record)
{
}

Vtl15CssR35v2msCurrentZeroing_Entire::~Vtl15CssR35v2msCurrentZeroing_Entire() = default;

Status Vtl15CssR35v2msCurrentZeroing_Entire::serialize(QByteArray& output)
{
    if (m_record == nullptr)
        return Status_ArgumentInvalid;
    QByteArray bytes(1, m_record->enabled() ? kEnabledBit : '\0');
    float threshold = m_record->threshold();
    const Status status = Vtl15CssmgFloat(&threshold).appendTo(bytes);
    if (status != Status_Ok)
        return status;
    if (bytes.size() != kSizeBytes)
        return Status_SizeInvalid;
    output = bytes;
    return Status_Ok;
}

Status Vtl15CssR35v2msCurrentZeroing_Entire::deserialize(const QByteArray& input)
{
    if (input.size() != kSizeBytes)
        return Status_SizeInvalid;
    if (m_record == nullptr)
        return Status_ArgumentInvalid;
    float threshold = 0.0f;
    const Status status = Vtl15CssmgFloat(&threshold).deserialize(input.mid(1));
    if (status != Status_Ok)
        return status;
    m_record->setEnabled((input.at(0) & kEnabledBit) != 0);
    m_record->setThreshold(threshold);
    return Status_Ok;
}

} // namespace Vtl15
